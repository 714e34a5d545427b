#include "UIValueCanvas.h"

#include <cmath>
#include <limits>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "ModelRules.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"

namespace UXK {

namespace {
const UINT kSendClassLatest = 1;
const UINT kSendClassGroup = 6;
const DWORD kCommitSettleMs = 250;
const DWORD kStoreDelayMs = 100;
const DWORD kGroupStoreDelayMs = 80;
} // namespace

CUIValueCanvas::CUIValueCanvas(const ValueBlock& block)
    : m_block(block),
      m_value(0),
      m_lastSent(std::numeric_limits<float>::quiet_NaN()),
      m_busy(false),
      m_pendingCommit(false),
      m_pendingChange(false),
      m_pendingIndex(0),
      m_compareSingle(true),
      m_resetBeforeStore(false),
      m_reportsToParent(false)
{
}

CUIObjectChartSeroMeter* CUIValueCanvas::ValueChart() const
{
    return static_cast<CUIObjectChartSeroMeter*>(m_chart);
}

bool CUIValueCanvas::Alive() const
{
    return m_hWnd != NULL && ::IsWindow(m_hWnd) && m_chart != NULL;
}

CDSPDataBase* CUIValueCanvas::ImageOf(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device)
{
    // A copy's link is used only while the device manager still holds that
    // data manager: a device removed meanwhile is not written through it.
    if (device.DataManager == NULL || agent == NULL || device.Instance < 0
        || agent->GetDataManager(device.Instance) != device.DataManager)
        return NULL;
    return device.DataManager->GetDSPDataBase();
}

std::vector<GroupMember> CUIValueCanvas::SnapshotMembers() const
{
    std::vector<GroupMember> members;
    members.reserve(m_members.size());
    for (CUIObjectButtonDevice* tile : m_members) {
        if (tile == NULL)
            continue;
        GroupMember member;
        int dbIndex = 0;
        tile->GetDeviceInstance(member.device, member.channel, dbIndex);
        member.side = 0;
        SplitChannel(member.device.DeviceName, member.channel, member.side);
        members.push_back(member);
    }
    return members;
}

bool CUIValueCanvas::WriteMembers(CDSPDeviceAgent* agent, const std::vector<GroupMember>& members, int k,
                                  int& lastInstance)
{
    for (const GroupMember& m : members) {
        const int side = MemberSide(m);
        if (SkipsSide(side))
            continue;
        CDSPDataBase* image = ImageOf(agent, m.device);
        if (image == NULL)
            continue;
        (image->*m_block.set)(static_cast<UINT>(m.channel), static_cast<UINT>(m_block.inputAddressed ? k : side),
                              m_value);
        agent->SendValueTo(m.device, image, m_block.block, m.channel, m_block.inputAddressed ? 0 : side,
                           IndexFor(k), kSendClassGroup, lastInstance);
        // A pump ran between members: the canvas may be gone.
        if (!Alive())
            return false;
    }
    return true;
}

void CUIValueCanvas::OnValueChanging(int k)
{
    if (m_chart != NULL)
        m_value = ValueChart()->GetValue();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (IsGroupSelected()) {
        if (m_value == m_lastSent)
            return;
        m_lastSent = m_value;
        int lastInstance = -1;
        WriteMembers(agent, SnapshotMembers(), k, lastInstance);
        return;
    }
    if (SkipsSide(k))
        return;
    CDSPDataBase* image = ImageOf(agent, m_device);
    if (image != NULL)
        (image->*m_block.set)(static_cast<UINT>(m_channel), static_cast<UINT>(k), m_value);
    if (m_compareSingle && m_value == m_lastSent)
        return;
    m_lastSent = m_value;
    agent->SendValue(m_device.Instance, m_block.block, m_channel, DbIndexFor(k), IndexFor(k), kSendClassLatest);
}

void CUIValueCanvas::OnValueChanged(int k)
{
    if (m_chart != NULL)
        m_value = ValueChart()->GetValue();
    // The commit goes to the device, channel and members the edit was written
    // to, even when a refresh during the settling pump shows another device.
    const CDeviceInstanceEx device = m_device;
    const int channel = m_channel;
    const bool group = IsGroupSelected() != FALSE;
    const std::vector<GroupMember> members = group ? SnapshotMembers() : std::vector<GroupMember>();
    // Changes that come during the pump wait for this commit (RunChange): the value stays.
    const float value = m_value;
    PumpMessages(kCommitSettleMs);
    ::SwitchToThread();
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL || !Alive())
        return;
    if (group) {
        int lastInstance = -1;
        if (!WriteMembers(agent, members, k, lastInstance))
            return;
        ::SwitchToThread();
        WaitOrPump(4, FALSE, kGroupStoreDelayMs);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        if (m_resetBeforeStore)
            lastInstance = -1;
        // Every member is stored, also one without a data manager.
        for (const GroupMember& m : members) {
            const int side = MemberSide(m);
            if (SkipsSide(side))
                continue;
            agent->SendStoreTo(m.device, m_block.block, m.channel, m_block.inputAddressed ? 0 : side,
                               IndexFor(k), kSendClassGroup, lastInstance);
            if (!Alive())
                return;
        }
        return;
    }
    if (SkipsSide(k))
        return;
    CDSPDataBase* image = ImageOf(agent, device);
    if (image == NULL)
        return;
    (image->*m_block.set)(static_cast<UINT>(channel), static_cast<UINT>(k), value);
    CDevicePacket write;
    write.FillPacketHeader(device.DeviceName, PACKET_WRITE, m_block.block, DbIndexFor(k),
                           static_cast<BYTE>(channel), static_cast<BYTE>(IndexFor(k)));
    write.FillPacketValue(PACKET_WRITE, m_block.block, DbIndexFor(k), channel, IndexFor(k), image);
    agent->SendPacket(device.Instance, write);
    ::SwitchToThread();
    // The device takes the store only after the write: no messages run here.
    const ULONGLONG start = ::GetTickCount64();
    while (::GetTickCount64() < start + kStoreDelayMs)
        ::Sleep(1);
    CDevicePacket store;
    store.FillPacketHeader(device.DeviceName, PACKET_STORE, m_block.block, DbIndexFor(k),
                           static_cast<BYTE>(channel), static_cast<BYTE>(IndexFor(k)));
    agent->SendPacket(device.Instance, store);
}

