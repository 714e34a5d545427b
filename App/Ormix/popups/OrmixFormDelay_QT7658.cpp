#include "OrmixFormDelay_QT7658.h"

#include <cmath>

#include "AppServices.h"
#include "ControlPopupShared.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "PopupsResource.h"
#include "UIObjectButtonDevice.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace
{
const int GAP = 4;
const int CANVAS_Y = 50;
const int CELL_Y = 594;
const int CHANNELS = 4;
const int SIDES = 2;
const int POPUP_CORNER = 16;

CDSPDataBase* ImageOf(const CDeviceInstanceEx& device)
{
    return device.DataManager != NULL ? device.DataManager->GetDSPDataBase() : NULL;
}

bool InImage(int channel, int dbIndex)
{
    return channel >= 0 && channel < CHANNELS && dbIndex >= 0 && dbIndex < SIDES;
}

// A member tile's device with its channel block and side.
struct Member
{
    CDeviceInstanceEx device;
    int channel;
    int dbIndex;
};

std::vector<Member> MembersOf(const std::vector<UXK::CUIObjectButtonDevice*>& tiles)
{
    std::vector<Member> members;
    for (UXK::CUIObjectButtonDevice* tile : tiles)
    {
        if (tile == NULL)
            continue;
        Member m;
        int kind = 0;
        tile->GetDeviceInstance(m.device, m.channel, kind);
        SplitChannel(m.device.DeviceName, m.channel, m.dbIndex);
        if (InImage(m.channel, m.dbIndex))
            members.push_back(m);
    }
    return members;
}
}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormDelay_QT7658, CLayeredPopup)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

COrmixFormDelay_QT7658::COrmixFormDelay_QT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title,
                                               CWnd* parent)
    : CLayeredPopup(IDD_FORM_DELAY, parent, 255), m_polarity{0, 0}, m_delay{}, m_meter{}, m_device(device),
      m_nChannel(channel), m_nDbIndex(side), m_pParent(parent)
{
    m_strTitle = title != NULL ? title : L"";
    m_brBlack.CreateSolidBrush(RGB(0, 0, 0));
    m_brWhite.CreateSolidBrush(RGB(255, 255, 255));
}

COrmixFormDelay_QT7658::COrmixFormDelay_QT7658(const CDeviceInstanceEx& device, int channel, int side, LPCWSTR title,
                                               const std::vector<UXK::CUIObjectButtonDevice*>& members, CWnd* parent)
    : COrmixFormDelay_QT7658(device, channel, side, title, parent)
{
    m_members = members;
}

COrmixFormDelay_QT7658::~COrmixFormDelay_QT7658() = default;

void COrmixFormDelay_QT7658::DoDataExchange(CDataExchange* pDX)
{
    CLayeredPopup::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

bool COrmixFormDelay_QT7658::IsGroup() const
{
    return IsGroupSelected() != FALSE;
}

bool COrmixFormDelay_QT7658::MetersShown() const
{
    return m_nDbIndex == 0 && !IsGroup();
}

int COrmixFormDelay_QT7658::OnCreate(LPCREATESTRUCT create)
{
    if (CLayeredPopup::OnCreate(create) == -1)
        return -1;
    ShowWindow(SW_HIDE);
    EnableWindow(FALSE);
    if (GetDeviceAgent() != NULL)
    {
        LPCTSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                          reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW)), NULL);
        CRect client;
        GetClientRect(&client);
        SetWindowPos(&CWnd::wndNoTopMost, 0, 0, client.Width(), client.Height(), SWP_HIDEWINDOW);
        const CRect first(2, 0, 80, 580);
        const DWORD cell = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
        m_canvasDelay.Create(cls, L"Delay(ms)", WS_CHILD | WS_VISIBLE, first, this, ID_DELAY);
        m_cellBypass.Create(L"", cell, first, this, ID_BYPASS);
        m_canvasLevel.SetModelName(m_device.DeviceName.c_str());
        m_canvasMeter1.SetModelName(m_device.DeviceName.c_str());
        m_canvasMeter2.SetModelName(m_device.DeviceName.c_str());
        m_canvasLevel.Create(cls, L"Level(dB)", WS_CHILD | WS_VISIBLE, first, this, ID_LEVEL);
        m_canvasMeter1.Create(cls, L"Level(dB)", WS_CHILD | WS_VISIBLE, first, this, ID_METER);
        m_canvasMeter2.Create(cls, L"Level(dB)", WS_CHILD | WS_VISIBLE, first, this, ID_METER);
        CreateExtraChildren(cls);
        m_cellPolarity.Create(L"Polarity", cell, first, this, ID_POLARITY);
    }
    SetWindowText(m_strTitle);
    return 0;
}

