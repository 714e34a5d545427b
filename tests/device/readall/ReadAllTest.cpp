// Read-all and write-all of every family against the device test peer over
// UDP: the pages asked and written, the image and the peer's store after
// them, the messages to the main window, and what happens when a device
// stops answering or the program shuts down in the middle.

#include "PassRig.h"

#include <cstring>

#include "DSPDataBase_7699.h"
#include "DeviceDataManager.h"
#include "LockMgr.h"

namespace
{
struct FamilyCase
{
    peer::Family family;
    const char* address;
    bool isDefault;
};

const FamilyCase kFamilies[] = {
    {peer::Family::XeXu9x9, "127.0.0.21", true},       {peer::Family::XeXu7x9, "127.0.0.22", true},
    {peer::Family::ZyrQt, "127.0.0.23", false},        {peer::Family::ZyrQv, "127.0.0.24", false},
    {peer::Family::ActiveSpeaker, "127.0.0.25", false}, {peer::Family::DigitalAmp, "127.0.0.26", false},
};

LPARAM ReadAllDone(int channel, int number)
{
    return static_cast<LPARAM>(((static_cast<DWORD>(channel) & 0xFFFF) << 16) | (static_cast<DWORD>(number) & 0xFFFF));
}

// Every page of every channel byte of the image from the peer's pattern of seed.
void FillImageFromPattern(CPassRig& rig, int device, std::uint32_t seed)
{
    const std::string& family = rig.m_devices[device].familyText;
    const int last = peer::LastPage(rig.m_devices[device].family);
    for (int channel = 0; channel < 4; ++channel)
    {
        for (int page = 1; page <= last; ++page)
        {
            const peer::Value value = peer::CDevicePeer::PatternPage(seed, channel, page);
            CDevicePacket packet;
            packet.FillPacketHeader(family, PACKET_READ, CODE_PAGE, 0, static_cast<BYTE>(channel),
                                    static_cast<BYTE>(page));
            memcpy(packet.m_frame + DEVICE_VALUE_OFFSET, value.data(), DEVICE_VALUE_SIZE);
            const UINT code = CODE_PAGE;
            packet.DecodePacketValue(PACKET_READ, code, 0, channel, page, rig.Image(device));
        }
    }
}

// The frames the peer took, as (letter, code, channel, page).
std::vector<std::array<int, 4>> Frames(CPassRig& rig, int device)
{
    std::vector<std::array<int, 4>> out;
    for (const peer::ReceivedFrame& f : rig.m_peer.Received(rig.m_devices[device].peerId))
    {
        if (f.bytes.size() == 64)
            out.push_back({f.bytes[2], f.bytes[3], f.bytes[5], f.bytes[4]});
    }
    return out;
}

double ArrivalOf(CPassRig& rig, int device, BYTE letter, BYTE code, size_t nth = 0)
{
    for (const peer::ReceivedFrame& f : rig.m_peer.Received(rig.m_devices[device].peerId))
    {
        if (f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == code && nth-- == 0)
            return f.atMs;
    }
    return -1;
}
}  // namespace

