#include "PassRig.h"

#include <rpc.h>

#include <cstring>

#include "DSPDataBase_7699.h"
#include "DeviceDataManager.h"
#include "DeviceFiles.h"
#include "PendingRequestList.h"
#include "UdpServerConfig.h"

BOOL CPassRecorder::CreateRecorder()
{
    return CreateEx(0, AfxRegisterWndClass(0), L"read-all test main window", WS_OVERLAPPEDWINDOW,
                    CRect(0, 0, 200, 100), NULL, 0);
}

LRESULT CPassRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == UWM_DEVICE_IO || message == UWM_DEVICE_WAIT_WINDOW || message == UWM_DEVICE_DATA ||
        message == UWM_DEVICE_WRITE_ACK || message == UWM_DEVICE_STORE_ACK)
    {
        m_messages.push_back(PassMessage{message, wParam, lParam, ::GetTickCount64()});
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace
{
void Add(std::vector<PageRef>& plan, int c0, int c1, int p0, int p1)
{
    for (int c = c0; c <= c1; ++c)
        for (int p = p0; p <= p1; ++p)
            plan.push_back(PageRef(c, p));
}

std::vector<PageRef> Plan(peer::Family family, bool admin, bool write)
{
    std::vector<PageRef> plan;
    switch (family)
    {
    case peer::Family::ZyrQt:
        if (admin)
            Add(plan, 0, 2, 7, 12);
        Add(plan, 3, 3, 1, 6);
        break;
    case peer::Family::ZyrQv:
        if (admin)
            Add(plan, 1, 1, 7, 12);
        Add(plan, 0, 0, 1, 6);
        break;
    case peer::Family::ActiveSpeaker:
        if (admin)
            Add(plan, 1, 2, 8, 14);
        Add(plan, 0, 0, 1, 7);
        break;
    case peer::Family::DigitalAmp:
        Add(plan, 0, write ? 0 : 1, 1, 8);
        break;
    default:
        Add(plan, 0, 3, 1, 12);
        break;
    }
    return plan;
}

std::wstring TempFolder()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    UUID id;
    ::UuidCreate(&id);
    RPC_WSTR text = NULL;
    ::UuidToStringW(&id, &text);
    std::wstring folder = std::wstring(temp) + L"ormix-readall-" + reinterpret_cast<wchar_t*>(text) + L"\\";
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

std::vector<PageRef> ReadPlan(peer::Family family, bool admin) { return Plan(family, admin, false); }
std::vector<PageRef> WritePlan(peer::Family family, bool admin) { return Plan(family, admin, true); }

void DecodePage(const std::string& family, int channel, int page, const BYTE* value56, CDSPDataBase* image)
{
    CDevicePacket in;
    in.FillPacketHeader(family, PACKET_READ, CODE_PAGE, 0, static_cast<BYTE>(channel), static_cast<BYTE>(page));
    memcpy(in.m_frame + DEVICE_VALUE_OFFSET, value56, DEVICE_VALUE_SIZE);
    const UINT code = CODE_PAGE;
    in.DecodePacketValue(PACKET_READ, code, 0, channel, page, image);
}

std::vector<BYTE> CarriedPage(const std::string& family, int channel, int page, const BYTE* value56)
{
    CDSPDataBase_7699 image;
    DecodePage(family, channel, page, value56, &image);
    CDevicePacket out;
    out.FillPacketHeader(family, PACKET_WRITE, CODE_PAGE, 0, static_cast<BYTE>(channel), static_cast<BYTE>(page));
    out.FillPacketValue(PACKET_WRITE, CODE_PAGE, 0, channel, page, &image);
    return std::vector<BYTE>(out.m_frame + DEVICE_VALUE_OFFSET, out.m_frame + DEVICE_FRAME_SIZE);
}

std::vector<BYTE> ImagePage(const std::string& family, int channel, int page, CDSPDataBase* image)
{
    CDevicePacket out;
    out.FillPacketHeader(family, PACKET_WRITE, CODE_PAGE, 0, static_cast<BYTE>(channel), static_cast<BYTE>(page));
    out.FillPacketValue(PACKET_WRITE, CODE_PAGE, 0, channel, page, image);
    return CarriedPage(family, channel, page, out.m_frame + DEVICE_VALUE_OFFSET);
}

CPassRig::CPassRig() : m_folder(TempFolder())
{
    m_savedConfigFolder = gConfigFolder;
    gConfigFolder = m_folder.c_str();
    ResetDeviceFileStates();
    GetPendingRequests().Clear();
    SetCurrentTabAlias(L"Main");
    SetGroupUdpAddress("");
    SetAdminMode(0);
    // This test program's passes hold their own semaphore, not that of test
    // programs running beside it.
    CString name;
    name.Format(L"DeviceInfo_Semaphore_DeviceDetect-readall-%lu", ::GetCurrentProcessId());
    SetDetectSemaphoreName(name);
    EXPECT_TRUE(m_window.CreateRecorder());
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&m_window)));
}

