#include "OrmixFormControl.h"

#include <vector>

#include "AppServices.h"
#include "ControlPopupResource.h"
#include "ControlPopupShared.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace
{
const int BUTTON_W = 60;
const int BUTTON_H = 24;
const int GAP = 4;
const int PITCH = 30;
const float START_X = 0.23f;
const float START_Y = 0.1f;
const COLORREF CONNECTED_TEXT = RGB(255, 102, 255);

// What WaitOrPump paces by: the UDP bit for a speaker reached over the UDP
// socket, so that its frames are 80 ms apart while the windows stay live.
int PumpConnection(const CDeviceInstanceEx& device)
{
    const int state = device.GetConnectionState();
    return (state & CDeviceInstanceEx::CONNECTION_UDP) != 0 ? CDeviceInstanceEx::CONNECTION_UDP : state;
}

}  // namespace

BEGIN_MESSAGE_MAP(COrmixFormControl, CControlPopup)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

COrmixFormControl::COrmixFormControl(LPCWSTR caption, CWnd* owner)
    : CControlPopup(caption, owner), m_nChannel(-1), m_nDbIndex(0), m_nStripCount(0),
      m_pStrips{}, m_byStandby(0), m_byMute(0), m_byStatus{}, m_pAgent(GetDeviceAgent()), m_bAllMute(FALSE),
      m_bAllStandby(FALSE), m_bLoopRunning(false)
{
    if (m_pAgent == NULL)
        return;
    std::vector<CDeviceInstanceEx> instances;
    m_pAgent->GetDeviceInstances(instances);
    for (const CDeviceInstanceEx& device : instances)
    {
        if (m_nStripCount >= MAX_STRIPS)
            break;
        if (!IsZyrFamily(device.DeviceName))
            continue;
        if (device.ConnectionState != CDeviceInstanceEx::CONNECTION_UDP && device.Udp.Address.empty())
            continue;
        const int input = GetInputChannel(m_pAgent->FindDeviceInstance(device.Instance).DeviceName);
        m_pStrips[m_nStripCount] = new DeviceControlStrip(m_nStripCount, device, input);
        ++m_nStripCount;
    }
}

COrmixFormControl::~COrmixFormControl()
{
    // The strips' controls go with the window, before the strips themselves.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    for (int i = 0; i < m_nStripCount; ++i)
        delete m_pStrips[i];
}

CDSPDeviceAgent* COrmixFormControl::Agent() const
{
    return m_pAgent != NULL && GetDeviceAgent() == m_pAgent ? m_pAgent : NULL;
}

DeviceControlStrip* COrmixFormControl::StripOf(UINT id) const
{
    for (int i = 0; i < m_nStripCount; ++i)
        if (m_pStrips[i] != NULL && m_pStrips[i]->Owns(id))
            return m_pStrips[i];
    return NULL;
}

CDSPDataBase* COrmixFormControl::ImageOf(const DeviceControlStrip& strip) const
{
    return strip.m_pDataManager != NULL ? strip.m_pDataManager->GetDSPDataBase() : NULL;
}

std::string COrmixFormControl::FamilyOf(const DeviceControlStrip& strip) const
{
    CDSPDeviceAgent* agent = Agent();
    return agent != NULL ? agent->FindDeviceInstance(strip.m_nInstance).DeviceName : std::string();
}

bool COrmixFormControl::IsClosing() const
{
    return IsDeletePending() || GetSafeHwnd() == NULL || !IsWindowVisible();
}

