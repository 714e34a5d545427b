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
#include "OrmixDlg.h"
#include "UIObjectButtonDevice.h"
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
      m_nFirstDelay(0), m_nDelayCount(0), m_delay{}, m_side(side), m_muteId(1106 + side)
{
}

CLevelPage::~CLevelPage()
{
    // The member canvases go before the objects that run them.
    for (CWnd* w : {static_cast<CWnd*>(&m_canvasLevel), static_cast<CWnd*>(&m_canvasMeter)})
        if (w->GetSafeHwnd() != NULL)
            w->DestroyWindow();
    for (UXK::CUICanvasDelay& canvas : m_canvasDelay)
        if (canvas.GetSafeHwnd() != NULL)
            canvas.DestroyWindow();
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

bool CLevelPage::HasDelayColumn(int i) const
{
    return i >= m_nFirstDelay && i < EndDelayColumn() && m_canvasDelay[i].GetSafeHwnd() != NULL;
}

int CLevelPage::EndDelayColumn() const
{
    // The image keeps one delay entry per side of a channel: indexes beyond
    // them are neither shown nor sent.
    int end = m_nDelayCount < MAX_DELAYS ? m_nDelayCount : MAX_DELAYS;
    return end < DSP_SIDE_COUNT ? end : DSP_SIDE_COUNT;
}

bool CLevelPage::ShowsMeterOf(int instance, int channel) const
{
    return m_device.Instance != -1 && instance == m_device.Instance && channel == m_nChannel;
}

std::vector<UXK::GroupMember> CLevelPage::Members() const
{
    std::vector<UXK::GroupMember> members;
    for (UXK::CUIObjectButtonDevice* tile : m_members)
    {
        if (tile == NULL)
            continue;
        UXK::GroupMember m;
        int kind = 0;
        tile->GetDeviceInstance(m.device, m.channel, kind);
        m.side = 0;
        SplitChannel(m.device.DeviceName, m.channel, m.side);
        members.push_back(m);
    }
    return members;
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
    // The delays of the family selected when the page is made; the page keeps them.
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    const CDeviceInstanceEx selected = agent->FindDeviceInstance(agent->m_nSelectedInstance);
    const int inputs = ElementCount(selected.DeviceName, "Input", "Delay");
    m_nFirstDelay = m_side == 0 ? 0 : inputs;
    m_nDelayCount = m_side == 0 ? inputs : inputs + ElementCount(selected.DeviceName, "Output", "Delay");
    for (int i = m_nFirstDelay; i < EndDelayColumn(); ++i)
    {
        m_canvasDelay[i].Create(m_canvasClass, L"Delay(ms)", WS_CHILD | WS_VISIBLE, FIRST_PLACE, this, ID_DELAY + i);
        m_cellDelay[i].Create(L"", CELL_STYLE, FIRST_PLACE, this, ID_DELAY_CELL + i);
    }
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
    for (int i = m_nFirstDelay; i < EndDelayColumn(); ++i)
        StyleCell(m_cellDelay[i], L"Off", FALSE, 2);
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
    // Only the page's own side has a cell.
    if (side != m_side || m_cellMute.GetSafeHwnd() == NULL)
        return;
    m_mute[side] = muted ? 1 : 0;
    m_cellMute.SetSwitch(muted ? TRUE : FALSE, FALSE);
    m_cellMute.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CLevelPage::SetDelayBypassCaption(int index, BOOL bypass)
{
    if (!HasDelayColumn(index) || m_cellDelay[index].GetSafeHwnd() == NULL)
        return;
    CCalendarCell& cell = m_cellDelay[index];
    const BOOL on = bypass ? TRUE : FALSE;
    const BOOL changed = on != cell.GetSwitch();
    cell.SetText(on ? L"Bypass" : L"", DT_CENTER | DT_VCENTER, FALSE);
    cell.SetSwitch(on, changed);
}

DelayParam CLevelPage::DelayFromColumn(int i) const
{
    DelayParam delay = m_delay[i];
    const UXK::CUIObjectChartMeter* chart = m_canvasDelay[i].GetChart();
    const double shown = chart != NULL ? chart->GetStoredValue() : delay.Delay - 1.0;
    // The image keeps the delay shown plus one, in 16 bits.
    double value = std::isfinite(shown) ? std::trunc(shown + 1.0) : 1.0;
    value = value < -32768.0 ? -32768.0 : value > 32767.0 ? 32767.0 : value;
    delay.Delay = static_cast<short>(value);
    delay.ByPass = m_cellDelay[i].GetSafeHwnd() != NULL && m_cellDelay[i].GetSwitch() ? 1 : 0;
    return delay;
}

void CLevelPage::MoveChild(CWnd& child, int x, int y, int w, int h, UINT flags)
{
    if (child.GetSafeHwnd() != NULL)
        child.SetWindowPos(NULL, x, y, w, h, flags);
}

void CLevelPage::PlaceDelayColumn(int i, int x, UINT cellFlags)
{
    MoveChild(m_canvasDelay[i], x, 0, 80, CANVAS_HEIGHT, SWP_NOZORDER);
    MoveChild(m_cellDelay[i], x, CELL_Y, 80, CELL_HEIGHT, cellFlags);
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
        PostToCanvas(UWM_UPDATE_UI_REFRESH, instance, MAKELPARAM(LOWORD(m_nChannel), m_side));
        if (CDSPDataBase* image = ImageOf(agent, m_device))
        {
            BYTE mute = m_mute[m_side];
            image->GetMute(static_cast<UINT>(m_nChannel), static_cast<UINT>(m_side), mute);
            SetMuteCaption(m_side, mute);
            RefreshSide(image);
        }
        Invalidate(TRUE);
        // The delays: only the columns this page has, of the device as it is now.
        if (TakeRefreshDevice(agent, wParam, lParam))
        {
            CDSPDataBase* image = ImageOf(agent, m_device);
            for (int i = m_nFirstDelay; i < EndDelayColumn() && image != NULL; ++i)
            {
                image->GetDelay(static_cast<UINT>(m_nChannel), static_cast<UINT>(i), m_delay[i]);
                SetDelayBypassCaption(i, m_delay[i].ByPass != 0);
                if (m_canvasDelay[i].GetSafeHwnd() != NULL)
                    m_canvasDelay[i].PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                                 MAKELPARAM(LOWORD(m_nChannel), i));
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
    Record(UWM_DEVICE_DATA, wParam, lParam);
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

bool CLevelPage::IsDelayControl(UINT id, int& i) const
{
    if (id >= ID_DELAY && id < ID_DELAY + MAX_DELAYS)
        i = static_cast<int>(id - ID_DELAY);
    else if (id >= ID_DELAY_CELL && id < ID_DELAY_CELL + MAX_DELAYS)
        i = static_cast<int>(id - ID_DELAY_CELL);
    else
        return false;
    return true;
}

UINT CLevelPage::EditKey(UINT id)
{
    return id >= ID_DELAY_CELL && id < ID_DELAY_CELL + MAX_DELAYS ? id - (ID_DELAY_CELL - ID_DELAY) : id;
}

void CLevelPage::RunSwitchEdit(UINT id, int index)
{
    const LPARAM where = MAKELPARAM(LOWORD(m_nChannel), index);
    SendMessage(UWM_VALUE_CHANGING, id, where);
    if (Alive())
        SendMessage(UWM_VALUE_CHANGED, id, where);
}

void CLevelPage::OnCommand(UINT id)
{
    int i = 0;
    if (id == m_muteId && m_cellMute.GetSafeHwnd() != NULL)
    {
        SetMuteCaption(m_side, m_cellMute.GetSwitch() ? 0 : 1);
        RunSwitchEdit(id, m_side);
    }
    else if (IsDelayControl(id, i) && id >= ID_DELAY_CELL && HasDelayColumn(i))
    {
        SetDelayBypassCaption(i, !m_cellDelay[i].GetSwitch());
        PostMessage(UWM_VALUE_CHANGED, id, MAKELPARAM(LOWORD(m_nChannel), i));
    }
    else
    {
        OnPageCommand(id);
    }
}

UINT CLevelPage::SwitchBlock(UINT id) const
{
    return id == m_muteId ? BLOCK_MUTE : 0;
}

void CLevelPage::WriteSwitch(CDSPDataBase* image, UINT id, int channel, int index)
{
    if (id == m_muteId && index >= 0 && index < 2)
        image->SetMute(static_cast<UINT>(channel), static_cast<UINT>(index), m_mute[index]);
}

CLevelPage::EditTarget CLevelPage::Capture(int channel, int index) const
{
    EditTarget t;
    t.device = m_device;
    t.channel = channel;
    t.index = index;
    t.group = IsGroupSelected() != FALSE;
    if (t.group)
        t.members = Members();
    t.delay = index >= 0 && index < MAX_DELAYS ? m_delay[index] : DelayParam{};
    return t;
}

void CLevelPage::OnValueChanging(UINT id, LPARAM lParam)
{
    if (OnOtherValueChanging(id, lParam))
        return;
    m_nChannel = LOWORD(lParam);
    const int index = HIWORD(lParam);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    int d = 0;
    if (IsDelayControl(id, d))
    {
        if (d != index || !HasDelayColumn(d))
            return;
        m_delay[d] = DelayFromColumn(d);
        EditTarget t = Capture(m_nChannel, d);
        if (!t.group)
        {
            if (t.device.Instance == -1)
                return;
            if (CDSPDataBase* image = ImageOf(agent, t.device))
                image->SetDelay(static_cast<UINT>(t.channel), static_cast<UINT>(d), m_delay[d]);
            agent->SendValue(t.device.Instance, BLOCK_DELAY, t.channel, d, 0, 3);
        }
        else
        {
            int last = -1;
            for (const UXK::GroupMember& m : t.members)
            {
                CDSPDataBase* image = ImageOf(agent, m.device);
                if (m.device.Instance == -1 || image == NULL)
                    continue;
                image->SetDelay(static_cast<UINT>(m.channel), static_cast<UINT>(d), m_delay[d]);
                agent->SendValueTo(m.device, image, BLOCK_DELAY, m.channel, d, 0, 6, last);
                if (!Alive())
                    return;
            }
        }
        m_edits[EditKey(id)] = t;
        return;
    }
    const UINT block = SwitchBlock(id);
    if (block == 0)
        return;
    EditTarget t = Capture(m_nChannel, index);
    if (!t.group)
    {
        if (CDSPDataBase* image = ImageOf(agent, t.device))
            WriteSwitch(image, id, t.channel, index);
        agent->SendValue(t.device.Instance, block, t.channel, index, 0, 1);
    }
    else
    {
        int last = -1;
        for (const UXK::GroupMember& m : t.members)
        {
            CDSPDataBase* image = ImageOf(agent, m.device);
            if (image == NULL)
                continue;
            WriteSwitch(image, id, m.channel, index);
            agent->SendValueTo(m.device, image, block, m.channel, index, 0, 6, last);
            if (!Alive())
                return;
        }
    }
    m_edits[EditKey(id)] = t;
}

void CLevelPage::OnValueChanged(UINT id, LPARAM lParam)
{
    int d = 0;
    const bool delay = IsDelayControl(id, d);
    const UINT block = delay ? BLOCK_DELAY : SwitchBlock(id);
    if (block == 0 || (delay && (d != HIWORD(lParam) || !HasDelayColumn(d))))
        return;
    m_nChannel = LOWORD(lParam);
    // The commit goes where the edit's write went; a commit without a write
    // (a bypass click) goes to what is shown now.
    EditTarget t;
    auto it = m_edits.find(EditKey(id));
    if (it != m_edits.end())
    {
        t = it->second;
        m_edits.erase(it);
    }
    else
    {
        t = Capture(m_nChannel, HIWORD(lParam));
    }
    PumpMessages(250);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || !Alive())
        return;
    if (delay)
    {
        CommitDelay(t);
        return;
    }
    if (!t.group)
    {
        CDevicePacket store;
        store.FillPacketHeader(t.device.DeviceName, PACKET_STORE, block, t.index, static_cast<BYTE>(t.channel), 0);
        agent->SendPacket(t.device.Instance, store);
        return;
    }
    int last = -1;
    for (const UXK::GroupMember& m : t.members)
    {
        agent->SendStoreTo(m.device, block, m.channel, t.index, 0, 6, last);
        if (!Alive())
            return;
    }
}

void CLevelPage::CommitDelay(const EditTarget& t)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    const int d = t.index;
    // The columns show the edited device unless a refresh showed another one meanwhile.
    const bool same = m_device.Instance == t.device.Instance && m_nChannel == t.channel;
    m_delay[d] = same ? DelayFromColumn(d) : t.delay;
    if (!t.group)
    {
        CDSPDataBase* image = ImageOf(agent, t.device);
        if (image == NULL)
            return;
        image->SetDelay(static_cast<UINT>(t.channel), static_cast<UINT>(d), m_delay[d]);
        CDevicePacket write;
        write.FillPacketHeader(t.device.DeviceName, PACKET_WRITE, BLOCK_DELAY, d, static_cast<BYTE>(t.channel), 0);
        write.FillPacketValue(PACKET_WRITE, BLOCK_DELAY, d, t.channel, 0, image);
        agent->SendPacket(t.device.Instance, write);
        ::SwitchToThread();
        // The device takes the store only after the write: no messages run here.
        const ULONGLONG start = ::GetTickCount64();
        while (::GetTickCount64() - start < 100)
            ::Sleep(1);
        CDevicePacket store;
        store.FillPacketHeader(t.device.DeviceName, PACKET_STORE, BLOCK_DELAY, d, static_cast<BYTE>(t.channel), 0);
        agent->SendPacket(t.device.Instance, store);
    }
    else
    {
        int last = -1;
        for (const UXK::GroupMember& m : t.members)
        {
            CDSPDataBase* image = ImageOf(agent, m.device);
            if (image == NULL)
                continue;
            image->SetDelay(static_cast<UINT>(m.channel), static_cast<UINT>(d), m_delay[d]);
            agent->SendValueTo(m.device, image, BLOCK_DELAY, m.channel, d, 0, 6, last);
            if (!Alive())
                return;
        }
        ::SwitchToThread();
        WaitOrPump(4, FALSE, 80);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        last = -1;
        for (const UXK::GroupMember& m : t.members)
        {
            agent->SendStoreTo(m.device, BLOCK_DELAY, m.channel, d, 0, 6, last);
            if (!Alive())
                return;
        }
    }
    if (m_canvasDelay[d].GetSafeHwnd() != NULL)
        m_canvasDelay[d].PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                     MAKELPARAM(LOWORD(m_nChannel), d));
}

// ---------------------------------------------------------------------------
// Mute commands

void CLevelPage::OnMenuCommand(LPARAM lParam)
{
    const int menuPage = LOWORD(lParam);
    const int button = HIWORD(lParam);
    if (!TakesMenuPage(menuPage) || OnPageMenuCommand(menuPage, button))
        return;
    if (button == 6)
    {
        ToggleChannelMute(m_nChannel);
    }
    else if (button == 7)
    {
        // The wait window covers the loop; the main window's timer takes it down.
        if (COrmixDlg* main = GetMainDlg())
        {
            main->ShowWaitWindow(FALSE, FALSE);
            main->SetTimer(TIMER_WAIT_WINDOW, 3000, NULL);
            main->ShowWaitWindow(TRUE, FALSE);
        }
        ToggleAllMute();
    }
}

void CLevelPage::MuteBothSides(CDSPDeviceAgent* agent, CDSPDataBase* image, int channel, BYTE flag)
{
    // Both sides are written into the image, so both go to the device: the
    // image mirrors what the device holds.
    const int connection = m_device.GetConnectionState();
    for (int side = 0; side < 2; ++side)
    {
        image->SetMute(static_cast<UINT>(channel), static_cast<UINT>(side), flag);
        for (BYTE letter : {PACKET_WRITE, PACKET_STORE})
        {
            CDevicePacket packet;
            packet.FillPacketHeader(m_device.DeviceName, letter, BLOCK_MUTE, side, static_cast<BYTE>(channel), 0);
            if (letter == PACKET_WRITE)
                packet.FillPacketValue(letter, BLOCK_MUTE, side, channel, 0, image);
            packet.m_nSendClass = 6;
            agent->SendPacket(m_device.Instance, packet);
            WaitOrPump(connection, TRUE, 80);
            if (!Alive())
                return;
        }
    }
}

void CLevelPage::ToggleChannelMute(int channel)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    m_bMuteToggle = !m_bMuteToggle;
    const BYTE flag = m_bMuteToggle ? 1 : 0;
    CDSPDataBase* image = ImageOf(agent, m_device);
    if (image == NULL || channel < 0 || channel >= DSP_CHANNEL_COUNT)
        return;
    m_mute[0] = m_mute[1] = flag;
    SetMuteCaption(0, flag);
    SetMuteCaption(1, flag);
    MuteBothSides(agent, image, channel, flag);
}

