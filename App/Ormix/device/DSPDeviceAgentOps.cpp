// The device manager's operations that the views, detection, the watcher and
// the reply handling call: look-ups, sending, groups, tiles, identities and
// the USB port bookkeeping.
#include "DSPDeviceAgent.h"

#include <rpc.h>

#include <algorithm>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceHandler.h"
#include "DeviceMessages.h"
#include "DeviceViewHooks.h"
#include "DottedQuad.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "PacketMatch.h"

namespace
{
typedef CLockMgr<CCSWrapper> CLock;

// Port names are plain ASCII ("COM3"): widened character by character.
CString WidenPortName(const std::string& name)
{
    CString wide;
    for (unsigned char c : name)
        wide += static_cast<wchar_t>(c);
    return wide;
}

std::string MemberText(const Json::Value& object, const char* member)
{
    if (!object.isObject())
        return std::string();
    const Json::Value& value = object[member];
    return value.isString() ? value.asString() : std::string();
}

// The first "DeviceElement" object whose "DeviceName" is that name.
const Json::Value* FindElementObject(const Json::Value& elements, const std::string& name)
{
    if (!elements.isObject())
        return NULL;
    const Json::Value& list = elements["DeviceElement"];
    if (!list.isArray())
        return NULL;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i)
    {
        const std::string text = MemberText(list[i], "DeviceName");
        if (!text.empty() && text == name)
            return &list[i];
    }
    return NULL;
}

std::string Wide2Narrow(const CString& text)
{
    const UINT codePage = CP_THREAD_ACP;
    const int needed = ::WideCharToMultiByte(codePage, 0, text, -1, NULL, 0, NULL, NULL);
    if (needed <= 0)
        return std::string();
    std::string out(static_cast<size_t>(needed), '\0');
    ::WideCharToMultiByte(codePage, 0, text, -1, &out[0], needed, NULL, NULL);
    out.resize(static_cast<size_t>(needed - 1));
    return out;
}
}  // namespace

// ---------------------------------------------------------------------------
// Look-ups

Json::Value CDSPDeviceAgent::GetDeviceElement(std::string name)
{
    if (m_elements.empty())
        return m_elements;
    const Json::Value* found = FindElementObject(m_elements, name);
    return found != NULL ? *found : Json::Value();
}

Json::Value CDSPDeviceAgent::GetDeviceElementCount(std::string name)
{
    if (m_elements.empty())
        return m_elements;
    const Json::Value* found = FindElementObject(m_elements, name);
    if (found == NULL || !found->isMember("Count"))
        return Json::Value();
    return (*found)["Count"];
}

std::vector<CDeviceGroupEx>* CDSPDeviceAgent::GetDeviceGroups(std::vector<CDeviceGroupEx>& out)
{
    out = m_groups;
    return &out;
}

int CDSPDeviceAgent::GetUsbDeviceIndex(int port)
{
    CLock lock(m_csLists, TRUE);
    if (m_usbPorts.empty() || port == 0)
        return -1;
    auto it = m_usbPorts.find(port);
    if (it == m_usbPorts.end())
        return -1;
    return static_cast<int>(std::distance(m_usbPorts.begin(), it));
}

CDeviceInstanceEx CDSPDeviceAgent::FindInstanceByUuid(GUID uuid)
{
    {
        CLock lock(m_csLists, TRUE);
        for (const CDeviceInstanceEx& instance : m_instances)
        {
            if (::IsEqualGUID(instance.Uuid, uuid))
                return instance;
        }
    }
    CDeviceInstanceEx none;
    none.Instance = -1;
    return none;
}

CDeviceInstanceEx CDSPDeviceAgent::FindUnidentifiedInstance(const char* name)
{
    if (name != NULL)
    {
        CLock lock(m_csLists, TRUE);
        for (const CDeviceInstanceEx& instance : m_instances)
        {
            if (instance.DeviceName == name && ::IsEqualGUID(instance.Uuid, GUID_NULL))
                return instance;
        }
    }
    CDeviceInstanceEx none;
    none.Instance = -1;
    return none;
}