int COrmixFormControl::OnCreate(LPCREATESTRUCT create)
{
    if (CControlPopup::OnCreate(create) == -1)
        return -1;
    ShowWindow(SW_HIDE);
    EnableWindow(FALSE);
    GetClientRect(&m_rcLayout);
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL)
    {
        CRect owner;
        m_pOwner->GetClientRect(&owner);
        if (owner.bottom - CONTROL_CORNER / 2 > 0)
            m_rcLayout.bottom = owner.bottom - CONTROL_CORNER / 2;
    }
    SetWindowPos(&CWnd::wndNoTopMost, m_rcLayout.left, m_rcLayout.top, m_rcLayout.Width(), m_rcLayout.Height(),
                 SWP_HIDEWINDOW);
    for (int i = 0; i < m_nStripCount; ++i)
    {
        DeviceControlStrip& s = *m_pStrips[i];
        s.m_cellName.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, m_rcLayout, this, s.m_nCellId);
        s.m_btnStandby.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, m_rcLayout, this,
                              s.m_nStandbyId);
        s.m_btnMute.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, m_rcLayout, this, s.m_nMuteId);
        s.m_btnFind.Create(L"Find", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, m_rcLayout, this, s.m_nFindId);
        s.m_btnLimit.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, m_rcLayout, this, s.m_nLimitId);
        s.m_btnOverload.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, m_rcLayout, this, s.m_nOverloadId);
        s.m_btnPeak.Create(L"", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, m_rcLayout, this, s.m_nPeakId);
        const BOOL connected = s.IsConnected() ? TRUE : FALSE;
        s.m_btnStandby.EnableWindow(connected);
        s.m_btnMute.EnableWindow(connected);
        s.m_btnFind.EnableWindow(connected);
        s.m_btnLimit.EnableWindow(FALSE);
        s.m_btnOverload.EnableWindow(FALSE);
        s.m_btnPeak.EnableWindow(FALSE);
    }
    if (m_nStripCount > 0)
    {
        m_btnAllStandby.Create(L"All Std", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, m_rcLayout, this,
                               ID_ALL_STANDBY);
        m_btnAllMute.Create(L"All Mut", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, m_rcLayout, this,
                            ID_ALL_MUTE);
    }
    SetWindowText(m_strTitle);
    LayOut();
    return 0;
}

BOOL COrmixFormControl::OnInitDialog()
{
    CControlPopup::OnInitDialog();
    ShowWindow(SW_HIDE);
    CenterWindow(m_pOwner);
    SetUpLayered(m_rcLayout.Width(), m_rcLayout.Height(), false, CONTROL_CORNER);
    SetUpCloseButton(m_rcLayout.right, m_rcLayout.bottom);
    SkinPlainButton(m_btnAllStandby, &m_fontButtons);
    SkinPlainButton(m_btnAllMute, &m_fontButtons);
    CenterWindow(m_pOwner);

    for (int i = 0; i < m_nStripCount; ++i)
    {
        DeviceControlStrip& s = *m_pStrips[i];
        s.m_cellName.SetFont(&m_fontButtons);
        s.m_cellName.SetValue(0, FALSE, FALSE);
        s.m_cellName.SetText(s.m_strAddress, DT_CENTER | DT_VCENTER, FALSE);
        ColourCell(s, FALSE);
        s.m_btnStandby.SetCheck(BST_UNCHECKED);
        SkinRocker(s.m_btnStandby);
        for (CxSkinButton* b : {&s.m_btnMute, &s.m_btnLimit, &s.m_btnOverload, &s.m_btnPeak})
        {
            b->SetCheck(BST_UNCHECKED);
            SkinSwitch(*b, false);
        }
        SkinPlainButton(s.m_btnFind, &m_fontButtons);
        s.m_btnFind.ShowWindow(SW_SHOW);
    }
    if (Agent() != NULL)
        PostMessage(UWM_UPDATE_UI_REFRESH, 0,
                    static_cast<LPARAM>((m_nChannel & 0xFF) | ((m_nDbIndex & 0xFF) << 8) | (0 << 16) |
                                        ((m_nStripCount & 0xFF) << 24)));
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);
    return TRUE;
}

void COrmixFormControl::ColourCell(DeviceControlStrip& s, BOOL redraw)
{
    if (s.m_cellName.GetSafeHwnd() == NULL)
        return;
    s.m_cellName.m_crText = s.IsConnected() ? CONNECTED_TEXT : RGB(255, 255, 255);
    s.m_cellName.SetState(4, redraw);
}

void COrmixFormControl::OnSize(UINT type, int cx, int cy)
{
    CControlPopup::OnSize(type, cx, cy);
    LayOut();
}

