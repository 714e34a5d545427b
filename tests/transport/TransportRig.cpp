#include "TransportRig.h"

#include <rpc.h>
#include <tlhelp32.h>

#include <fstream>
#include <sstream>

#include "DeviceFiles.h"
#include "PendingRequestList.h"
#include "UdpServerConfig.h"

BOOL CMessageRecorder::CreateRecorder()
{
    return CreateEx(0, AfxRegisterWndClass(0), L"transport test main window", WS_OVERLAPPEDWINDOW,
                    CRect(0, 0, 200, 100), NULL, 0);
}

LRESULT CMessageRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UWM_DEVICE_IO || message == UWM_DEVICE_DATA || message == UWM_DEVICE_WRITE_ACK ||
        message == UWM_DEVICE_STORE_ACK)
    {
        m_messages.push_back(RecordedMessage{message, wParam, lParam, ::GetTickCount64()});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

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

std::string ReadWholeFile(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &got, NULL) && got > 0)
        text.append(buffer, got);
    ::CloseHandle(file);
    return text;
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
    std::wstring folder = std::wstring(temp) + L"ormix-transport-" + reinterpret_cast<wchar_t*>(text) + L"\\";
    ::RpcStringFreeW(&text);
    ::CreateDirectoryW(folder.c_str(), NULL);
    return folder;
}

void RemoveFolder(const std::wstring& folder)
{
    const wchar_t* names[] = {L"device_element.qdn", L"device_instance.qdn", L"device_context.qdn",
                              L"device_group.qdn"};
    for (const wchar_t* name : names)
        ::DeleteFileW((folder + name).c_str());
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

CTransportRig::CTransportRig() : m_folder(MakeTempFolder()), m_agent(NULL)
{
    m_savedConfigFolder = gConfigFolder;
    gConfigFolder = m_folder.c_str();
    ResetDeviceFileStates();
    GetPendingRequests().Clear();
    SetCurrentTabAlias(L"Main");
    SetGroupUdpAddress("");
    EXPECT_TRUE(m_window.CreateRecorder());
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_window)));
}

CTransportRig::~CTransportRig()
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

int CTransportRig::AddUdpDevice(peer::Family family, const std::string& address)
{
    const int id = m_peer.AddUdpDevice(family, address);
    EXPECT_GE(id, 0) << m_peer.LastError();
    m_devices.push_back(Device{family, peer::FamilyText(family), false, address, std::string(), id});
    return static_cast<int>(m_devices.size()) - 1;
}

int CTransportRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort)
{
    const int id = m_peer.AddSerialDevice(family, peerPort);
    EXPECT_GE(id, 0) << m_peer.LastError();
    m_devices.push_back(Device{family, peer::FamilyText(family), true, std::string(), programPort, id});
    return static_cast<int>(m_devices.size()) - 1;
}

int CTransportRig::AddClosedUdpDevice(const std::string& address)
{
    m_devices.push_back(Device{peer::Family::ZyrQt, "ZYR-QT", false, address, std::string(), -1});
    return static_cast<int>(m_devices.size()) - 1;
}

void CTransportRig::WriteDeviceFiles()
{
    std::vector<CDeviceInstanceEx> instances;
    Json::Value elements;
    std::vector<CDeviceContextEx> contexts;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        const Device& d = m_devices[i];
        CDeviceInstanceEx instance;
        instance.DeviceName = d.familyText;
        instance.DeviceType = "T" + std::to_string(i);
        instance.NickName = "device " + std::to_string(i);
        ::UuidCreate(&instance.Uuid);
        if (d.serial)
        {
            instance.Serial.Usage = true;
            instance.Serial.PortName = d.programPort;
            instance.Serial.BaudRate = 115200;
        }
        else
        {
            // Reached over UDP alone: no serial port of its own.
            instance.Serial.PortName.clear();
            instance.Udp.Usage = true;
            instance.Udp.Address = d.address;
            instance.Udp.Port = d.peerId >= 0 ? m_peer.UdpPort(d.peerId) : peer::CDevicePeer::FreeUdpPort(d.address);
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
    ASSERT_TRUE(SaveDeviceElements(elements));
    ASSERT_TRUE(SaveDeviceInstances(instances));
    ASSERT_TRUE(SaveDeviceContexts(contexts));
    ASSERT_TRUE(SaveDeviceGroups(groups));
}

void CTransportRig::Start()
{
    if (!m_filesWritten)
        WriteDeviceFiles();
    m_filesWritten = true;
    ResetDeviceFileStates();
    SetUdpServerConfig(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), L"127.0.0.1");
    m_agent = new CDSPDeviceAgent();
    SetDeviceAgent(m_agent);
    m_agent->Initialize();
}

void CTransportRig::Stop()
{
    if (m_agent == NULL)
        return;
    m_agent->UnInitialize();
    SetDeviceAgent(NULL);
    delete m_agent;
    m_agent = NULL;
}

int CTransportRig::Number(int device)
{
    std::vector<CDeviceInstanceEx> instances;
    m_agent->GetDeviceInstances(instances);
    return instances.at(static_cast<size_t>(device)).Instance;
}

void CTransportRig::MarkConnected(int device)
{
    const int bit = m_devices[device].serial ? CDeviceInstanceEx::CONNECTION_SERIAL : CDeviceInstanceEx::CONNECTION_UDP;
    m_agent->SetInstanceConnectionBit(Number(device), bit, TRUE);
}

CDeviceUdp* CTransportRig::Udp()
{
    CDeviceHandler* handler = m_agent->FindHandler("USB");
    return handler != NULL ? handler->GetUdp() : NULL;
}

CDeviceCom* CTransportRig::Com(int device)
{
    CDeviceHandler* handler = m_agent->FindHandler(m_devices[device].programPort);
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
        std::vector<CDeviceInstanceEx> instances;
        m_agent->GetDeviceInstances(instances);
        packet.m_nTransport = TRANSPORT_UDP;
        packet.m_sockAddr.sin_family = AF_INET;
        packet.SetAddress(d.address, static_cast<USHORT>(instances.at(static_cast<size_t>(device)).Udp.Port));
    }
    return packet;
}

size_t CTransportRig::Count(UINT message, int wParam) const
{
    size_t n = 0;
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == message && (wParam < 0 || m.wParam == static_cast<WPARAM>(wParam)))
            ++n;
    }
    return n;
}

size_t CTransportRig::CountIo(WPARAM kind, LPARAM lParam) const
{
    size_t n = 0;
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_IO && m.wParam == kind && (lParam < 0 || m.lParam == lParam))
            ++n;
    }
    return n;
}

bool CTransportRig::WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam)
{
    return PumpUntil([&] { return Count(message, wParam) >= count; }, timeoutMs);
}

bool CTransportRig::WaitForIo(WPARAM kind, size_t count, DWORD timeoutMs, LPARAM lParam)
{
    return PumpUntil([&] { return CountIo(kind, lParam) >= count; }, timeoutMs);
}

bool CTransportRig::RoundTrip(const CDevicePacket& request, UINT announced, DWORD timeoutMs)
{
    const size_t before = Count(announced);
    Send(request);
    return WaitFor(announced, before + 1, timeoutMs);
}