void CLevelPage::ToggleAllMute()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    int n = ElementCount(m_device.DeviceName, m_side == 0 ? "Input" : "Output", "Channel");
    n = n < DSP_CHANNEL_COUNT ? n : DSP_CHANNEL_COUNT;
    m_bAllMuteToggle = !m_bAllMuteToggle;
    const BYTE flag = m_bAllMuteToggle ? 1 : 0;
    if (!IsGroupSelected())
    {
        CDSPDataBase* image = ImageOf(agent, m_device);
        for (int ch = 0; ch < n && image != NULL; ++ch)
        {
            if (ch == m_nChannel)
            {
                m_mute[0] = m_mute[1] = flag;
                SetMuteCaption(m_side, flag);
            }
            MuteBothSides(agent, image, ch, flag);
            if (!Alive())
                return;
        }
        return;
    }
    // Each member device once, every channel of it, both sides; the stores after a pause.
    std::vector<UXK::GroupMember> devices;
    for (const UXK::GroupMember& m : Members())
    {
        bool seen = false;
        for (const UXK::GroupMember& d : devices)
            seen = seen || d.device.Instance == m.device.Instance;
        if (!seen)
            devices.push_back(m);
        if (m.device.Instance == m_device.Instance && m.channel == m_nChannel)
        {
            m_mute[0] = m_mute[1] = flag;
            SetMuteCaption(m_side, flag);
        }
    }
    int last = -1;
    for (const UXK::GroupMember& m : devices)
    {
        CDSPDataBase* image = ImageOf(agent, m.device);
        for (int ch = 0; ch < n && image != NULL; ++ch)
        {
            for (int side = 0; side < 2; ++side)
            {
                image->SetMute(static_cast<UINT>(ch), static_cast<UINT>(side), flag);
                agent->SendValueTo(m.device, image, BLOCK_MUTE, ch, side, 0, 6, last);
                if (!Alive())
                    return;
            }
        }
    }
    PumpMessages(80);
    if (!Alive() || GetDeviceAgent() != agent)
        return;
    last = -1;
    for (const UXK::GroupMember& m : devices)
        for (int ch = 0; ch < n; ++ch)
            for (int side = 0; side < 2; ++side)
            {
                agent->SendStoreTo(m.device, BLOCK_MUTE, ch, side, 0, 6, last);
                if (!Alive())
                    return;
            }
}