void COrmixFormControl::LayOut()
{
    const float w = static_cast<float>(m_rcLayout.Width());
    const float h = static_cast<float>(m_rcLayout.Height());
    const float x0 = w * START_X;
    const float y0 = h * START_Y;
    const CRect base(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + BUTTON_W),
                     static_cast<int>(y0 + BUTTON_H));
    const UINT flags = SWP_NOZORDER | SWP_SHOWWINDOW;
    for (int i = 0; i < m_nStripCount; ++i)
    {
        DeviceControlStrip& s = *m_pStrips[i];
        const int top = base.top + PITCH * i;
        if (s.m_cellName.GetSafeHwnd() != NULL)
            s.m_cellName.SetWindowPos(NULL, m_rcLayout.left + GAP, top, static_cast<int>(x0 - 2 * GAP), BUTTON_H, flags);
        for (int k = 0; k < 6; ++k)
        {
            CWnd* button = s.Control(k + 1);
            if (button != NULL && button->GetSafeHwnd() != NULL)
                button->SetWindowPos(NULL, base.left + (BUTTON_W + GAP) * k, top, BUTTON_W, BUTTON_H, flags);
        }
    }
    const int below = base.top + PITCH * m_nStripCount;
    if (m_btnAllStandby.GetSafeHwnd() != NULL)
        m_btnAllStandby.SetWindowPos(NULL, base.left, below, BUTTON_W, BUTTON_H, flags);
    if (m_btnAllMute.GetSafeHwnd() != NULL)
        m_btnAllMute.SetWindowPos(NULL, base.left + BUTTON_W + GAP, below, BUTTON_W, BUTTON_H, flags);
}

void COrmixFormControl::PaintSurface(Graphics& g, int W, int H)
{
    CControlPopup::PaintSurface(g, W, H);
    if (m_nStripCount == 0)
        return;
    static const LPCWSTR titles[6] = {L"Stand by", L"Mute", NULL, L"Limit", L"Overload", L"Peak"};
    const float w = static_cast<float>(m_rcLayout.Width());
    const float h = static_cast<float>(m_rcLayout.Height());
    for (int k = 0; k < 6; ++k)
    {
        if (titles[k] == NULL)
            continue;
        PaintLabel(g, titles[k], [&](const RectF& box) {
            return PointF(w * START_X + (BUTTON_W + GAP) * k + (BUTTON_W - box.Width) / 2, h * START_Y - box.Height);
        });
    }
}

void COrmixFormControl::OnCancel()
{
    PostCloseRequest(UWM_CONTROL_POPUP_CLOSED);
}

void COrmixFormControl::OnClick(UINT id)
{
    const LPARAM where = MAKELPARAM(m_nChannel, m_nDbIndex);
    if (id == ID_ALL_STANDBY || id == ID_ALL_MUTE)
    {
        SendMessage(UWM_VALUE_CHANGING, id, where);
        return;
    }
    DeviceControlStrip* s = StripOf(id);
    if (s == NULL)
        return;
    if (static_cast<int>(id) == s->m_nStandbyId || static_cast<int>(id) == s->m_nMuteId)
    {
        CxSkinButton& button = static_cast<int>(id) == s->m_nStandbyId ? s->m_btnStandby : s->m_btnMute;
        const BYTE on = button.GetCheck() == BST_CHECKED ? 1 : 0;
        button.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        button.UpdateWindow();
        (static_cast<int>(id) == s->m_nStandbyId ? m_byStandby : m_byMute) = on;
    }
    else if (static_cast<int>(id) != s->m_nFindId)
    {
        return;
    }
    SendMessage(UWM_VALUE_CHANGING, id, where);
    SendMessage(UWM_VALUE_CHANGED, id, where);
}

DeviceControlStrip* COrmixFormControl::TakeStrip(UINT id)
{
    DeviceControlStrip* s = StripOf(id);
    if (s != NULL)
        m_nChannel = s->m_nInputChannel;
    return s;
}

void COrmixFormControl::OnValueChanging(UINT id, LPARAM lParam)
{
    ::SwitchToThread();
    CDSPDeviceAgent* agent = Agent();
    if (agent == NULL)
        return;
    if (id == ID_ALL_STANDBY || id == ID_ALL_MUTE)
    {
        // The buttons are disabled while a loop runs; a command that arrives anyway is dropped.
        if (!m_bLoopRunning)
            RunAllLoop(id == ID_ALL_MUTE);
        return;
    }
    DeviceControlStrip* s = TakeStrip(id);
    if (s == NULL)
        return;
    const int d = HIWORD(lParam);
    const int n = static_cast<int>(id);
    if (n == s->m_nStandbyId || n == s->m_nMuteId)
    {
        CDSPDataBase* image = ImageOf(*s);
        if (image == NULL)
            return;
        const bool standby = n == s->m_nStandbyId;
        if (standby)
            image->SetStandby(m_nChannel, d, m_byStandby);
        else
            image->SetMute(m_nChannel, d, m_byMute);
        agent->SendValue(s->m_nInstance, standby ? BLOCK_STANDBY : BLOCK_MUTE, m_nChannel, d, 0, 1);
    }
    else if (n == s->m_nFindId)
    {
        CDevicePacket packet;
        packet.FillPacketHeader(FamilyOf(*s), 'W', CODE_FIND, 0, 0, 0);
        agent->SendPacket(s->m_nInstance, packet);
    }
}

