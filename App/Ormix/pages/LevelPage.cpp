#include "LevelPage.h"

#include <cmath>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceCaptions.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "ModelRules.h"
#include "UIObjectChartLevelMeter.h"
#include "ViewMessages.h"

namespace
{
const CRect FIRST_PLACE(2, 0, 80, 580);
const DWORD CELL_STYLE = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
const int CANVAS_HEIGHT = 540;
const int CELL_Y = 544;
const int CELL_HEIGHT = 24;

// The device layer posts -1 as a 32-bit value.
bool IsNoInstance(WPARAM wParam) { return static_cast<DWORD>(wParam) == 0xFFFFFFFFu; }
}  // namespace

CLevelPage::CLevelPage(const PageTraits& traits, int side, CWnd* parent)
    : CBlockPage(traits, parent), m_mute{0, 0}, m_meter{}, m_bMuteToggle(FALSE), m_bAllMuteToggle(FALSE),
      m_nDelayCount(0), m_delay{}, m_side(side), m_muteId(1106 + side)
{
}

CLevelPage::~CLevelPage()
{
    // The member canvases go before the objects that run them.
    for (CWnd* w : {static_cast<CWnd*>(&m_canvasLevel), static_cast<CWnd*>(&m_canvasMeter)})
        if (w->GetSafeHwnd() != NULL)
            w->DestroyWindow();
    if (m_canvasDelay.GetSafeHwnd() != NULL)
        m_canvasDelay.DestroyWindow();
}

CDSPDataBase* CLevelPage::ImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device)
{
    // A copy's link is used only while the device manager still holds that data manager.
    if (agent == NULL || device.DataManager == NULL || device.Instance < 0 ||
        agent->GetDataManager(device.Instance) != device.DataManager)
        return NULL;
    return device.DataManager->GetDSPDataBase();
}

int CLevelPage::ElementCount(const std::string& family, const char* side, const char* what) const
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return 0;
    const Json::Value count = agent->GetDeviceElementCount(family);
    if (!count.isObject() || !count[side].isObject() || !count[side][what].isIntegral())
        return 0;
    const int n = count[side][what].asInt();
    return n < 0 ? 0 : n;
}

int CLevelPage::LevelSide() const { return GetLevelImageSide(m_device.DeviceName, m_side); }

bool CLevelPage::ShowsMeterOf(int instance, int channel) const
{
    return m_device.Instance != -1 && instance == m_device.Instance && channel == m_nChannel;
}

std::vector<UXK::GroupMember> CLevelPage::Members() const
{
    // The level canvas holds the same member tiles (SetGroupMembers).
    return m_canvasLevel.SnapshotMembers();
}

void CLevelPage::DoDataExchange(CDataExchange* pDX)
{
    CBlockPage::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_muteId), m_cellMute);
}

CWnd* CLevelPage::MakeCanvas(LPCTSTR windowClass, const CRect&)
{
    m_canvasClass = windowClass;
    // The fader's and meter's ranges follow the family selected at start; the
    // level canvas follows each device it is told later.
    if (CDSPDeviceAgent* agent = GetDeviceAgent())
    {
        const CDeviceInstanceEx selected = agent->FindDeviceInstance(agent->m_nSelectedInstance);
        m_canvasLevel.SetModelName(selected.DeviceName.c_str());
        m_canvasMeter.SetModelName(selected.DeviceName.c_str());
    }
    m_canvasLevel.Create(windowClass, L"Level(dB)", WS_CHILD | WS_VISIBLE, FIRST_PLACE, this, ID_LEVEL);
    m_canvasMeter.Create(windowClass, L"Level(dB)", WS_CHILD | WS_VISIBLE, FIRST_PLACE, this, ID_METER);
    if (m_canvasLevel.GetSafeHwnd() != NULL)
        SetHostedCanvas(&m_canvasLevel);
    return NULL;
}

void CLevelPage::CreateDelayCanvases()
{
    // The delays of the family selected when the page is made; the page keeps
    // them. However many the family counts, the image keeps one delay a side
    // of a channel: one column shows it.
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const CDeviceInstanceEx selected = agent->FindDeviceInstance(agent->m_nSelectedInstance);
    m_nDelayCount = ElementCount(selected.DeviceName, m_side == 0 ? "Input" : "Output", "Delay");
    if (m_nDelayCount <= 0)
        return;
    m_canvasDelay.Create(m_canvasClass, L"Delay(ms)", WS_CHILD | WS_VISIBLE, FIRST_PLACE, this, ID_DELAY);
    m_cellDelay.Create(L"", CELL_STYLE, FIRST_PLACE, this, ID_DELAY_CELL);
}