void COrmixFormDelay_QT7658::StyleSwitchCell(CCalendarCell& cell, LPCWSTR caption)
{
    if (cell.GetSafeHwnd() == NULL)
        return;
    cell.SetFont(&m_fontCell);
    cell.SetValue(0, FALSE, FALSE);
    cell.SetSwitch(TRUE, FALSE);
    cell.SetText(caption, DT_CENTER | DT_VCENTER, FALSE);
    cell.SetState(2, TRUE);
    cell.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_OWNERDRAW);
    cell.ShowWindow(SW_SHOW);
}

BOOL COrmixFormDelay_QT7658::OnInitDialog()
{
    CLayeredPopup::OnInitDialog();
    ShowWindow(SW_HIDE);
    CenterWindow(m_pParent);
    CRect client;
    GetClientRect(&client);
    SetUpLayered(client.Width(), client.Height(), false, POPUP_CORNER);

    LOGFONTW lf = {};
    lf.lfHeight = 16;
    wcscpy_s(lf.lfFaceName, L"Arial");
    m_fontCell.CreateFontIndirect(&lf);

    SkinCloseButton(m_btnClose, &m_fontCell);

    if (m_cellBypass.GetSafeHwnd() != NULL)
    {
        m_cellBypass.SetFont(&m_fontCell);
        m_cellBypass.SetValue(0, FALSE, FALSE);
        m_cellBypass.SetSwitch(FALSE, FALSE);
        m_cellBypass.SetText(L"Off", DT_CENTER | DT_VCENTER, FALSE);
        m_cellBypass.SetState(2, FALSE);
    }
    if (GetDeviceAgent() != NULL && m_device.Instance != -1)
        PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                    MAKELPARAM(m_nChannel, IsOutputChannel(m_device.DeviceName, m_nChannel) ? 1 : 0));

    CenterWindow(m_pParent);
    m_btnClose.SetWindowPos(NULL, client.right - 53, client.bottom - 53, 49, 49, SWP_NOZORDER);
    InitExtraChildren();
    StyleSwitchCell(m_cellPolarity, L"Polarity(+)");
    LayOut(client.Width());
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);
    IMainWindowViews* views = GetMainWindowViews();
    if (HasMainWindowViews() && m_pParent != NULL && m_pParent->GetSafeHwnd() == views->GetMainWindow())
        views->SetMeterWindow(m_hWnd);
    return TRUE;
}

void COrmixFormDelay_QT7658::MoveChild(CWnd& child, int x, int y, int w, int h, UINT flags)
{
    if (child.GetSafeHwnd() != NULL)
        child.SetWindowPos(NULL, x, y, w, h, SWP_NOZORDER | flags);
}

void COrmixFormDelay_QT7658::LayOut(int)
{
    const UINT meters = MetersShown() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    const int x2 = 4 + 34 + 80 + 4;
    MoveChild(m_cellPolarity, 4, CELL_Y, 80, 24, SWP_SHOWWINDOW);
    MoveChild(m_canvasLevel, 4, CANVAS_Y, 80, 540, 0);
    MoveChild(m_canvasDelay, x2, CANVAS_Y, 80, 540, 0);
    MoveChild(m_cellBypass, x2, CELL_Y, 80, 24, SWP_NOACTIVATE);
    const int meter1 = x2 + 80 + 6 + 28;
    MoveChild(m_canvasMeter1, meter1, CANVAS_Y, 80, 540, meters);
    MoveChild(m_canvasMeter2, meter1 + 86, CANVAS_Y, 80, 540, meters);
}

void COrmixFormDelay_QT7658::OnSize(UINT type, int cx, int cy)
{
    CLayeredPopup::OnSize(type, cx, cy);
    LayOut(cx);
}

HBRUSH COrmixFormDelay_QT7658::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    HBRUSH brush = CLayeredPopup::OnCtlColor(dc, wnd, kind);
    switch (kind)
    {
    case CTLCOLOR_MSGBOX:
    case CTLCOLOR_EDIT:
        dc->SetBkMode(TRANSPARENT);
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    case CTLCOLOR_LISTBOX:
        dc->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brWhite.GetSafeHandle());
    case CTLCOLOR_BTN:
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return brush;
    case CTLCOLOR_SCROLLBAR:
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    case CTLCOLOR_STATIC:
        dc->SetBkColor(RGB(0, 0, 0));
        dc->SetTextColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_brBlack.GetSafeHandle());
    default:
        return brush;
    }
}