// All six families read at once: the passes run one after another, each
// asks its family's pages in order, posts its completion with its own
// number and the selected channel, and the image then carries every field
// of the peer's pages.
TEST(ReadAll, EveryFamilyFillsTheImageFromThePeer)
{
    CPassRig rig;
    for (const FamilyCase& c : kFamilies)
        rig.AddDevice(c.family, c.address);
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.m_peer.FillPages(rig.m_devices[i].peerId, static_cast<std::uint32_t>(100 + i));
    rig.Start();
    SetAdminMode(1);
    rig.Agent()->m_nSelectedChannel = 2;

    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.Agent()->ReadAllDSP(rig.Instance(static_cast<int>(i)));

    for (size_t i = 0; i < rig.m_devices.size(); ++i)
    {
        const int d = static_cast<int>(i);
        SCOPED_TRACE(rig.m_devices[i].familyText);
        const std::vector<PageRef> plan = ReadPlan(rig.m_devices[i].family, true);
        ASSERT_TRUE(PumpUntil([&] { return rig.PagesDecoded(d) >= plan.size(); }, 60000));
        ASSERT_TRUE(PumpUntil([&] { return rig.CountIo(DEVICE_IO_READ_ALL_SENT, ReadAllDone(2, rig.Number(d))) == 1; },
                              5000));
        EXPECT_EQ(plan, rig.Requests(d, PACKET_READ, CODE_PAGE));
        // Some fields travel in more than one page: the image holds them as
        // the pages, decoded in the order asked, leave them.
        CDSPDataBase_7699 expected;
        for (const PageRef& page : plan)
        {
            const peer::Value stored = rig.m_peer.GetPage(rig.m_devices[i].peerId, page.first, page.second);
            DecodePage(rig.m_devices[i].familyText, page.first, page.second, stored.data(), &expected);
        }
        for (const PageRef& page : plan)
        {
            EXPECT_EQ(ImagePage(rig.m_devices[i].familyText, page.first, page.second, &expected),
                      ImagePage(rig.m_devices[i].familyText, page.first, page.second, rig.Image(d)))
                << page.first << "," << page.second;
        }
    }
    EXPECT_TRUE(rig.WaitForPasses(5000));
    EXPECT_EQ(rig.m_devices.size(), rig.CountIo(DEVICE_IO_READ_ALL_SENT));

    // One at a time: no device's requests overlap another's.
    std::vector<std::pair<double, double>> spans;
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
    {
        const std::vector<peer::ReceivedFrame> frames = rig.m_peer.Received(rig.m_devices[i].peerId);
        ASSERT_FALSE(frames.empty());
        spans.push_back({frames.front().atMs, frames.back().atMs});
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_LT(spans[i - 1].second, spans[i].first);

    // The wait window: 9600 ms at every start, then the family's time.
    const std::vector<WPARAM> times = rig.WaitWindowTimes();
    EXPECT_EQ(12u, times.size());
    EXPECT_EQ(8, std::count(times.begin(), times.end(), 9600u));  // 6 starts, 2 Default ends
    EXPECT_EQ(4, std::count(times.begin(), times.end(), 4800u));
}

// Outside administrator mode a ZYR-QT reads channel byte 3 pages 1-6 only;
// a pass for a device that is gone sends nothing and does not keep the
// semaphore from the next one.
TEST(ReadAll, SpeakerWithoutAdminModeAndAMissingDevice)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::ZyrQt, "127.0.0.31");
    rig.m_peer.FillPages(rig.m_devices[0].peerId, 7);
    rig.Start();

    CDeviceInstanceEx gone = rig.Instance(0);
    gone.Instance = 1000;  // no instance has it
    rig.Agent()->ReadAllDSP(gone);
    rig.Agent()->ReadAllDSP(rig.Instance(0));
    ASSERT_TRUE(rig.WaitForPasses(60000));
    ASSERT_TRUE(PumpUntil([&] { return rig.PagesDecoded(0) >= 6; }, 5000));
    EXPECT_EQ(ReadPlan(peer::Family::ZyrQt, false), rig.Requests(0, PACKET_READ, CODE_PAGE));
    EXPECT_EQ(1u, rig.CountIo(DEVICE_IO_READ_ALL_SENT));
}

