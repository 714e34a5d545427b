#include "AgentRig.h"

#include <rpc.h>

#include <cstdlib>
#include <cstring>

std::string EnvText(const char* name)
{
    const char* value = std::getenv(name);
    return value != NULL ? std::string(value) : std::string();
}

GUID MakeGuid()
{
    GUID id;
    ::UuidCreate(&id);
    return id;
}

std::array<std::uint8_t, 16> GuidBytes(const GUID& guid)
{
    std::array<std::uint8_t, 16> bytes;
    std::memcpy(bytes.data(), &guid, 16);
    return bytes;
}

CAgentRig::CAgentRig()
    : CDeviceTestRig(L"ormix-agent-", L"agent test main window",
                     {UWM_DEVICE_IO, UWM_DEVICE_DATA, UWM_DEVICE_WRITE_ACK, UWM_DEVICE_STORE_ACK, UWM_DEVICE_DETECTED,
                      UWM_DETECT_FINISHED, UWM_SWITCH_TAB_WINDOW})
{
    NameDetectSemaphore(L"agent");
}

int CAgentRig::Add(const PlayedDevice& played, bool storedIdentity)
{
    Device d;
    static_cast<PlayedDevice&>(d) = played;
    d.uuid = MakeGuid();
    d.usb = false;
    d.modelCode = "M" + std::to_string(m_devices.size());
    if (storedIdentity && d.peerId >= 0)
        m_peer.SetIdentity(d.peerId, GuidBytes(d.uuid).data());
    m_devices.push_back(d);
    return static_cast<int>(m_devices.size()) - 1;
}

int CAgentRig::AddUdpDevice(peer::Family family, const std::string& address, bool storedIdentity)
{
    return Add(PlayUdp(family, address), storedIdentity);
}

int CAgentRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort,
                               bool storedIdentity)
{
    return Add(PlaySerial(family, programPort, peerPort), storedIdentity);
}

int CAgentRig::AddSilentUdpDevice(const std::string& address)
{
    return Add(Silent(address), false);
}

int CAgentRig::AddUsbDevice(peer::Family family, const std::string& address)
{
    const int index = AddUdpDevice(family, address, true);
    m_devices[index].usb = true;
    return index;
}

void CAgentRig::WriteDeviceFiles()
{
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        const Device& d = m_devices[i];
        CDeviceInstanceEx instance = ListedInstance(d, d.modelCode, i);
        instance.Uuid = d.uuid;
        if (d.usb)
        {
            instance.Udp.Usage = false;
            instance.Usb.Usage = true;
            instance.Usb.UsbPort = -1;
            instance.Usb.DeviceIndex = -1;
        }
        instances.push_back(instance);
    }
    CDeviceTestRig::WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>());
}

void CAgentRig::Start(CDSPDeviceAgent* agent)
{
    WriteDeviceFiles();
    StartAgent(agent);
}

bool CAgentRig::IsConnected(int device)
{
    const CDeviceInstanceEx i = Instance(device);
    return m_devices[device].serial ? i.Serial.Connection : i.Udp.Connection;
}

bool CAgentRig::WaitConnected(int device, DWORD timeoutMs)
{
    return PumpUntil([&] { return IsConnected(device); }, timeoutMs);
}
