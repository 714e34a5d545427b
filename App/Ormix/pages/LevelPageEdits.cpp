#include "LevelPage.h"

#include <cmath>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePacket.h"
#include "MainWindowViews.h"
#include "ModelRules.h"
#include "ViewMessages.h"

// The level pages' edits: the two steps of a switch or delay edit, for one
// device or the members of the selected group, and the mute commands.

int CLevelPage::MemberIndex(const UXK::GroupMember& member, UINT block, int index) const
{
    return block == BLOCK_MUTE || block == BLOCK_DELAY ? GetLevelImageSide(member.device.DeviceName, m_side) : index;
}

bool CLevelPage::WriteMembers(CDSPDeviceAgent* agent, const std::vector<UXK::GroupMember>& members, UINT block,
                              int index, const std::function<void(CDSPDataBase*, int, int)>& write)
{
    int last = -1;
    for (const UXK::GroupMember& m : members)
    {
        CDSPDataBase* image = ImageOf(agent, m.device);
        if (image == NULL)
            continue;
        const int at = MemberIndex(m, block, index);
        write(image, m.channel, at);
        agent->SendValueTo(m.device, image, block, m.channel, at, 0, 6, last);
        // A pump ran between members: the page may be gone.
        if (!Alive())
            return false;
    }
    return true;
}

std::function<void(CDSPDataBase*, int, int)> CLevelPage::WriteDelay() const
{
    const DelayParam delay = m_delay;
    return [delay](CDSPDataBase* image, int channel, int side) {
        image->SetDelay(static_cast<UINT>(channel), static_cast<UINT>(side), delay);
    };
}

UINT CLevelPage::EditKey(UINT id) { return id == ID_DELAY_CELL ? ID_DELAY : id; }

void CLevelPage::RunSwitchEdit(UINT id, int index)
{
    const LPARAM where = MAKELPARAM(LOWORD(m_nChannel), index);
    SendMessage(UWM_VALUE_CHANGING, id, where);
    if (Alive())
        SendMessage(UWM_VALUE_CHANGED, id, where);
}

void CLevelPage::OnCommand(UINT id)
{
    if (id == m_muteId && m_cellMute.GetSafeHwnd() != NULL)
    {
        SetMuteCaption(LevelSide(), m_cellMute.GetSwitch() ? 0 : 1);
        RunSwitchEdit(id, LevelSide());
    }
    else if (id == ID_DELAY_CELL && HasDelayColumn())
    {
        SetDelayBypassCaption(!m_cellDelay.GetSwitch());
        PostMessage(UWM_VALUE_CHANGED, id, MAKELPARAM(LOWORD(m_nChannel), LevelSide()));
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
    // The value the cell shows, at the side the device (or member) keeps it on.
    if (id == m_muteId && index >= 0 && index < 2)
        image->SetMute(static_cast<UINT>(channel), static_cast<UINT>(index), m_mute[LevelSide()]);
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
    t.delay = m_delay;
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
    if (IsDelayControl(id))
    {
        // The canvas names the side it was refreshed with: a report from before
        // the page showed another family's side is stale.
        const int d = index;
        if (d != LevelSide() || !HasDelayColumn())
            return;
        m_delay = DelayFromColumn();
        EditTarget t = Capture(m_nChannel, d);
        if (!t.group)
        {
            if (t.device.Instance == -1)
                return;
            if (CDSPDataBase* image = ImageOf(agent, t.device))
                image->SetDelay(static_cast<UINT>(t.channel), static_cast<UINT>(d), m_delay);
            agent->SendValue(t.device.Instance, BLOCK_DELAY, t.channel, d, 0, 3);
        }
        else
        {
            if (!WriteMembers(agent, t.members, BLOCK_DELAY, d, WriteDelay()))
                return;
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
        if (!WriteMembers(agent, t.members, block, index,
                          [&](CDSPDataBase* image, int channel, int at) { WriteSwitch(image, id, channel, at); }))
            return;
    }
    m_edits[EditKey(id)] = t;
}

void CLevelPage::OnValueChanged(UINT id, LPARAM lParam)
{
    const bool delay = IsDelayControl(id);
    const UINT block = delay ? BLOCK_DELAY : SwitchBlock(id);
    if (block == 0 || (delay && (HIWORD(lParam) != LevelSide() || !HasDelayColumn())))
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
        agent->SendStoreTo(m.device, block, m.channel, MemberIndex(m, block, t.index), 0, 6, last);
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
    m_delay = same ? DelayFromColumn() : t.delay;
    if (!t.group)
    {
        CDSPDataBase* image = ImageOf(agent, t.device);
        if (image == NULL)
            return;
        image->SetDelay(static_cast<UINT>(t.channel), static_cast<UINT>(d), m_delay);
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
        if (!WriteMembers(agent, t.members, BLOCK_DELAY, d, WriteDelay()))
            return;
        ::SwitchToThread();
        WaitOrPump(4, FALSE, 80);
        if (!Alive() || GetDeviceAgent() != agent)
            return;
        int last = -1;
        for (const UXK::GroupMember& m : t.members)
        {
            agent->SendStoreTo(m.device, BLOCK_DELAY, m.channel, MemberIndex(m, BLOCK_DELAY, d), 0, 6, last);
            if (!Alive())
                return;
        }
    }
    if (m_canvasDelay.GetSafeHwnd() != NULL)
        m_canvasDelay.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_device.Instance),
                                  MAKELPARAM(LOWORD(m_nChannel), LevelSide()));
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
        ShowWaitWindowFor(3000);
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
                SetMuteCaption(LevelSide(), flag);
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
            SetMuteCaption(LevelSide(), flag);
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
