// The detection question comes of itself, whenever a device is found: it never
// comes up under a press the user has begun on the page. A device silent at
// start is found while the user holds the button down on a task-bar button; the
// question waits, the press is the button's, and only after the release does the
// question show; it reads the device on "OK".
#include <gtest/gtest.h>

#include "Journey.h"

TEST(Journey, TheDetectionQuestionWaitsForAPressInProgressToEnd)
{
    CJourney journey(L"question_click");
    const int dev = journey.AddDevice(peer::Family::ZyrQt, "QT7658TK", "127.0.0.76", 76);
    ASSERT_GE(dev, 0) << journey.Peer().LastError();
    peer::CDevicePeer& peer = journey.Peer();
    const int id = journey.Device(dev).peerId;
    peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Silent));
    journey.WriteFiles();
    ASSERT_TRUE(journey.Start()) << "the main window was not shown";
    // Detection asks for it and hears nothing.
    ASSERT_TRUE(WaitUntil([&] { return journey.Requests(dev, 'R', 0x86) > 0; }, 30000)) << journey.LogTail();
    ASSERT_TRUE(journey.TakesInputAgain(30000));

    // The user presses the task bar's "Save/Recall" and holds the button; the device answers meanwhile.
    // (A first click on the Main tab, which is already shown: the pointer is the user's from then on.)
    CJourney::ClickClient(journey.MainWindow(), 41, 30);
    ASSERT_TRUE(CJourney::WaitInputTaken(journey.MainWindow(), 5000));
    HWND taskbar = ::GetDlgItem(journey.MainWindow(), 3006);
    RECT bar;
    ::GetClientRect(taskbar, &bar);
    const POINT saveRecall = {(bar.right * 5) / 20, bar.bottom - 12};   // button 2 of ten
    const size_t logBefore = journey.Log().size();
    CJourney::PressClient(taskbar, saveRecall);
    peer.SetBehaviour(id, peer::Behaviour::Of(peer::Mode::Normal));
    const char waits[] = "a box waits for the mouse button to be released";
    const bool heldBack = WaitUntil([&] { return journey.Log().find(waits, logBefore) != std::string::npos; }, 60000);
    const bool shownUnderThePress = journey.WaitForQuestion(0) != NULL;
    journey.Screenshot(L"press_held");
    CJourney::ReleaseClient(taskbar, saveRecall);
    ASSERT_TRUE(heldBack) << "the device was not found while the button was held\n" << journey.LogTail();
    EXPECT_FALSE(shownUnderThePress) << "the question came up under the press";

    // The press was the page's: the task bar took it as its "Save/Recall"; then the question.
    const std::string log = journey.Log();
    const size_t taken = log.find("COrmixDlg::OnTabSelected", logBefore);
    EXPECT_TRUE(taken != std::string::npos && log.find("Index(2)", taken) != std::string::npos &&
                log.find("(Save/Recall)", taken) != std::string::npos)
        << "the press did not reach the task bar\n" << journey.LogTail();
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({dev}, 30000)) << journey.ReadAllState() << journey.LogTail(600);

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