Json::Value CDSPDeviceAgent::FindDeviceListEntry(std::string name)
{
    const std::vector<CDeviceContextEx> contexts = m_contexts;
    for (const CDeviceContextEx& context : contexts)
    {
        const Json::Value& list = context.DeviceList;
        if (!list.isArray())
            continue;
        for (Json::ArrayIndex i = 0; i < list.size(); ++i)
        {
            if (list[i].isObject() && MemberText(list[i], "DeviceName") == name)
                return list[i];
        }
    }
    return Json::Value();
}

// ---------------------------------------------------------------------------
// Sending

BOOL CDSPDeviceAgent::SendPacket(int number, const CDevicePacket& packet)
{
    CLock sendLock(g_csDeviceSend, TRUE);
    if (number == -1)
        return FALSE;

    CDevicePacket copy(packet);
    copy.m_nTransport = static_cast<UINT>(GetTransportKind(number));
    const CDeviceInstanceEx instance = FindDeviceInstance(number);

    // A USB-attached device speaks over the UDP socket: it is addressed by
    // its UDP settings, as no worker writes frames of the USB kind.
    if (copy.m_nTransport == TRANSPORT_USB)
    {
        if (!ParseDottedQuad(instance.Udp.Address))
            return FALSE;
        copy.m_nTransport = TRANSPORT_UDP;
        copy.m_nUsbDeviceIndex = static_cast<UINT>(instance.Usb.DeviceIndex);
    }

    CDeviceHandler* handler = copy.m_nTransport == TRANSPORT_SERIAL ? FindHandler(instance.Serial.PortName)
                                                                    : FindHandler("USB");
    if (handler == NULL)
        return FALSE;

    switch (copy.m_nTransport)
    {
    case TRANSPORT_UDP:
        copy.SetAddress(instance.Udp.Address, static_cast<USHORT>(instance.Udp.Port));
        break;
    case TRANSPORT_SERIAL:
        copy.SetPortName(WidenPortName(instance.Serial.PortName));
        break;
    default:
        break;
    }

    if (IsGroupSelected() && copy.m_frame[2] == PACKET_WRITE)
        PushSendCoalesced(copy);
    else
        PushSend(copy);
    return TRUE;
}

BOOL CDSPDeviceAgent::SendRawPacket(const CDevicePacket& packet)
{
    CLock sendLock(g_csDeviceSend, TRUE);
    CDevicePacket copy(packet);
    CDeviceHandler* handler = NULL;
    if (copy.m_nTransport == TRANSPORT_SERIAL)
    {
        std::string port;
        copy.GetPortNameA(port);
        handler = FindHandler(port);
    }
    else
    {
        handler = FindHandler("USB");
    }
    if (handler == NULL)
        return FALSE;

    if (copy.m_nTransport == TRANSPORT_UDP)
    {
        const std::string address = GetPacketAddressText(copy);
        UINT port = CPropertyIp().Port;
        {
            CLock lock(m_csLists, TRUE);
            for (const CDeviceInstanceEx& instance : m_instances)
            {
                if (instance.Udp.Address == address)
                {
                    port = instance.Udp.Port;
                    break;
                }
            }
        }
        copy.SetPort(static_cast<USHORT>(port));
    }
    copy.m_nSendClass = 0;
    PushSend(copy);
    return TRUE;
}

void CDSPDeviceAgent::SendValue(int number, UINT blockCode, int channel, int dbIndex, int index, UINT sendClass)
{
    const CDeviceInstanceEx instance = FindDeviceInstance(number);
    CDevicePacket packet;
    packet.FillPacketHeader(instance.DeviceName, PACKET_WRITE, blockCode, dbIndex, static_cast<BYTE>(channel),
                            static_cast<BYTE>(index));
    if (instance.DataManager == NULL)
        return;

    packet.m_nTransport = static_cast<UINT>(GetTransportKind(number));
    if (packet.m_nTransport == TRANSPORT_SERIAL)
        packet.SetPortName(WidenPortName(instance.Serial.PortName));
    // A USB-attached device is reached over UDP.
    if (packet.m_nTransport == TRANSPORT_USB)
        packet.m_nTransport = TRANSPORT_UDP;
    packet.FillPacketValue(PACKET_WRITE, blockCode, dbIndex, channel, index, instance.DataManager->GetDSPDataBase());
    packet.SetAddress(instance.Udp.Address, static_cast<USHORT>(instance.Udp.Port));
    packet.m_nUsbDeviceIndex = static_cast<UINT>(instance.Usb.DeviceIndex);
    packet.m_nSendClass = sendClass;

    // The newest value of this parameter wins; what else is queued (other
    // devices, other parameters, stores) still goes out.
    PushSendNewest(packet);
}

