#include "PassRig.h"

#include <cstring>

#include "DSPDataBase_7699.h"
#include "DeviceDataManager.h"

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

CPassRig::CPassRig()
    : CDeviceTestRig(L"ormix-readall-", L"read-all test main window",
                     {UWM_DEVICE_IO, UWM_DEVICE_WAIT_WINDOW, UWM_DEVICE_DATA, UWM_DEVICE_WRITE_ACK,
                      UWM_DEVICE_STORE_ACK, UWM_DEVICE_NO_ANSWER})
{
    SetAdminMode(0);
    // This test program's passes hold their own semaphore, not that of test
    // programs running beside it.
    NameDetectSemaphore(L"readall");
}

CPassRig::~CPassRig()
{
    Stop();
    SetAdminMode(0);
}

int CPassRig::AddDevice(peer::Family family, const std::string& address)
{
    m_devices.push_back(PlayUdp(family, address));
    return static_cast<int>(m_devices.size()) - 1;
}

int CPassRig::AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort)
{
    m_devices.push_back(PlaySerial(family, programPort, peerPort));
    return static_cast<int>(m_devices.size()) - 1;
}

void CPassRig::Start()
{
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < m_devices.size(); ++i)
    {
        CDeviceInstanceEx instance = ListedInstance(m_devices[i], "T" + std::to_string(i), i);
        instance.Rect.Counts = 4;
        instances.push_back(instance);
    }
    if (!WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()))
        return;
    StartAgent();
    for (size_t i = 0; i < m_devices.size(); ++i)
        MarkConnected(static_cast<int>(i), m_devices[i].serial);
}

CDSPDataBase* CPassRig::Image(int device)
{
    CDeviceDataManager* manager = Agent()->GetDataManager(Number(device));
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
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_DATA && m.wParam == number && (m.lParam & 0xFF) == CODE_PAGE)
            ++n;
    }
    return n;
}

std::vector<WPARAM> CPassRig::WaitWindowTimes()
{
    std::vector<WPARAM> out;
    for (const RecordedMessage& m : m_window.m_messages)
    {
        if (m.message == UWM_DEVICE_WAIT_WINDOW)
            out.push_back(m.wParam);
    }
    return out;
}

bool CPassRig::WaitForPasses(DWORD timeoutMs)
{
    return PumpUntil([&] { return Agent()->GetPassThreadCount() == 0; }, timeoutMs);
}