void CLevelPage::StyleCell(CCalendarCell& cell, LPCWSTR caption, BOOL on, int state)
{
    if (cell.GetSafeHwnd() == NULL)
        return;
    cell.SetFont(&m_fontCell);
    cell.SetValue(0, FALSE, FALSE);
    cell.SetSwitch(on, FALSE);
    cell.SetText(caption, DT_CENTER | DT_VCENTER, FALSE);
    cell.SetState(state, TRUE);
}

BOOL CLevelPage::OnInitDialog()
{
    CBlockPage::OnInitDialog();
    CreateDelayCanvases();
    LOGFONTW lf = {};
    lf.lfHeight = 16;
    wcscpy_s(lf.lfFaceName, L"Arial");
    m_fontCell.CreateFontIndirect(&lf);
    if (m_cellMute.GetSafeHwnd() != NULL)
    {
        CRect level(FIRST_PLACE);
        if (m_canvasLevel.GetSafeHwnd() != NULL)
        {
            m_canvasLevel.GetWindowRect(&level);
            ScreenToClient(&level);
        }
        m_cellMute.SetWindowPos(NULL, level.left, level.bottom + 4, level.Width(), CELL_HEIGHT, SWP_NOZORDER);
        m_cellMute.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW);
        StyleCell(m_cellMute, L"Mute", FALSE, 2);
        m_cellMute.ShowWindow(SW_SHOW);
    }
    StyleCell(m_cellDelay, L"Off", FALSE, 2);
    return TRUE;
}

void CLevelPage::SetDevice(const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_bMuteToggle = FALSE;
    m_bAllMuteToggle = FALSE;
    CBlockPage::SetDevice(device, channel, dbIndex);
}

void CLevelPage::SetGroupMembers(const DeviceTileList& members)
{
    m_members = members;
    m_canvasLevel.SetGroupMembers(members);
}

void CLevelPage::SetMuteCaption(int side, BYTE muted)
{
    // One side has a cell: the one the page shows.
    if (side != LevelSide() || m_cellMute.GetSafeHwnd() == NULL)
        return;
    m_mute[side] = muted ? 1 : 0;
    m_cellMute.SetSwitch(muted ? TRUE : FALSE, FALSE);
    m_cellMute.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CLevelPage::SetDelayBypassCaption(BOOL bypass)
{
    if (!HasDelayColumn() || m_cellDelay.GetSafeHwnd() == NULL)
        return;
    CCalendarCell& cell = m_cellDelay;
    const BOOL on = bypass ? TRUE : FALSE;
    const BOOL changed = on != cell.GetSwitch();
    cell.SetText(on ? L"Bypass" : L"", DT_CENTER | DT_VCENTER, FALSE);
    cell.SetSwitch(on, changed);
}

DelayParam CLevelPage::DelayFromColumn() const
{
    DelayParam delay = m_delay;
    const UXK::CUIObjectChartMeter* chart = m_canvasDelay.GetChart();
    const double shown = chart != NULL ? chart->GetShownValue() : delay.Delay - 1.0;
    // The image keeps the delay shown plus one, in 16 bits.
    double value = std::isfinite(shown) ? std::trunc(shown + 1.0) : 1.0;
    value = value < -32768.0 ? -32768.0 : value > 32767.0 ? 32767.0 : value;
    delay.Delay = static_cast<short>(value);
    delay.ByPass = m_cellDelay.GetSafeHwnd() != NULL && m_cellDelay.GetSwitch() ? 1 : 0;
    return delay;
}

void CLevelPage::MoveChild(CWnd& child, int x, int y, int w, int h, UINT flags)
{
    if (child.GetSafeHwnd() != NULL)
        child.SetWindowPos(NULL, x, y, w, h, flags);
}

void CLevelPage::PlaceDelayColumn(int x, UINT cellFlags)
{
    MoveChild(m_canvasDelay, x, 0, 80, CANVAS_HEIGHT, SWP_NOZORDER);
    MoveChild(m_cellDelay, x, CELL_Y, 80, CELL_HEIGHT, cellFlags);
}

void CLevelPage::PlaceMeter(int x)
{
    const UINT shown = IsGroupSelected() ? SWP_HIDEWINDOW : SWP_SHOWWINDOW;
    MoveChild(m_canvasMeter, x, 0, 80, CANVAS_HEIGHT, SWP_NOZORDER | shown);
}

void CLevelPage::DrawHeader(CDC& dc)
{
    DrawBottomLines(dc, FormatPageCaption(m_device, 1, m_nChannel, m_side),
                    FormatPageDeviceId(m_device, m_nChannel, m_nDbIndex));
}

// ---------------------------------------------------------------------------
// Refresh

BOOL CLevelPage::TakeRefreshDevice(CDSPDeviceAgent* agent, WPARAM wParam, LPARAM lParam)
{
    if (IsGroupSelected())
    {
        int channel = m_nChannel;
        int side = -1;
        GetSelectedGroupLastMember(m_device, channel, side);
        m_nChannel = channel;
        m_nDbIndex = side == -1 ? HIWORD(lParam) : side;
        return m_device.Instance != -1;
    }
    m_device = agent->FindDeviceInstance(static_cast<int>(wParam));
    if (m_device.Instance == -1)
        return FALSE;
    m_nChannel = LOWORD(lParam);
    m_nDbIndex = HIWORD(lParam);
    return TRUE;
}

void CLevelPage::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    RefreshStarting();
    if (TakeRefreshDevice(agent, wParam, lParam))
    {
        const WPARAM instance = static_cast<WPARAM>(m_device.Instance);
        PostToCanvas(UWM_UPDATE_UI_REFRESH, instance, MAKELPARAM(LOWORD(m_nChannel), LevelSide()));
        if (CDSPDataBase* image = ImageOf(agent, m_device))
        {
            const int side = LevelSide();
            BYTE mute = m_mute[side];
            image->GetMute(static_cast<UINT>(m_nChannel), static_cast<UINT>(side), mute);
            SetMuteCaption(side, mute);
            RefreshSide(image);
        }
        Invalidate(TRUE);
        // The delay of the device as it is now, on the side the page shows.
        if (TakeRefreshDevice(agent, wParam, lParam))
        {
            CDSPDataBase* image = ImageOf(agent, m_device);
            if (HasDelayColumn() && image != NULL)
            {
                const int side = LevelSide();
                image->GetDelay(static_cast<UINT>(m_nChannel), static_cast<UINT>(side), m_delay);
                SetDelayBypassCaption(m_delay.ByPass != 0);
                m_canvasDelay.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                          MAKELPARAM(LOWORD(m_nChannel), side));
            }
            if (m_device.Instance != -1)
                RefreshAfterDelays(image);
        }
    }
    RefreshFinished();
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