void CDSPDeviceAgent::SendValueTo(const CDeviceInstanceEx& device, CDSPDataBase* image, UINT blockCode, int channel,
                                  int dbIndex, int index, UINT sendClass, int& lastInstance)
{
    CDevicePacket packet;
    packet.FillPacketHeader(device.DeviceName, PACKET_WRITE, blockCode, dbIndex, static_cast<BYTE>(channel),
                            static_cast<BYTE>(index));
    packet.m_nSendClass = sendClass;
    packet.FillPacketValue(PACKET_WRITE, blockCode, dbIndex, channel, index, image);
    PaceRepeatedDevice(device.ConnectionState, device.Instance, lastInstance);
    SendPacket(device.Instance, packet);
}

void CDSPDeviceAgent::SendStoreTo(const CDeviceInstanceEx& device, UINT blockCode, int channel, int dbIndex,
                                  int index, UINT sendClass, int& lastInstance)
{
    CDevicePacket packet;
    packet.FillPacketHeader(device.DeviceName, PACKET_STORE, blockCode, dbIndex, static_cast<BYTE>(channel),
                            static_cast<BYTE>(index));
    packet.m_nSendClass = sendClass;
    PaceRepeatedDevice(device.ConnectionState, device.Instance, lastInstance);
    SendPacket(device.Instance, packet);
}

void CDSPDeviceAgent::SendProcessNotReading(int number, char letter, BYTE code, BYTE channel, BYTE index,
                                            const CDevicePacket& packet)
{
    if (GetTransportKind(number) == TRANSPORT_NONE)
        return;
    const CDeviceInstanceEx instance = FindDeviceInstance(number);

    ::InterlockedExchange(&m_bNotReading, 0);
    CLoggable::AddLogLine(6, 0, L"CDSPDeviceAgent::SendProcessNotReading() Send Packet (Not Reading) Start!!");
    SendPacket(number, packet);
    WaitOrPump(instance.ConnectionState, FALSE, 80);

    if (letter == PACKET_WRITE)
    {
        ::InterlockedExchange(&m_bNotReading, 1);
        CDevicePacket store;
        store.m_nSendClass = 6;
        // The code is the request's byte 3 as it went out: it passes as it is.
        store.FillPacketHeader(instance.DeviceName, PACKET_STORE, code, 0, channel, index);
        SendPacket(number, store);
        WaitOrPump(instance.ConnectionState, FALSE, 80);
    }
    CLoggable::AddLogLine(6, 0, L"CDSPDeviceAgent::SendProcessNotReading() Send Packet (Not Reading) End!!");
}

void CDSPDeviceAgent::SendMeterEnable(const CDeviceInstanceEx& device, int channel, int dbIndex, CDSPDataBase* image)
{
    CDevicePacket packet;
    packet.FillPacketHeader(device.DeviceName, PACKET_WRITE, BLOCK_METER_ENABLE, dbIndex, static_cast<BYTE>(channel),
                            0);
    packet.FillPacketValue(PACKET_WRITE, BLOCK_METER_ENABLE, dbIndex, channel, 0, image);
    SendPacket(device.Instance, packet);
}

void CDSPDeviceAgent::SendFind(const CDeviceInstanceEx& device)
{
    CDevicePacket packet;
    packet.FillPacketHeader(device.DeviceName, PACKET_WRITE, CODE_FIND, 0, 0, 0);
    SendPacket(device.Instance, packet);
}

void CDSPDeviceAgent::ResetDeviceUuid(const CDeviceInstanceEx& device)
{
    CDevicePacket packet;
    packet.FillPacketHeader(device.DeviceName, PACKET_WRITE, CODE_USER_DATA, 0, 0, 16);
    std::fill(packet.m_frame + DEVICE_VALUE_OFFSET, packet.m_frame + DEVICE_VALUE_OFFSET + 16, BYTE(0));
    packet.m_frame[6] = REQUEST_TAG_PARAMETER;
    SendPacket(device.Instance, packet);
    SetInstanceUuid(device.Instance, GUID_NULL);
}

