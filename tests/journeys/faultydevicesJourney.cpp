// A rack in which one device falls silent in the middle of its read-all and
// another answers every read with garbage: the program answers its window
// messages within 200 ms throughout, reads the healthy devices whole (one of them
// on a COM port), drops the
// garbage with a line naming its sender, tells which device stopped answering
// (a log line, its tile shown disconnected, a box naming the devices whose read
// was not answered) and keeps every device of its files.
#include <gtest/gtest.h>

#include <cstdio>

#include "Journey.h"

TEST(Journey, ASilentAndAGarbledDeviceDuringReadAllLeaveTheProgramResponsive)
{
    CJourney journey(L"faulty_devices");
    const int qt = journey.AddDevice(peer::Family::ZyrQt, "QT7658TK", "127.0.0.61", 31);
    const int silent = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.62", 32);
    const int garbled = journey.AddDevice(peer::Family::ZyrQv, "QV6636TK", "127.0.0.63", 33);
    const int amp = journey.AddDevice(peer::Family::DigitalAmp, "YO7787", "127.0.0.64", 34);
    const int serial = journey.AddSerialDevice(peer::Family::XeXu7x9, "XU7679", 35);
    ASSERT_GE(serial, 0) << "the pty pair's COM ports (ORMIX_COM_A, ORMIX_COM_B): " << journey.Peer().LastError();
    for (int i : {qt, silent, garbled, amp})
        ASSERT_GE(i, 0) << journey.Peer().LastError();
    journey.WriteFiles();
    ASSERT_TRUE(journey.Start());

    // Detection has found all four; from the read-all on one answers garbage.
    HWND box = journey.WaitForQuestion(60000);
    ASSERT_NE(box, nullptr) << journey.LogTail();
    peer::CDevicePeer& peer = journey.Peer();
    const int silentId = journey.Device(silent).peerId;
    peer.SetBehaviour(journey.Device(garbled).peerId, peer::Behaviour::Of(peer::Mode::Garbage).ForLetter('R'));
    // From the question's end on, through the whole read-all and what follows it.
    ASSERT_TRUE(CJourney::Press(CJourney::FindChild(box, L"Button", L"OK"), box));
    journey.StartProbing(200);

    // The processor goes silent after its first pages.
    ASSERT_TRUE(WaitUntil([&] { return journey.PageReads(silent) >= 3; }, 60000)) << journey.LogTail();
    peer.SetBehaviour(silentId, peer::Behaviour::Of(peer::Mode::Silent));

    EXPECT_TRUE(WaitUntil(
        [&] { return journey.AllPagesRead(qt) && journey.AllPagesRead(amp) && journey.AllPagesRead(serial); }, 120000))
        << journey.ReadAllState()
        << journey.LogTail();
    // The program says which device stopped answering.
    const RackDevice& gone = journey.Device(silent);
    const std::string noReply = "UDP Device No Reply!! Port(" + std::to_string(gone.listed.port) + ") Address(" +
                                gone.listed.address + ") Disconnected";
    EXPECT_TRUE(WaitUntil([&] { return journey.Log().find(noReply) != std::string::npos; }, 30000))
        << journey.LogTail();
    // Once the reads are over, the user is told which devices did not answer theirs.
    auto closeBox = [](HWND wnd) {
        HWND close = CJourney::FindChild(wnd, L"Button", L"Close");
        return close != NULL && ::IsWindowVisible(close);
    };
    HWND told = journey.WaitForWindow(L"#32770", NULL, 120000, closeBox);
    // Before the pictures: they make the whole window repaint at once, which is the
    // test's doing, not the read-all's.
    journey.StopProbing();
    EXPECT_NE(told, nullptr) << "the unanswered reads were not told\n" << journey.LogTail();
    if (told != NULL)
    {
        journey.Screenshot(L"unanswered_reads_told");
        EXPECT_TRUE(CJourney::Press(CJourney::FindChild(told, L"Button", L"Close"), told));
        // What the box lists came in one box; one that came after it is closed too.
        if (HWND more = journey.WaitForWindow(L"#32770", NULL, 3000, closeBox)) {
            EXPECT_TRUE(CJourney::Press(CJourney::FindChild(more, L"Button", L"Close"), more));
        }
    }
    for (int i : {silent, garbled})
        EXPECT_NE(journey.Log().find(journey.Device(i).listed.model + std::string(" \"device ") + std::to_string(i) +
                                     "\" (" + journey.Device(i).listed.address + ") answered"),
                  std::string::npos)
            << journey.Device(i).listed.family << "\n" << journey.LogTail();
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(journey.MainWindow()) != FALSE; }, 120000))
        << "the read-all never ended\n" << journey.LogTail();
    journey.Screenshot(L"silent_device_disconnected");

    std::printf("window messages: %d probes, %d answered after more than 200 ms, worst %lu ms\n", journey.Probes(),
                journey.LateAnswers(), static_cast<unsigned long>(journey.WorstAnswerMs()));
    EXPECT_GT(journey.Probes(), 0);
    EXPECT_EQ(journey.Unanswered(), 0) << "the program hung";
    EXPECT_EQ(journey.LateAnswers(), 0) << "worst answer " << journey.WorstAnswerMs() << " ms";

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
    const std::string log = journey.Log();
    // The garbage is dropped with a line naming its sender.
    EXPECT_NE(log.find("from " + journey.Device(garbled).listed.address + ":" +
                       std::to_string(journey.Device(garbled).listed.port) + " dropped: no device frame"),
              std::string::npos)
        << journey.LogTail();
    // Only the silent one is said to be gone.
    for (int i : {qt, amp})
        EXPECT_EQ(log.find("Address(" + journey.Device(i).listed.address + ") Disconnected"), std::string::npos)
            << journey.Device(i).listed.family;
    EXPECT_EQ(log.find("Serial Device No Reply!!"), std::string::npos);
    EXPECT_EQ(journey.SavedInstanceCount(), 5) << "a device was lost from the files";
}