// Write-all of every family: the peer's store ends equal to the image for
// every page of the plan, pages outside it are untouched, and the pass ends
// with 'W' 0xF1 and 'S' 0xF0 at channel byte 0, page 0.
TEST(WriteAll, EveryFamilyLeavesThePeerEqualToTheImage)
{
    CPassRig rig;
    for (const FamilyCase& c : kFamilies)
        rig.AddDevice(c.family, c.address);
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.m_peer.FillPages(rig.m_devices[i].peerId, static_cast<std::uint32_t>(200 + i));
    rig.Start();
    SetAdminMode(1);
    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        FillImageFromPattern(rig, static_cast<int>(i), static_cast<std::uint32_t>(300 + i));

    for (size_t i = 0; i < rig.m_devices.size(); ++i)
        rig.Agent()->WriteAllDSP(rig.Instance(static_cast<int>(i)));

    for (size_t i = 0; i < rig.m_devices.size(); ++i)
    {
        const int d = static_cast<int>(i);
        const int id = rig.m_devices[i].peerId;
        SCOPED_TRACE(rig.m_devices[i].familyText);
        ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) >= 1; }, 60000));
        const std::vector<PageRef> plan = WritePlan(rig.m_devices[i].family, true);
        EXPECT_EQ(plan, rig.Requests(d, PACKET_WRITE, CODE_PAGE));
        for (const PageRef& page : plan)
        {
            const peer::Value stored = rig.m_peer.GetPage(id, page.first, page.second);
            EXPECT_EQ(CarriedPage(rig.m_devices[i].familyText, page.first, page.second, stored.data()),
                      ImagePage(rig.m_devices[i].familyText, page.first, page.second, rig.Image(d)))
                << page.first << "," << page.second;
        }
        const std::vector<std::array<int, 4>> frames = Frames(rig, d);
        ASSERT_GE(frames.size(), 2u);
        EXPECT_EQ((std::array<int, 4>{'W', CODE_PAGE_END, 0, 0}), frames[frames.size() - 2]);
        EXPECT_EQ((std::array<int, 4>{'S', CODE_PAGE, 0, 0}), frames.back());
        EXPECT_EQ(1, rig.m_peer.PageEndCount(id));
    }
    // The amplifier writes channel byte 0 only: channel byte 1 keeps its pattern.
    const int amp = 5;
    for (int page = 1; page <= 8; ++page)
        EXPECT_EQ(peer::CDevicePeer::PatternPage(205, 1, page), rig.m_peer.GetPage(rig.m_devices[amp].peerId, 1, page));
    EXPECT_TRUE(rig.WaitForPasses(5000));
    EXPECT_EQ(0, rig.Agent()->m_bAdminPages);
}

// The write-all's closing page end and store go with the ordinary send class
// 0: the pause the send step owes after the store is that class's.
TEST(WriteAll, TheClosingFramesGoWithSendClassZero)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::ZyrQv, "127.0.0.42");
    rig.Start();
    const int id = rig.m_devices[0].peerId;
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) >= 1; }, 60000));
    ASSERT_TRUE(rig.WaitForPasses(5000));
    EXPECT_EQ(1, rig.m_peer.PageEndCount(id));
    // Nothing is sent after the store: its pause is still owed.
    EXPECT_EQ(CDSPDeviceAgent::GetSendClassPause(0, TRANSPORT_UDP), rig.Agent()->m_nPendingPause);
    EXPECT_NE(CDSPDeviceAgent::GetSendClassPause(6, TRANSPORT_UDP), rig.Agent()->m_nPendingPause);
}

// After a speaker "ALL" import outside administrator mode the next write-all
// also writes the admin pages; the one after it does not.
TEST(WriteAll, AdminPagesFlagServesOneWriteAll)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::ZyrQv, "127.0.0.41");
    rig.Start();
    const int id = rig.m_devices[0].peerId;
    rig.Agent()->m_bAdminPages = 1;
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) >= 1; }, 60000));
    EXPECT_EQ(WritePlan(peer::Family::ZyrQv, true), rig.Requests(0, PACKET_WRITE, CODE_PAGE));
    ASSERT_TRUE(rig.WaitForPasses(5000));
    EXPECT_EQ(0, rig.Agent()->m_bAdminPages);

    rig.m_peer.ClearReceived(id);
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return rig.m_peer.StoreCount(id, CODE_PAGE) >= 2; }, 60000));
    EXPECT_EQ(WritePlan(peer::Family::ZyrQv, false), rig.Requests(0, PACKET_WRITE, CODE_PAGE));
}

