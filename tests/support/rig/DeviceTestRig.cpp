#include "DeviceTestRig.h"

#include <rpc.h>

#include "DeviceFiles.h"
#include "PendingRequestList.h"
#include "UdpServerConfig.h"

CDeviceTestRig::CDeviceTestRig(const wchar_t* folderPrefix, const wchar_t* caption,
                               std::initializer_list<UINT> recorded)
    : m_window(recorded), m_folder(MakeTempFolder(folderPrefix))
{
    m_savedConfigFolder = gConfigFolder;
    gConfigFolder = m_folder.c_str();
    ResetDeviceFileStates();
    GetPendingRequests().Clear();
    SetCurrentTabAlias(L"Main");
    SetGroupUdpAddress("");
    EXPECT_TRUE(m_window.CreateRecorder(caption));
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_window)));
}

CDeviceTestRig::~CDeviceTestRig()
{
    Stop();
    m_peer.Stop();
    SetMainDlg(NULL);
    if (m_window.GetSafeHwnd() != NULL)
        m_window.DestroyWindow();
    GetPendingRequests().Clear();
    gConfigFolder = m_savedConfigFolder;
    ResetDeviceFileStates();
    RemoveFolder(m_folder);
}

void CDeviceTestRig::StartAgent(CDSPDeviceAgent* agent)
{
    ResetDeviceFileStates();
    SetUdpServerConfig(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), L"127.0.0.1");
    m_agent = agent != NULL ? agent : new CDSPDeviceAgent();
    SetDeviceAgent(m_agent);
    m_agent->Initialize();
}

void CDeviceTestRig::Stop()
{
    if (m_agent == nullptr)
        return;
    m_agent->UnInitialize();
    SetDeviceAgent(NULL);
    delete m_agent;
    m_agent = nullptr;
}

CDeviceInstanceEx CDeviceTestRig::Instance(int device)
{
    std::vector<CDeviceInstanceEx> instances;
    m_agent->GetDeviceInstances(instances);
    return instances.at(static_cast<size_t>(device));
}

int CDeviceTestRig::Number(int device)
{
    return Instance(device).Instance;
}

void CDeviceTestRig::MarkConnected(int device, bool serial)
{
    m_agent->SetInstanceConnectionBit(
        Number(device), serial ? CDeviceInstanceEx::CONNECTION_SERIAL : CDeviceInstanceEx::CONNECTION_UDP, TRUE);
}

bool CDeviceTestRig::WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam)
{
    return PumpUntil([&] { return Count(message, wParam) >= count; }, timeoutMs);
}

bool CDeviceTestRig::WaitForIo(WPARAM kind, size_t count, DWORD timeoutMs, LPARAM lParam)
{
    return PumpUntil([&] { return CountIo(kind, lParam) >= count; }, timeoutMs);
}

PlayedDevice CDeviceTestRig::PlayUdp(peer::Family family, const std::string& address)
{
    const int id = m_peer.AddUdpDevice(family, address);
    EXPECT_GE(id, 0) << m_peer.LastError();
    return PlayedDevice{family, peer::FamilyText(family), false, address, std::string(), id};
}

PlayedDevice CDeviceTestRig::PlaySerial(peer::Family family, const std::string& programPort,
                                        const std::string& peerPort)
{
    const int id = m_peer.AddSerialDevice(family, peerPort);
    EXPECT_GE(id, 0) << m_peer.LastError();
    return PlayedDevice{family, peer::FamilyText(family), true, std::string(), programPort, id};
}

PlayedDevice CDeviceTestRig::Silent(const std::string& address)
{
    return PlayedDevice{peer::Family::ZyrQt, "ZYR-QT", false, address, std::string(), -1};
}

CDeviceInstanceEx CDeviceTestRig::ListedInstance(const PlayedDevice& d, const std::string& modelCode, size_t index)
{
    CDeviceInstanceEx instance;
    instance.DeviceName = d.familyText;
    instance.DeviceType = modelCode;
    instance.NickName = "device " + std::to_string(index);
    ::UuidCreate(&instance.Uuid);
    if (d.serial)
    {
        instance.Serial.Usage = true;
        instance.Serial.PortName = d.programPort;
        instance.Serial.BaudRate = 115200;
    }
    else
    {
        instance.Udp.Usage = true;
        instance.Udp.Address = d.address;
        instance.Udp.Port = d.peerId >= 0 ? m_peer.UdpPort(d.peerId) : peer::CDevicePeer::FreeUdpPort(d.address);
    }
    return instance;
}

bool CDeviceTestRig::WriteDeviceFiles(std::vector<CDeviceInstanceEx> instances,
                                      const std::vector<CDeviceGroupEx>& groups)
{
    Json::Value elements;
    std::vector<CDeviceContextEx> contexts;
    for (const CDeviceInstanceEx& instance : instances)
    {
        Json::Value element;
        element["DeviceName"] = instance.DeviceName;
        element["Count"] = 1;
        elements["DeviceElement"].append(element);

        CDeviceContextEx context;
        context.DeviceType = instance.DeviceType;
        Json::Value entry;
        entry["DeviceName"] = instance.DeviceName;
        context.DeviceList.append(entry);
        contexts.push_back(context);
    }
    bool written = false;
    [&] {
        ASSERT_TRUE(SaveDeviceElements(elements));
        ASSERT_TRUE(SaveDeviceInstances(instances));
        ASSERT_TRUE(SaveDeviceContexts(contexts));
        if (groups.empty())
            SaveDeviceGroups(groups);  // an empty group list writes no file and says so
        else
            ASSERT_TRUE(SaveDeviceGroups(groups));
        written = true;
    }();
    return written;
}