void CUIValueCanvas::RunChange(bool commit, int k)
{
    if (m_busy) {
        // Runs after the one in progress, with the chart's value then.
        if (commit)
            m_pendingCommit = true;
        else
            m_pendingChange = true;
        m_pendingIndex = k;
        return;
    }
    m_busy = true;
    for (;;) {
        if (commit)
            OnValueChanged(k);
        else
            OnValueChanging(k);
        if (!Alive())
            break;
        if (m_reportsToParent && GetParent() != NULL)
            GetParent()->PostMessage(UWM_VALUE_CHANGING, static_cast<WPARAM>(GetDlgCtrlID()),
                                     MAKELPARAM(m_channel, k));
        if (m_pendingCommit) {
            commit = true;
        } else if (m_pendingChange) {
            commit = false;
        } else {
            break;
        }
        m_pendingCommit = m_pendingChange = false;
        k = m_pendingIndex;
    }
    m_pendingCommit = m_pendingChange = false;
    m_busy = false;
}

void CUIValueCanvas::Reload(const CDeviceInstanceEx& device)
{
    CDSPDataBase* image = ImageOf(GetDeviceAgent(), device);
    if (device.Instance == -1 || image == NULL || m_chart == NULL)
        return;
    float value = ValueChart()->GetStoredValue();
    (image->*m_block.get)(static_cast<UINT>(m_channel), static_cast<UINT>(m_side), value);
    // What the device holds, also beyond the fader's scale.
    ValueChart()->ShowHeldValue(value);
    // What the device now holds is what a next change compares against.
    m_lastSent = std::numeric_limits<float>::quiet_NaN();
}

void CUIValueCanvas::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    m_channel = LOWORD(lParam);
    m_side = HIWORD(lParam);
    m_lastSent = std::numeric_limits<float>::quiet_NaN();
    if (m_chart != NULL)
        m_chart->SetIndex(m_side);
    if (GetDeviceAgent() == NULL)
        return;
    m_device = FindDevice(static_cast<int>(wParam));
    Reload(m_device);
    if (m_reportsToParent)
        Invalidate(TRUE);
}

void CUIValueCanvas::OnDeviceData(WPARAM wParam, LPARAM lParam)
{
    // Only a page of the device shown: another device's reply must not take the canvas over.
    if (GetDeviceAgent() == NULL || !IsPageReload(wParam, lParam) || static_cast<int>(wParam) != m_device.Instance)
        return;
    m_device = FindDevice(static_cast<int>(wParam));
    Reload(m_device);
}

BOOL CUIValueCanvas::OnMenuCommand(MSG* pMsg)
{
    if (m_reportsToParent)
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CUIValueCanvas::OnCloseMessage()
{
    if (!m_reportsToParent)
        return FALSE;
    DestroyWindow();
    return TRUE;
}

BOOL CUIValueCanvas::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->hwnd != m_hWnd)
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    switch (pMsg->message) {
    case UWM_VALUE_CHANGING:
        RunChange(false, static_cast<int>(pMsg->wParam));
        return m_reportsToParent ? TRUE : CWnd::PreTranslateMessage(pMsg);
    case UWM_VALUE_CHANGED:
        RunChange(true, static_cast<int>(pMsg->wParam));
        return TRUE;
    case UWM_UPDATE_UI_REFRESH:
        OnRefresh(pMsg->wParam, pMsg->lParam);
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_DEVICE_DATA:
        OnDeviceData(pMsg->wParam, pMsg->lParam);
        return CWnd::PreTranslateMessage(pMsg);
    case UWM_MENU_COMMAND:
        return OnMenuCommand(pMsg);
    default:
        return CUIBlockCanvas::PreTranslateMessage(pMsg);
    }
}

} // namespace UXK