void CDSPDeviceAgent::SetInstanceUuid(int number, GUID uuid)
{
    if (number < 0)
        return;
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
        {
            instance.SetUuid(uuid);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Groups and tiles (UI thread)

void CDSPDeviceAgent::AddGroup(std::string name, std::string alias,
                               const std::vector<UXK::CUIObjectButtonDevice*>& tiles)
{
    std::string runUuid;
    std::string runAddress;
    std::vector<int> runChannels;
    BOOL inRun = FALSE;

    auto finishRun = [&]() {
        if (!inRun || runChannels.empty())
            return;
        CDeviceGroupEx record;
        record.GroupName = name;
        record.GroupAlias = alias;
        record.GroupMember.Uuid = runUuid;
        record.GroupMember.UdpIP = runAddress;
        const int count = std::min<int>(static_cast<int>(runChannels.size()), CPropertyGroup::MAX_CHANNELS);
        if (static_cast<int>(runChannels.size()) > count)
            CLoggable::AddLogLine(4, 0, L"CDSPDeviceAgent::AddGroup() - a member holds at most %d channels; %d left out",
                                  count, static_cast<int>(runChannels.size()) - count);
        record.GroupMember.CCount = count;
        for (int i = 0; i < count; ++i)
            record.GroupMember.Channels[static_cast<size_t>(i)] = runChannels[static_cast<size_t>(i)];
        m_groups.push_back(record);
    };

    for (UXK::CUIObjectButtonDevice* tile : tiles)
    {
        if (tile == NULL)
            continue;
        CDeviceInstanceEx device;
        int channel = 0;
        int kind = 0;
        GetTileDeviceInstance(tile, device, channel, kind);
        const std::string uuid = device.GetUuidString();
        if (!inRun || uuid != runUuid)
        {
            finishRun();
            inRun = TRUE;
            runUuid = uuid;
            runAddress = device.Udp.Address;
            runChannels.clear();
        }
        runChannels.push_back(channel);
    }
    finishRun();
    std::stable_sort(m_groups.begin(), m_groups.end(), DeviceGroupLess);
}

BOOL CDSPDeviceAgent::RemoveGroupMember(std::string name, std::string memberUuid, int channel)
{
    if (m_groups.empty())
        return FALSE;
    if (channel == -1 || memberUuid.empty())
    {
        m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                      [&](const CDeviceGroupEx& g) { return g.GroupName == name; }),
                       m_groups.end());
        return TRUE;
    }
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it)
    {
        if (it->GroupName != name || it->GroupMember.Uuid != memberUuid)
            continue;
        CPropertyGroup& member = it->GroupMember;
        const int count = member.GetCount();
        if (count == 0)
            continue;
        std::vector<int> kept;
        for (int i = 0; i < count; ++i)
        {
            if (member.Channels[static_cast<size_t>(i)] != channel)
                kept.push_back(member.Channels[static_cast<size_t>(i)]);
        }
        member.Channels.fill(0);
        for (size_t i = 0; i < kept.size(); ++i)
            member.Channels[i] = kept[i];
        member.CCount = static_cast<int>(kept.size());
        if (kept.empty())
        {
            m_groups.erase(it);
            return TRUE;
        }
    }
    return TRUE;
}

BOOL CDSPDeviceAgent::SetGroupAlias(CString name, CString alias)
{
    if (m_groups.empty())
        return FALSE;
    const std::string narrowName = Wide2Narrow(name);
    const std::string narrowAlias = Wide2Narrow(alias);
    for (CDeviceGroupEx& group : m_groups)
    {
        if (group.GroupName == narrowName)
            group.GroupAlias = narrowAlias;
    }
    return TRUE;
}

BOOL CDSPDeviceAgent::SetRect(int number, int index, Gdiplus::RectF rect)
{
    if (number < 0 || index < 0)
        return FALSE;
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
        {
            instance.Rect.SetRect(index, rect);
            break;
        }
    }
    return TRUE;
}

BOOL CDSPDeviceAgent::SetRectActive(int number, int active)
{
    if (number < 0)
        return FALSE;
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
        {
            instance.Rect.Active = active;
            break;
        }
    }
    return TRUE;
}

