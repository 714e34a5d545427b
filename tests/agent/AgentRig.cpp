#include "AgentRig.h"

#include <rpc.h>

#include <cstdlib>
#include <cstring>

#include "DeviceFiles.h"
#include "PendingRequestList.h"
#include "UdpServerConfig.h"

BOOL CAgentRecorder::CreateRecorder()
{
    return CreateEx(0, AfxRegisterWndClass(0), L"agent test main window", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100),
                    NULL, 0);
}

LRESULT CAgentRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UWM_DEVICE_IO || message == UWM_DEVICE_DATA || message == UWM_DEVICE_WRITE_ACK ||
        message == UWM_DEVICE_STORE_ACK || message == UWM_DEVICE_DETECTED || message == UWM_DETECT_FINISHED ||
        message == UWM_SWITCH_TAB_WINDOW)
    {
        m_messages.push_back(RecordedMessage{message, wParam, lParam, ::GetTickCount64()});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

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

namespace
{
std::wstring MakeTempFolder()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    UUID id;
    ::UuidCreate(&id);
    RPC_WSTR text = NULL;
    ::UuidToStringW(&id, &text);
    std::wstring folder = std::wstring(temp) + L"ormix-agent-" + reinterpret_cast<wchar_t*>(text) + L"\\";
    ::RpcStringFreeW(&text);
    ::CreateDirectoryW(folder.c_str(), NULL);
    return folder;
}

void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ::DeleteFileW((folder + found.cFileName).c_str());
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
}
}  // namespace

CAgentRig::CAgentRig() : m_folder(MakeTempFolder()), m_agent(NULL)
{
    m_savedConfigFolder = gConfigFolder;
    gConfigFolder = m_folder.c_str();
    ResetDeviceFileStates();
    GetPendingRequests().Clear();
    SetCurrentTabAlias(L"Main");
    SetGroupUdpAddress("");
    // The detection semaphore is machine-wide by its name: this test program
    // takes one of its own, so that test programs side by side do not wait
    // for each other.
    CString name;
    name.Format(L"DeviceInfo_Semaphore_DeviceDetect-agent-%lu", static_cast<unsigned long>(::GetCurrentProcessId()));
    SetDetectSemaphoreName(name);
    EXPECT_TRUE(m_window.CreateRecorder());
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_window)));
}

CAgentRig::~CAgentRig()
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

int CAgentRig::AddUdpDevice(peer::Family family, const std::string& address, bool storedIdentity)
{
    const int id = m_peer.AddUdpDevice(family, address);
    EXPECT_GE(id, 0) << m_peer.LastError();
    Device d{family, peer::FamilyText(family), false, address, std::string(), id, MakeGuid(), false,
             "M" + std::to_string(m_devices.size())};
    if (storedIdentity && id >= 0)
        m_peer.SetIdentity(id, GuidBytes(d.uuid).data());
    m_devices.push_back(d);
    return static_cast<int>(m_devices.size()) - 1;
}

int CAgentRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort,
                               bool storedIdentity)
{
    const int id = m_peer.AddSerialDevice(family, peerPort);
    EXPECT_GE(id, 0) << m_peer.LastError();
    Device d{family, peer::FamilyText(family), true, std::string(), programPort, id, MakeGuid(), false,
             "M" + std::to_string(m_devices.size())};
    if (storedIdentity && id >= 0)
        m_peer.SetIdentity(id, GuidBytes(d.uuid).data());
    m_devices.push_back(d);
    return static_cast<int>(m_devices.size()) - 1;
}

int CAgentRig::AddSilentUdpDevice(const std::string& address)
{
    m_devices.push_back(Device{peer::Family::ZyrQt, "ZYR-QT", false, address, std::string(), -1, MakeGuid(), false,
                               "M" + std::to_string(m_devices.size())});
    return static_cast<int>(m_devices.size()) - 1;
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
    Json::Value elements;
    std::vector<CDeviceContextEx> contexts;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        const Device& d = m_devices[i];
        CDeviceInstanceEx instance;
        instance.DeviceName = d.familyText;
        instance.DeviceType = d.modelCode;
        instance.NickName = "device " + std::to_string(i);
        instance.Uuid = d.uuid;
        if (d.serial)
        {
            instance.Serial.Usage = true;
            instance.Serial.PortName = d.programPort;
            instance.Serial.BaudRate = 115200;
        }
        else
        {
            instance.Udp.Usage = !d.usb;
            instance.Udp.Address = d.address;
            instance.Udp.Port = d.peerId >= 0 ? m_peer.UdpPort(d.peerId) : peer::CDevicePeer::FreeUdpPort(d.address);
            if (d.usb)
            {
                instance.Usb.Usage = true;
                instance.Usb.UsbPort = -1;
                instance.Usb.DeviceIndex = -1;
            }
        }
        instances.push_back(instance);

        Json::Value element;
        element["DeviceName"] = d.familyText;
        element["Count"] = 1;
        elements["DeviceElement"].append(element);

        CDeviceContextEx context;
        context.DeviceType = instance.DeviceType;
        Json::Value entry;
        entry["DeviceName"] = d.familyText;
        context.DeviceList.append(entry);
        contexts.push_back(context);
    }
    ASSERT_TRUE(SaveDeviceElements(elements));
    ASSERT_TRUE(SaveDeviceInstances(instances));
    ASSERT_TRUE(SaveDeviceContexts(contexts));
    // An empty group list writes no file.
    SaveDeviceGroups(std::vector<CDeviceGroupEx>());
}

void CAgentRig::Start(CDSPDeviceAgent* agent)
{
    WriteDeviceFiles();
    ResetDeviceFileStates();
    SetUdpServerConfig(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), L"127.0.0.1");
    m_agent = agent != NULL ? agent : new CDSPDeviceAgent();
    SetDeviceAgent(m_agent);
    m_agent->Initialize();
}

void CAgentRig::Stop()
{
    if (m_agent == NULL)
        return;
    m_agent->UnInitialize();
    SetDeviceAgent(NULL);
    delete m_agent;
    m_agent = NULL;
}

int CAgentRig::Number(int device)
{
    return Instance(device).Instance;
}

CDeviceInstanceEx CAgentRig::Instance(int device)
{
    std::vector<CDeviceInstanceEx> instances;
    m_agent->GetDeviceInstances(instances);
    return instances.at(static_cast<size_t>(device));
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

size_t CAgentRig::Count(UINT message, int wParam) const
{
    size_t n = 0;
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == message && (wParam < 0 || m.wParam == static_cast<WPARAM>(wParam)))
            ++n;
    }
    return n;
}

std::vector<RecordedMessage> CAgentRig::Messages(UINT message) const
{
    std::vector<RecordedMessage> out;
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == message)
            out.push_back(m);
    }
    return out;
}

bool CAgentRig::WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam)
{
    return PumpUntil([&] { return Count(message, wParam) >= count; }, timeoutMs);
}