// The Default write-all waits for the page-end reply armed before it asked:
// a 0xF1 recorded earlier does not end it; without a reply it stores after
// the longest wait, with one at once.
TEST(WriteAll, PageEndWaitIsArmedBeforeTheRequest)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::XeXu9x9, "127.0.0.51");
    rig.Start();
    const int id = rig.m_devices[0].peerId;
    rig.Agent()->m_dwPageEndWaitMs = 1500;

    rig.m_peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Silent).ForCode(CODE_PAGE_END));
    SetLastReplyCode(CODE_PAGE_END);  // as if an earlier transfer's reply came last
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return ArrivalOf(rig, 0, 'S', CODE_PAGE) >= 0; }, 60000));
    const double silentGap = ArrivalOf(rig, 0, 'S', CODE_PAGE) - ArrivalOf(rig, 0, 'W', CODE_PAGE_END);
    EXPECT_GE(silentGap, 1400.0);
    ASSERT_TRUE(rig.WaitForPasses(5000));

    rig.m_peer.SetBehaviour(id, peer::Behaviour());
    rig.Agent()->m_dwPageEndWaitMs = 48000;
    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return ArrivalOf(rig, 0, 'S', CODE_PAGE, 1) >= 0; }, 60000));
    const double answeredGap = ArrivalOf(rig, 0, 'S', CODE_PAGE, 1) - ArrivalOf(rig, 0, 'W', CODE_PAGE_END, 1);
    EXPECT_LT(answeredGap, 1000.0);
    EXPECT_TRUE(rig.WaitForPasses(5000));
}

// A device that stops answering in the middle of a read-all: every request
// still goes out and the completion is posted; the next pass is not held up
// while the silent one waits for its answers; the reply time-out reports the
// device lost, and the pass ends telling how many of its pages were answered.
TEST(ReadAll, DeviceThatStopsAnsweringEndsThePass)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::XeXu7x9, "127.0.0.61");
    rig.AddDevice(peer::Family::DigitalAmp, "127.0.0.62");
    rig.Start();
    const int id = rig.m_devices[0].peerId;
    const int number = rig.Number(0);

    rig.Agent()->ReadAllDSP(rig.Instance(0));
    ASSERT_TRUE(rig.m_peer.WaitForFrames(id, 10, 60000));
    rig.m_peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Silent));

    ASSERT_TRUE(PumpUntil([&] { return rig.CountIo(DEVICE_IO_READ_ALL_SENT) == 1; }, 60000));
    EXPECT_EQ(48u, rig.Requests(0, PACKET_READ, CODE_PAGE).size());
    EXPECT_LT(rig.PagesDecoded(0), 48u);
    rig.Agent()->ReadAllDSP(rig.Instance(1));
    EXPECT_TRUE(PumpUntil([&] { return rig.PagesDecoded(1) >= 16u; }, 60000));
    EXPECT_TRUE(PumpUntil([&] { return rig.CountIo(DEVICE_IO_DISCONNECTED, number) >= 1; }, 15000));

    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_NO_ANSWER, 1, 15000));
    const std::vector<RecordedMessage> told = rig.Messages(UWM_DEVICE_NO_ANSWER);
    ASSERT_EQ(told.size(), 1u) << "the device that answered everything is not reported";
    EXPECT_EQ(told[0].wParam, static_cast<WPARAM>(NO_ANSWER_READ));
    EXPECT_EQ(told[0].lParam, MakeNoAnswerParam(number, static_cast<int>(rig.PagesDecoded(0)), 48));
    EXPECT_TRUE(rig.WaitForPasses(5000));
}

// Shutdown in the middle: a write-all waiting for its page end and a
// read-all waiting for the semaphore both end at once, nothing terminated.
TEST(WriteAll, ShutdownStopsWaitingPasses)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::XeXu9x9, "127.0.0.71");
    rig.AddDevice(peer::Family::ZyrQt, "127.0.0.72");
    rig.Start();
    const int id = rig.m_devices[0].peerId;
    rig.m_peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Silent).ForCode(CODE_PAGE_END));

    rig.Agent()->WriteAllDSP(rig.Instance(0));
    ASSERT_TRUE(PumpUntil([&] { return !rig.Requests(0, PACKET_WRITE, CODE_PAGE_END).empty(); }, 60000));
    rig.Agent()->ReadAllDSP(rig.Instance(1));
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(2, rig.Agent()->GetPassThreadCount());

    const ULONGLONG started = ::GetTickCount64();
    rig.Agent()->StopPassThreads();
    EXPECT_LT(::GetTickCount64() - started, 2000u);
    EXPECT_EQ(0, rig.Agent()->GetPassThreadCount());
    EXPECT_EQ(0, rig.m_peer.StoreCount(id, CODE_PAGE));
    EXPECT_TRUE(rig.Requests(1, PACKET_READ, CODE_PAGE).empty());
    rig.Stop();
}

