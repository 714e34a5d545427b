#include "TransportRig.h"

#include <tlhelp32.h>

int CountProcessThreads()
{
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    int count = 0;
    const DWORD self = ::GetCurrentProcessId();
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry))
    {
        if (entry.th32OwnerProcessID == self)
            ++count;
    }
    ::CloseHandle(snapshot);
    return count;
}

std::vector<BYTE> FrameBytes(const CDevicePacket& packet)
{
    return std::vector<BYTE>(packet.m_frame, packet.m_frame + DEVICE_FRAME_SIZE);
}

CTransportRig::CTransportRig()
    : CDeviceTestRig(L"ormix-transport-", L"transport test main window",
                     {UWM_DEVICE_IO, UWM_DEVICE_DATA, UWM_DEVICE_WRITE_ACK, UWM_DEVICE_STORE_ACK})
{
}

int CTransportRig::AddUdpDevice(peer::Family family, const std::string& address)
{
    m_devices.push_back(PlayUdp(family, address));
    return static_cast<int>(m_devices.size()) - 1;
}

int CTransportRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort)
{
    m_devices.push_back(PlaySerial(family, programPort, peerPort));
    return static_cast<int>(m_devices.size()) - 1;
}

int CTransportRig::AddClosedUdpDevice(const std::string& address)
{
    m_devices.push_back(Silent(address));
    return static_cast<int>(m_devices.size()) - 1;
}

void CTransportRig::WriteDeviceFiles()
{
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        // Reached over UDP alone, a device keeps the default serial port
        // name ("COM1") with its serial Usage off, as the program creates it.
        instances.push_back(ListedInstance(m_devices[i], "T" + std::to_string(i), i));
    }
    std::vector<CDeviceGroupEx> groups;
    if (!instances.empty())
    {
        CDeviceGroupEx group;
        group.GroupName = "Group 1";
        group.GroupAlias = "AGroup_1";
        group.GroupMember.Uuid = instances.front().GetUuidString();
        group.GroupMember.UdpIP = instances.front().Udp.Address;
        group.GroupMember.CCount = 1;
        group.GroupMember.Channels[0] = 0;
        groups.push_back(group);
    }
    CDeviceTestRig::WriteDeviceFiles(instances, groups);
}

void CTransportRig::Start()
{
    if (!m_filesWritten)
        WriteDeviceFiles();
    m_filesWritten = true;
    StartAgent();
}

void CTransportRig::MarkConnected(int device)
{
    CDeviceTestRig::MarkConnected(device, m_devices[device].serial);
}

CDeviceUdp* CTransportRig::Udp()
{
    CDeviceHandler* handler = Agent()->FindHandler("USB");
    return handler != NULL ? handler->GetUdp() : NULL;
}

CDeviceCom* CTransportRig::Com(int device)
{
    CDeviceHandler* handler = Agent()->FindHandler(m_devices[device].programPort);
    return handler != NULL ? handler->GetCom() : NULL;
}

CDevicePacket CTransportRig::Request(int device, BYTE letter, BYTE code, BYTE index, BYTE channel, BYTE tag)
{
    const Device& d = m_devices[device];
    CDevicePacket packet;
    packet.FillPacketHeader(d.familyText, letter, code, 0, channel, index);
    packet.m_frame[6] = tag;
    if (d.serial)
    {
        packet.m_nTransport = TRANSPORT_SERIAL;
        std::wstring port(d.programPort.begin(), d.programPort.end());
        packet.SetPortName(port.c_str());
    }
    else
    {
        packet.m_nTransport = TRANSPORT_UDP;
        packet.m_sockAddr.sin_family = AF_INET;
        packet.SetAddress(d.address, static_cast<USHORT>(Instance(device).Udp.Port));
    }
    return packet;
}

bool CTransportRig::RoundTrip(const CDevicePacket& request, UINT announced, DWORD timeoutMs)
{
    const size_t before = Count(announced);
    Send(request);
    return WaitFor(announced, before + 1, timeoutMs);
}