BOOL CDSPDeviceAgent::SetRectCount(int number, int count)
{
    if (number < 0)
        return FALSE;
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        if (instance.Instance == number)
        {
            instance.Rect.Counts = count;
            break;
        }
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// USB ports

void CDSPDeviceAgent::UpdateUsbPort(int port, BOOL present)
{
    {
        CLock lock(m_csLists, TRUE);
        if (present)
            m_usbPorts.insert(port);
        else
            m_usbPorts.erase(port);
    }
    ReassignUsbDeviceIndexes();
}

void CDSPDeviceAgent::SetUsbPorts(const int present[10])
{
    if (present == NULL)
        return;
    {
        CLock lock(m_csLists, TRUE);
        for (int port = 0; port < 10; ++port)
        {
            if (present[port])
                m_usbPorts.insert(port);
            else
                m_usbPorts.erase(port);
        }
    }
    ReassignUsbDeviceIndexes();
}

void CDSPDeviceAgent::ReassignUsbDeviceIndexes()
{
    CLock lock(m_csLists, TRUE);
    for (CDeviceInstanceEx& instance : m_instances)
    {
        auto it = m_usbPorts.find(instance.Usb.UsbPort);
        if (it != m_usbPorts.end())
            instance.Usb.DeviceIndex = static_cast<int>(std::distance(m_usbPorts.begin(), it));
    }
}

void CDSPDeviceAgent::OnUsbDeviceRemoved(int port)
{
    std::vector<int> removed;
    {
        CLock lock(m_csLists, TRUE);
        for (CDeviceInstanceEx& instance : m_instances)
        {
            if (instance.Usb.UsbPort != port)
                continue;
            instance.SetConnectionBit(CDeviceInstanceEx::CONNECTION_USB, FALSE);
            instance.Usb.Connection = false;
            instance.Usb.UsbPort = -1;
            instance.Usb.DeviceIndex = -1;
            removed.push_back(instance.Instance);
        }
    }
    // A device that arrives there later may be another one.
    {
        CLock lock(m_csDetect, TRUE);
        for (auto it = m_usbProbeAddresses.begin(); it != m_usbProbeAddresses.end();)
            it = it->second == port ? m_usbProbeAddresses.erase(it) : std::next(it);
    }
    // Posted after the list lock is given back.
    for (int number : removed)
        PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_DISCONNECTED, static_cast<LPARAM>(number));
}

BOOL CDSPDeviceAgent::AssignUsbPort(GUID uuid, int port)
{
    int released = -1;
    int target = -1;
    {
        CLock lock(m_csLists, TRUE);
        auto targetIt = std::find_if(m_instances.begin(), m_instances.end(),
                                     [&](const CDeviceInstanceEx& i) { return ::IsEqualGUID(i.Uuid, uuid) != 0; });
        if (targetIt == m_instances.end() || targetIt->Instance == -1)
            return FALSE;

        auto holder = std::find_if(m_instances.begin(), m_instances.end(),
                                   [&](const CDeviceInstanceEx& i) { return i.Usb.UsbPort == port; });
        if (holder != m_instances.end())
        {
            holder->SetConnectionBit(CDeviceInstanceEx::CONNECTION_USB, FALSE);
            holder->Usb.Connection = false;
            holder->Usb.UsbPort = -1;
            holder->Usb.DeviceIndex = -1;
            released = holder->Instance;
        }

        int index = -1;
        if (port != 0)
        {
            auto it = m_usbPorts.find(port);
            if (it != m_usbPorts.end())
                index = static_cast<int>(std::distance(m_usbPorts.begin(), it));
        }
        targetIt->SetConnectionBit(CDeviceInstanceEx::CONNECTION_USB, TRUE);
        targetIt->Usb.Connection = true;
        targetIt->Usb.DeviceIndex = index;
        targetIt->Usb.UsbPort = port;
        target = targetIt->Instance;
    }
    if (released != -1)
        PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_DISCONNECTED, static_cast<LPARAM>(released));
    PostToMainWindow(UWM_DEVICE_IO, DEVICE_IO_CONNECTED, static_cast<LPARAM>(target));
    return TRUE;
}