void COrmixFormControl::OnValueChanged(UINT id, LPARAM lParam)
{
    PumpMessages(250);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = Agent();
    if (agent == NULL || id == ID_ALL_STANDBY || id == ID_ALL_MUTE)
        return;
    DeviceControlStrip* s = TakeStrip(id);
    if (s == NULL)
        return;
    const int d = HIWORD(lParam);
    const int n = static_cast<int>(id);
    if (n == s->m_nStandbyId || n == s->m_nMuteId)
    {
        // The store completes the write already sent, also when the popup is closing meanwhile.
        CDevicePacket packet;
        packet.FillPacketHeader(FamilyOf(*s), 'S', n == s->m_nStandbyId ? BLOCK_STANDBY : BLOCK_MUTE, d,
                                static_cast<BYTE>(m_nChannel), 0);
        agent->SendPacket(s->m_nInstance, packet);
    }
    else if (n == s->m_nFindId)
    {
        const int page = GetMainWindowViews()->GetMenuPage();
        if (page == 0 || page == 17 || page == 24)
            SelectOnMainDeviceList(s->m_nInstance, m_nChannel, d);
    }
}

void COrmixFormControl::EnableLoopControls(BOOL enable)
{
    for (CxSkinButton* b : {&m_btnAllStandby, &m_btnAllMute, &m_btnClose})
        if (b->GetSafeHwnd() != NULL)
            b->EnableWindow(enable);
}

void COrmixFormControl::RunAllLoop(bool mute)
{
    BOOL& all = mute ? m_bAllMute : m_bAllStandby;
    all = !all;
    const BYTE flag = all ? 1 : 0;
    const UINT block = mute ? BLOCK_MUTE : BLOCK_STANDBY;
    m_bLoopRunning = true;
    EnableLoopControls(FALSE);
    for (int i = 0; i < m_nStripCount && !IsClosing(); ++i)
    {
        DeviceControlStrip* s = m_pStrips[i];
        CDSPDataBase* image = s != NULL ? ImageOf(*s) : NULL;
        CDSPDeviceAgent* agent = Agent();
        if (agent == NULL)
            break;
        if (image == NULL || !s->IsConnected())
            continue;
        m_nChannel = s->m_nInputChannel;
        CxSkinButton& button = mute ? s->m_btnMute : s->m_btnStandby;
        if (mute)
        {
            image->SetMute(m_nChannel, 0, flag);
            m_byMute = flag;
        }
        else
        {
            image->SetStandby(m_nChannel, 0, flag);
            m_byStandby = flag;
        }
        if (button.GetSafeHwnd() != NULL)
        {
            button.SetCheck(flag ? BST_CHECKED : BST_UNCHECKED);
            button.UpdateWindow();
        }
        const std::string family = FamilyOf(*s);
        CDevicePacket write;
        write.FillPacketHeader(family, 'W', block, 0, static_cast<BYTE>(m_nChannel), 0);
        write.FillPacketValue('W', block, 0, m_nChannel, 0, image);
        write.m_nSendClass = 6;
        agent->SendPacket(s->m_nInstance, write);
        PaceAllLoop(*s, mute);
        agent = Agent();
        if (agent == NULL)
            break;
        // The store belongs to the write just sent: it goes out even when the popup is closing.
        CDevicePacket store;
        store.FillPacketHeader(family, 'S', block, 0, static_cast<BYTE>(m_nChannel), 0);
        store.m_nSendClass = 6;
        agent->SendPacket(s->m_nInstance, store);
        if (IsClosing())
            break;
        PaceAllLoop(*s, mute);
    }
    m_bLoopRunning = false;
    EnableLoopControls(TRUE);
}