// The preset recall: the recall frame, 500 ms, 'S' 0xF0, 2000 ms, then a
// normal read-all of the device.
TEST(ReadAll, PresetRecallStoresAndReadsAgain)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::ZyrQt, "127.0.0.81");
    rig.m_peer.FillPages(rig.m_devices[0].peerId, 11);
    rig.Start();

    CDevicePacket recall;
    recall.FillPacketHeader("ZYR-QT", PACKET_WRITE, CODE_PRESET_RECALL, 0, 0, 3);
    rig.Agent()->m_nSelectedInstance = -1;
    rig.Agent()->SendProcessReading(rig.Instance(0), recall);
    EXPECT_EQ(rig.Number(0), rig.Agent()->m_nSelectedInstance);
    ASSERT_TRUE(PumpUntil([&] { return rig.CountIo(DEVICE_IO_READ_ALL_SENT) == 1; }, 60000));
    ASSERT_TRUE(PumpUntil([&] { return rig.PagesDecoded(0) >= 6u; }, 5000));

    const std::vector<std::array<int, 4>> frames = Frames(rig, 0);
    ASSERT_GE(frames.size(), 8u);
    EXPECT_EQ((std::array<int, 4>{'W', CODE_PRESET_RECALL, 0, 3}), frames[0]);
    EXPECT_EQ((std::array<int, 4>{'S', CODE_PAGE, 0, 0}), frames[1]);
    EXPECT_EQ((std::array<int, 4>{'R', CODE_PAGE, 3, 1}), frames[2]);
    const double store = ArrivalOf(rig, 0, 'S', CODE_PAGE);
    EXPECT_GE(store - ArrivalOf(rig, 0, 'W', CODE_PRESET_RECALL), 450.0);
    EXPECT_GE(ArrivalOf(rig, 0, 'R', CODE_PAGE) - store, 1900.0);
    const std::vector<WPARAM> times = rig.WaitWindowTimes();
    EXPECT_EQ((std::vector<WPARAM>{3000, 9600, 4800}), times);
    EXPECT_TRUE(rig.WaitForPasses(5000));
}

// An instance without a data manager (added after start-up): no page is
// sent, yet the read-all posts its completion and the write-all still ends
// with its page end and store.
TEST(ReadAll, InstanceWithoutImageSendsNoPages)
{
    CPassRig rig;
    rig.AddDevice(peer::Family::XeXu9x9, "127.0.0.85");
    rig.Start();
    CDeviceInstanceEx late = rig.Instance(0);
    late.Instance = late.Instance == 999 ? 998 : 999;  // a number no other instance has
    late.DataManager = NULL;
    {
        CLockMgr<CCSWrapper> lock(rig.Agent()->m_csLists, TRUE);
        rig.Agent()->m_instances.push_back(late);
    }
    rig.Agent()->m_dwPageEndWaitMs = 500;

    rig.Agent()->ReadAllDSP(late);
    ASSERT_TRUE(PumpUntil([&] { return rig.CountIo(DEVICE_IO_READ_ALL_SENT, late.Instance) == 1; }, 60000));
    rig.Agent()->WriteAllDSP(late);
    ASSERT_TRUE(PumpUntil([&] { return ArrivalOf(rig, 0, 'S', CODE_PAGE) >= 0; }, 60000));
    EXPECT_TRUE(rig.WaitForPasses(5000));
    const std::vector<std::array<int, 4>> frames = Frames(rig, 0);
    EXPECT_EQ((std::vector<std::array<int, 4>>{{'W', CODE_PAGE_END, 0, 0}, {'S', CODE_PAGE, 0, 0}}), frames);
}