// ---------------------------------------------------------------------------
// Meter

void CLevelPage::SwitchMeter(BYTE on)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || IsGroupSelected())
        return;
    CDSPDataBase* image = ImageOf(agent, m_device);
    if (image == NULL || m_nChannel < 0 || m_nChannel >= DSP_CHANNEL_COUNT)
        return;
    image->SetMeterEnable(static_cast<UINT>(m_nChannel), static_cast<UINT>(m_side), on);
    agent->SendMeterEnable(m_device, m_nChannel, m_side, image);
}

void CLevelPage::OnMeterData(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || IsNoInstance(wParam))
        return;
    const int code = static_cast<int>(lParam & 0xFF);
    const int channel = static_cast<int>((lParam >> 8) & 0xFF);
    const int side = static_cast<int>((lParam >> 16) & 0xFF);
    const int meterCode = m_side == 0 ? 0x14 : 0x54;
    if (code != meterCode)
    {
        PostToCanvas(UWM_DEVICE_DATA, wParam, lParam);
        return;
    }
    // Only a reading of the device and channel shown moves the meter; the
    // side and channel index the page's and the image's tables.
    if (!ShowsMeterOf(static_cast<int>(wParam), channel) || side >= 2 || channel >= DSP_CHANNEL_COUNT)
        return;
    CDSPDataBase* image = ImageOf(agent, agent->FindDeviceInstance(static_cast<int>(wParam)));
    if (image == NULL)
        return;
    MeterLevel level = {};
    level.Value[0] = m_meter[side][0];
    level.Value[1] = m_meter[side][1];
    image->GetMeterLevel(static_cast<UINT>(channel), static_cast<UINT>(side), level);
    m_meter[side][0] = level.Value[0];
    m_meter[side][1] = level.Value[1];
    if (UXK::CUIObjectChartLevelMeter* meter = m_canvasMeter.GetMeter())
    {
        meter->SetLevel(level.Value[0]);
        m_canvasMeter.Invalidate(FALSE);
    }
}

// ---------------------------------------------------------------------------
// Messages

LRESULT CLevelPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (HIWORD(wParam) == 0)
            OnCommand(LOWORD(wParam));
        return TRUE;
    case UWM_VALUE_CHANGING:
        OnValueChanging(static_cast<UINT>(wParam), lParam);
        return TRUE;
    case UWM_VALUE_CHANGED:
        OnValueChanged(static_cast<UINT>(wParam), lParam);
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(wParam, lParam);
        return TRUE;
    case UWM_MENU_COMMAND:
        if (GetDeviceAgent() != NULL)
            OnMenuCommand(lParam);
        return TRUE;
    case UWM_DEVICE_DATA:
        OnMeterData(wParam, lParam);
        return TRUE;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            return TRUE;
        break;
    case WM_SHOWWINDOW:
        SwitchMeter(wParam != 0 ? 1 : 0);
        break;
    default:
        break;
    }
    // The block page's own handling of refreshes and relays is not this page's.
    return CDialogEx::WindowProc(message, wParam, lParam);
}