void COrmixFormDelay_QT7658::PaintSurface(Graphics& g, int W, int H)
{
    g.Clear(Color(255, 0, 0, 0));
    // The ring as wide as the other popups': a rounded window region leaves
    // out the last column and row, so a one-pixel ring there would not show.
    PaintAccentRing(g, W, H, POPUP_CORNER);
    PaintTitle(g, W, 12, 26);
}

void COrmixFormDelay_QT7658::SetDelayBypassCaption(int, BOOL bypass)
{
    if (m_cellBypass.GetSafeHwnd() == NULL)
        return;
    const BOOL changed = (bypass ? TRUE : FALSE) != m_cellBypass.GetSwitch();
    m_cellBypass.SetText(bypass ? L"Bypass" : L"", DT_CENTER | DT_VCENTER, FALSE);
    m_cellBypass.SetSwitch(bypass, changed);
}

void COrmixFormDelay_QT7658::SetPolarityCaption(int dbIndex, BYTE polarity)
{
    if (m_cellPolarity.GetSafeHwnd() == NULL)
        return;
    m_cellPolarity.SetText(polarity ? L"Polarity(+)" : L"Polarity(-)", DT_CENTER | DT_VCENTER, FALSE);
    m_cellPolarity.SetSwitch(polarity ? TRUE : FALSE, TRUE);
    if (dbIndex >= 0 && dbIndex < SIDES)
        m_polarity[dbIndex] = polarity ? 1 : 0;
}

UINT COrmixFormDelay_QT7658::SwitchBlock(UINT id) const
{
    return id == ID_POLARITY ? BLOCK_POLARITY : 0;
}

BYTE COrmixFormDelay_QT7658::SwitchValue(UINT, int dbIndex) const
{
    return m_polarity[dbIndex];
}

void COrmixFormDelay_QT7658::WriteSwitch(CDSPDataBase* image, UINT, int channel, int dbIndex, BYTE value)
{
    image->SetPolarity(channel, dbIndex, value);
}

DelayParam COrmixFormDelay_QT7658::DelayFromControls() const
{
    DelayParam delay = {};
    const UXK::CUIObjectChartMeter* chart = m_canvasDelay.GetChart();
    const double shown = chart != NULL ? chart->GetStoredValue() : 0.0;
    // The image holds the delay shown plus one, in 16 bits.
    double value = std::isfinite(shown) ? std::trunc(shown + 1.0) : 1.0;
    value = value < -32768.0 ? -32768.0 : value > 32767.0 ? 32767.0 : value;
    delay.Delay = static_cast<short>(value);
    delay.ByPass = m_cellBypass.GetSafeHwnd() != NULL && m_cellBypass.GetSwitch() ? 1 : 0;
    return delay;
}

void COrmixFormDelay_QT7658::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (!IsGroup())
    {
        m_device = agent->FindDeviceInstance(static_cast<int>(wParam));
        if (m_device.Instance != -1)
        {
            m_nChannel = LOWORD(lParam);
            m_nDbIndex = HIWORD(lParam);
        }
    }
    else
    {
        int channel = 0, side = -1;
        GetSelectedGroupLastMember(m_device, channel, side);
        m_nChannel = channel;
        m_nDbIndex = side == -1 ? HIWORD(lParam) : side;
    }
    if (m_device.Instance != -1)
    {
        const WPARAM instance = static_cast<WPARAM>(m_device.Instance);
        const LPARAM where = MAKELPARAM(m_nChannel, m_nDbIndex);
        m_canvasLevel.SetGroupMembers(m_members);
        if (m_canvasLevel.GetSafeHwnd() != NULL)
            m_canvasLevel.PostMessage(UWM_UPDATE_UI_REFRESH, instance, where);
        RefreshExtraCanvases(instance, where);
        CDSPDataBase* image = ImageOf(m_device);
        if (image != NULL && InImage(m_nChannel, m_nDbIndex))
        {
            RefreshExtras(image);
            BYTE polarity = 0;
            image->GetPolarity(m_nChannel, m_nDbIndex, polarity);
            SetPolarityCaption(m_nDbIndex, polarity);
            image->GetDelay(m_nChannel, m_nDbIndex, m_delay[m_nDbIndex]);
            SetDelayBypassCaption(m_nDbIndex, m_delay[m_nDbIndex].ByPass != 0);
            if (m_canvasDelay.GetSafeHwnd() != NULL)
                m_canvasDelay.PostMessage(UWM_UPDATE_UI_REFRESH, instance, where);
        }
        Invalidate(TRUE);
    }
    LayOut(0);
    SwitchMeter(1);
}