CPassRig::~CPassRig()
{
    Stop();
    m_peer.Stop();
    SetMainDlg(NULL);
    if (m_window.GetSafeHwnd() != NULL)
        m_window.DestroyWindow();
    GetPendingRequests().Clear();
    SetAdminMode(0);
    gConfigFolder = m_savedConfigFolder;
    ResetDeviceFileStates();
    RemoveFolder(m_folder);
}

int CPassRig::AddDevice(peer::Family family, const std::string& address)
{
    const int id = m_peer.AddUdpDevice(family, address);
    EXPECT_GE(id, 0) << m_peer.LastError();
    m_devices.push_back(Device{family, peer::FamilyText(family), address, id, std::string()});
    return static_cast<int>(m_devices.size()) - 1;
}

int CPassRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort)
{
    const int id = m_peer.AddSerialDevice(family, peerPort);
    EXPECT_GE(id, 0) << m_peer.LastError();
    m_devices.push_back(Device{family, peer::FamilyText(family), std::string(), id, programPort});
    return static_cast<int>(m_devices.size()) - 1;
}

void CPassRig::Start()
{
    std::vector<CDeviceInstanceEx> instances;
    Json::Value elements;
    std::vector<CDeviceContextEx> contexts;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        const Device& d = m_devices[i];
        CDeviceInstanceEx instance;
        instance.DeviceName = d.text;
        instance.DeviceType = "T" + std::to_string(i);
        instance.NickName = "device " + std::to_string(i);
        instance.Rect.Counts = 4;
        ::UuidCreate(&instance.Uuid);
        if (d.programPort.empty())
        {
            instance.Udp.Usage = true;
            instance.Udp.Address = d.address;
            instance.Udp.Port = m_peer.UdpPort(d.peerId);
        }
        else
        {
            instance.Serial.Usage = true;
            instance.Serial.PortName = d.programPort;
            instance.Serial.BaudRate = 115200;
        }
        instances.push_back(instance);

        Json::Value element;
        element["DeviceName"] = d.text;
        element["Count"] = 1;
        elements["DeviceElement"].append(element);
        CDeviceContextEx context;
        context.DeviceType = instance.DeviceType;
        Json::Value entry;
        entry["DeviceName"] = d.text;
        context.DeviceList.append(entry);
        contexts.push_back(context);
    }
    std::vector<CDeviceGroupEx> groups;
    ASSERT_TRUE(SaveDeviceElements(elements));
    ASSERT_TRUE(SaveDeviceInstances(instances));
    ASSERT_TRUE(SaveDeviceContexts(contexts));
    SaveDeviceGroups(groups);  // no groups: the file is simply not there
    ResetDeviceFileStates();

    SetUdpServerConfig(peer::CDevicePeer::FreeUdpPort("127.0.0.1"), L"127.0.0.1");
    m_agent = new CDSPDeviceAgent();
    SetDeviceAgent(m_agent);
    m_agent->Initialize();
    for (size_t i = 0; i < m_devices.size(); ++i)
        m_agent->SetInstanceConnectionBit(Number(static_cast<int>(i)),
                                          m_devices[i].programPort.empty() ? CDeviceInstanceEx::CONNECTION_UDP
                                                                           : CDeviceInstanceEx::CONNECTION_SERIAL,
                                          TRUE);
}

void CPassRig::Stop()
{
    if (m_agent == nullptr)
        return;
    m_agent->UnInitialize();
    SetDeviceAgent(NULL);
    delete m_agent;
    m_agent = nullptr;
}

int CPassRig::Number(int device)
{
    std::vector<CDeviceInstanceEx> instances;
    m_agent->GetDeviceInstances(instances);
    return instances.at(static_cast<size_t>(device)).Instance;
}

CDeviceInstanceEx CPassRig::Instance(int device)
{
    return m_agent->FindDeviceInstance(Number(device));
}

CDSPDataBase* CPassRig::Image(int device)
{
    CDeviceDataManager* manager = m_agent->GetDataManager(Number(device));
    return manager ? manager->GetDSPDataBase() : nullptr;
}

std::vector<PageRef> CPassRig::Requests(int device, BYTE letter, BYTE code)
{
    std::vector<PageRef> out;
    for (const peer::ReceivedFrame& f : m_peer.Received(m_devices[device].peerId))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == code)
            out.push_back(PageRef(f.bytes[5], f.bytes[4]));
    }
    return out;
}

size_t CPassRig::PagesDecoded(int device)
{
    const WPARAM number = static_cast<WPARAM>(Number(device));
    size_t n = 0;
    for (const PassMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_DATA && m.wParam == number && (m.lParam & 0xFF) == CODE_PAGE)
            ++n;
    }
    return n;
}

size_t CPassRig::CountIo(WPARAM kind, LPARAM lParam)
{
    size_t n = 0;
    for (const PassMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_IO && m.wParam == kind && (lParam < 0 || m.lParam == lParam))
            ++n;
    }
    return n;
}

std::vector<WPARAM> CPassRig::WaitWindowTimes()
{
    std::vector<WPARAM> out;
    for (const PassMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_WAIT_WINDOW)
            out.push_back(m.wParam);
    }
    return out;
}

bool CPassRig::WaitForPasses(DWORD timeoutMs)
{
    return PumpUntil([&] { return m_agent->GetPassThreadCount() == 0; }, timeoutMs);
}