void COrmixFormControl::PaceAllLoop(const DeviceControlStrip& strip, bool mute)
{
    if (!mute)
    {
        PumpMessages(1000);
        return;
    }
    CDSPDeviceAgent* agent = Agent();
    const int connection = agent != NULL ? PumpConnection(agent->FindDeviceInstance(strip.m_nInstance)) : 0;
    WaitOrPump(connection, TRUE, 80);
}

void COrmixFormControl::OnRefresh(WPARAM, LPARAM lParam)
{
    if (Agent() == NULL)
        return;
    const int first = static_cast<int>((lParam >> 16) & 0xFF);
    int end = static_cast<int>((static_cast<DWORD>(lParam) >> 24) & 0xFF);
    // A range beyond the strips the popup has stops at its last strip.
    if (end > m_nStripCount)
        end = m_nStripCount;
    for (int i = first; i < end; ++i)
        if (m_pStrips[i] != NULL)
            RefreshStrip(*m_pStrips[i]);
}

void COrmixFormControl::RefreshStrip(DeviceControlStrip& s)
{
    CDSPDataBase* image = ImageOf(s);
    if (!s.IsConnected() || image == NULL)
        return;
    m_nChannel = s.m_nInputChannel;
    image->GetStandby(m_nChannel, m_nDbIndex, m_byStandby);
    image->GetMute(m_nChannel, m_nDbIndex, m_byMute);
    image->GetStatusEx(m_nChannel, m_nDbIndex, m_byStatus);
    if (s.m_btnStandby.GetSafeHwnd() != NULL)
        s.m_btnStandby.SetCheck(m_byStandby ? BST_CHECKED : BST_UNCHECKED);
    if (s.m_btnMute.GetSafeHwnd() != NULL)
        s.m_btnMute.SetCheck(m_byMute ? BST_CHECKED : BST_UNCHECKED);
    SetLamp(s.m_btnLimit, LOBYTE(m_byStatus.Status));
    SetLamp(s.m_btnOverload, HIBYTE(m_byStatus.Status));
    SetLamp(s.m_btnPeak, m_byStatus.Extra);
}

void COrmixFormControl::OnDeviceData(WPARAM wParam, LPARAM lParam)
{
    if (Agent() == NULL)
        return;
    const BYTE code = static_cast<BYTE>(lParam & 0xFF);
    const BYTE index = static_cast<BYTE>((static_cast<DWORD>(lParam) >> 24) & 0xFF);
    if (code != BLOCK_STANDBY_EX && !(code == CODE_PAGE && index == 6))
        return;
    for (int i = 0; i < m_nStripCount; ++i)
        if (m_pStrips[i] != NULL && m_pStrips[i]->m_nInstance == static_cast<int>(wParam))
            RefreshStrip(*m_pStrips[i]);
}

BOOL COrmixFormControl::OnDeviceDetected(LPARAM lParam)
{
    const int instance = HIWORD(lParam);
    CDSPDeviceAgent* agent = Agent();
    for (int i = 0; i < m_nStripCount; ++i)
    {
        DeviceControlStrip* s = m_pStrips[i];
        if (s == NULL || s->m_nInstance != instance)
            continue;
        if (agent == NULL)
            return TRUE;
        m_nChannel = s->m_nInputChannel;
        CPropertyIp udp;
        agent->FindDeviceInstance(instance).GetUdp(udp);
        if (udp.Connection == s->m_udp.Connection)
            return TRUE;
        s->m_udp = udp;
        // The switches follow the connection both ways.
        const BOOL connected = s->IsConnected() ? TRUE : FALSE;
        for (CxSkinButton* b : {&s->m_btnStandby, &s->m_btnMute, &s->m_btnFind})
            if (b->GetSafeHwnd() != NULL)
                b->EnableWindow(connected);
        PostMessage(UWM_UPDATE_UI_REFRESH, 0,
                    static_cast<LPARAM>((m_nChannel & 0xFF) | ((m_nDbIndex & 0xFF) << 8) | ((i & 0xFF) << 16) |
                                        (((i + 1) & 0xFF) << 24)));
        ColourCell(*s, TRUE);
        return TRUE;
    }
    return FALSE;
}