void COrmixFormDelay_QT7658::SwitchMeter(BYTE on)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CDSPDataBase* image = ImageOf(m_device);
    if (m_nDbIndex != 0 || agent == NULL || IsGroup() || image == NULL || !InImage(m_nChannel, 0))
        return;
    image->SetMeterEnable(m_nChannel, 0, on);
    agent->SendMeterEnable(m_device, m_nChannel, 0, image);
}

void COrmixFormDelay_QT7658::OnValueChanging(UINT id, LPARAM lParam)
{
    m_nChannel = LOWORD(lParam);
    const int d = HIWORD(lParam);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    // A channel or side the image has no entry for is neither written nor sent.
    if (agent == NULL || !InImage(m_nChannel, d))
        return;
    const UINT block = SwitchBlock(id);
    if (!IsGroup())
    {
        if (block != 0)
        {
            if (CDSPDataBase* image = ImageOf(m_device))
                WriteSwitch(image, block, m_nChannel, d, SwitchValue(id, d));
            agent->SendValue(m_device.Instance, block, m_nChannel, d, 0, 1);
        }
        else if (m_device.Instance != -1)
        {
            m_delay[d] = DelayFromControls();
            if (CDSPDataBase* image = ImageOf(m_device))
                image->SetDelay(m_nChannel, d, m_delay[d]);
            agent->SendValue(m_device.Instance, BLOCK_DELAY, m_nChannel, d, 0, 3);
        }
        return;
    }
    int last = -1;
    for (const Member& m : MembersOf(m_members))
    {
        CDSPDataBase* image = ImageOf(m.device);
        if (block != 0)
        {
            if (image == NULL)
                continue;
            WriteSwitch(image, block, m.channel, m.dbIndex, SwitchValue(id, d));
            agent->SendValueTo(m.device, image, block, m.channel, m.dbIndex, 0, 6, last);
        }
        else if (m.device.Instance != -1)
        {
            m_delay[m.dbIndex] = DelayFromControls();
            if (image == NULL)
                continue;
            image->SetDelay(m.channel, m.dbIndex, m_delay[m.dbIndex]);
            agent->SendValueTo(m.device, image, BLOCK_DELAY, m.channel, m.dbIndex, 0, 6, last);
        }
    }
}

void COrmixFormDelay_QT7658::OnValueChanged(UINT id, LPARAM lParam)
{
    const int d = HIWORD(lParam);
    // The commit goes to the device and channel the edit was written to, even
    // when a refresh during the pump selects another one.
    const CDeviceInstanceEx device = m_device;
    const int channel = m_nChannel;
    const std::vector<Member> members = IsGroup() ? MembersOf(m_members) : std::vector<Member>();
    PumpMessages(250);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || !InImage(channel, d))
        return;
    const UINT block = SwitchBlock(id);
    if (block != 0)
    {
        if (!IsGroup())
        {
            CDevicePacket packet;
            packet.FillPacketHeader(device.DeviceName, 'S', block, d, static_cast<BYTE>(channel), 0);
            agent->SendPacket(device.Instance, packet);
            return;
        }
        // Each member stores the channel and side its write went to.
        int last = -1;
        for (const Member& m : members)
            agent->SendStoreTo(m.device, block, m.channel, m.dbIndex, 0, 6, last);
        return;
    }
    if (!IsGroup())
    {
        m_delay[d] = DelayFromControls();
        CDSPDataBase* image = ImageOf(device);
        if (image == NULL)
            return;
        image->SetDelay(channel, d, m_delay[d]);
        if (m_canvasDelay.GetSafeHwnd() != NULL)
            m_canvasDelay.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(device.Instance), MAKELPARAM(channel, d));
        CDevicePacket write;
        write.FillPacketHeader(device.DeviceName, 'W', BLOCK_DELAY, d, static_cast<BYTE>(channel), 0);
        write.FillPacketValue('W', BLOCK_DELAY, d, channel, 0, image);
        agent->SendPacket(device.Instance, write);
        ::SwitchToThread();
        const ULONGLONG start = ::GetTickCount64();
        while (::GetTickCount64() - start < 100)
            ::Sleep(1);
        CDevicePacket store;
        store.FillPacketHeader(device.DeviceName, 'S', BLOCK_DELAY, d, static_cast<BYTE>(channel), 0);
        agent->SendPacket(device.Instance, store);
        return;
    }
    int last = -1;
    for (const Member& m : members)
    {
        m_delay[m.dbIndex] = DelayFromControls();
        CDSPDataBase* image = ImageOf(m.device);
        if (image == NULL)
            continue;
        image->SetDelay(m.channel, m.dbIndex, m_delay[m.dbIndex]);
        agent->SendValueTo(m.device, image, BLOCK_DELAY, m.channel, m.dbIndex, 0, 6, last);
    }
    ::SwitchToThread();
    WaitOrPump(4, FALSE, 80);
    last = -1;
    for (const Member& m : members)
        agent->SendStoreTo(m.device, BLOCK_DELAY, m.channel, m.dbIndex, 0, 6, last);
    if (m_canvasDelay.GetSafeHwnd() != NULL)
        m_canvasDelay.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(device.Instance), MAKELPARAM(channel, d));
}

