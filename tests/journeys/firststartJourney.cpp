// First start with a configured rack of one device of every family: the program
// finds them, asks whether to read them, reads every one after the user's "OK",
// and the Main page stands in front with every device's tile showing it connected;
// every device answered and stays in the files.
#include <gtest/gtest.h>

#include "Journey.h"

TEST(Journey, FirstStartFindsReadsAndShowsEveryDevice)
{
    CJourney journey(L"first_start");
    const struct
    {
        peer::Family family;
        const char* model;
        const char* address;
    } rack[] = {{peer::Family::ZyrQt, "QT7658TK", "127.0.0.41"},     {peer::Family::ZyrQv, "QV6636TK", "127.0.0.42"},
                {peer::Family::ActiveSpeaker, "RB6657TK", "127.0.0.43"}, {peer::Family::XeXu7x9, "XU7679", "127.0.0.44"},
                {peer::Family::DigitalAmp, "YO7787", "127.0.0.45"},   {peer::Family::XeXu9x9, "XE7699", "127.0.0.46"}};
    std::vector<int> all;
    for (const auto& d : rack)
    {
        const int i = journey.AddDevice(d.family, d.model, d.address, 11 + static_cast<std::uint32_t>(all.size()));
        ASSERT_GE(i, 0) << journey.Peer().LastError();
        all.push_back(i);
    }
    journey.WriteFiles();
    ASSERT_TRUE(journey.Start()) << "the main window was not shown";

    ASSERT_TRUE(journey.AnswerQuestionAndReadAll(all, 120000)) << journey.ReadAllState() << journey.LogTail(600);
    for (int i : all)
        EXPECT_TRUE(journey.AllPagesRead(i)) << journey.Device(i).listed.family;

    // The Main page stands in front with its canvas.
    HWND mainPage = CJourney::FindChild(journey.MainWindow(), NULL, L"Main");
    ASSERT_NE(mainPage, nullptr);
    EXPECT_TRUE(::IsWindowVisible(mainPage));
    // Every device's tile in the tray shows it connected (its blue face; grey when gone).
    std::unique_ptr<Gdiplus::Bitmap> shot = journey.Shot(L"main_page_after_read_all");
    ASSERT_TRUE(shot) << "no screenshot to look at";
    for (int i : all)
        EXPECT_GT(journey.TrayTileShare(*shot, i), 0.2) << journey.Device(i).listed.family << " does not show connected";

    // Every device answered the program and none was lost from its files.
    const std::string log = journey.Log();
    for (int i : all)
        EXPECT_NE(log.find("Reading Success!! Port(" + std::to_string(journey.Device(i).listed.port) + ") Address(" +
                           journey.Device(i).listed.address + ")"),
                  std::string::npos)
            << journey.Device(i).listed.family;
    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
    EXPECT_EQ(journey.SavedInstanceCount(), static_cast<int>(all.size()));
}