void COrmixFormDelay_QT7658::OnMeterData(WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const int code = static_cast<int>(lParam & 0xFF);
    const int channel = static_cast<int>((lParam >> 8) & 0xFF);
    const int dbIndex = static_cast<int>((lParam >> 16) & 0xFF);
    // Only the reading of the device and channel shown moves the meters.
    if (agent == NULL || code != 0x14 || static_cast<int>(wParam) != m_device.Instance || channel != m_nChannel ||
        !InImage(channel, dbIndex))
        return;
    const CDeviceInstanceEx device = agent->FindDeviceInstance(static_cast<int>(wParam));
    CDSPDataBase* image = ImageOf(device);
    if (image == NULL)
        return;
    MeterLevel level = {};
    image->GetMeterLevel(channel, dbIndex, level);
    m_meter[dbIndex][0] = level.Value[0];
    m_meter[dbIndex][1] = level.Value[1];
    if (m_canvasMeter1.GetMeter() != NULL)
        m_canvasMeter1.GetMeter()->SetLevel(level.Value[0]);
    if (m_canvasMeter2.GetMeter() != NULL)
        m_canvasMeter2.GetMeter()->SetLevel(level.Value[1]);
}

void COrmixFormDelay_QT7658::OnDestroy()
{
    SwitchMeter(0);
    IMainWindowViews* views = GetMainWindowViews();
    if (HasMainWindowViews() && views->GetMeterWindow() == m_hWnd)
        views->SetMeterWindow(NULL);
    CLayeredPopup::OnDestroy();
}

LRESULT COrmixFormDelay_QT7658::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
    {
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        const UINT id = LOWORD(wParam);
        const LPARAM where = MAKELPARAM(m_nChannel, m_nDbIndex);
        if (id == ID_BYPASS && m_cellBypass.GetSafeHwnd() != NULL)
        {
            SetDelayBypassCaption(m_nDbIndex, !m_cellBypass.GetSwitch());
            PostMessage(UWM_VALUE_CHANGED, ID_BYPASS, where);
        }
        else if (id == IDOK)
            OnOK();
        else if (id == IDCANCEL)
            OnCancel();
        else if (id == ID_POLARITY && m_cellPolarity.GetSafeHwnd() != NULL)
        {
            SetPolarityCaption(m_nDbIndex, m_cellPolarity.GetSwitch() ? 0 : 1);
            SendMessage(UWM_VALUE_CHANGING, ID_POLARITY, where);
            SendMessage(UWM_VALUE_CHANGED, ID_POLARITY, where);
        }
        else
            OnExtraCommand(id);
        return 0;
    }
    case UWM_VALUE_CHANGING:
        OnValueChanging(static_cast<UINT>(wParam), lParam);
        return 0;
    case UWM_VALUE_CHANGED:
        OnValueChanged(static_cast<UINT>(wParam), lParam);
        return 0;
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(wParam, lParam);
        return 0;
    case UWM_MENU_COMMAND:
        return 0;
    case UWM_DEVICE_DATA:
        OnMeterData(wParam, lParam);
        return 0;
    default:
        return CLayeredPopup::WindowProc(message, wParam, lParam);
    }
}
