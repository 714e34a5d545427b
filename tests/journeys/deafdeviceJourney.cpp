// Devices that stop answering while the user works with them. A processor goes
// deaf while its input level page is open: the mute clicked there turns red at
// once, and when the reply time-out passes without an answer the cell goes back
// to what the device holds, its tile shows it gone and the log says which device
// and address, all at one time. Another goes silent before the user asks for its
// "DSP Read": the program says which device did not answer, with its address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Journey.h"

namespace
{
const int kClientTabs = 3001;
const int kInputLevelPage = 4002;
const int kMuteCell = 1106;   // the input side's mute switch
const std::uint8_t kMute = 0x07;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT ScreenRect(HWND wnd)
{
    RECT rc;
    ::GetWindowRect(wnd, &rc);
    return rc;
}

// The writes of the mute of that channel the device was sent.
size_t MuteWrites(CJourney& journey, int index, int channel)
{
    size_t n = 0;
    for (const peer::ReceivedFrame& f : journey.Peer().Received(journey.Device(index).peerId))
        n += f.bytes.size() == 64 && f.bytes[2] == 'W' && f.bytes[3] == kMute && f.bytes[5] == channel;
    return n;
}

// Where what stands in the log after the first line holding after, or npos.
size_t FindAfter(const std::string& log, const std::string& after, const std::string& what)
{
    const size_t at = log.find(after);
    return at == std::string::npos ? std::string::npos : log.find(what, at);
}
}  // namespace

TEST(Journey, DevicesThatStopAnsweringAreShownAsTheyAreAndNamed)
{
    CJourney journey(L"deaf_device");
    const int deaf = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.71", 71);
    const int silent = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.72", 72);
    for (int i : {deaf, silent})
        ASSERT_GE(i, 0) << journey.Peer().LastError();
    const std::uint8_t unmuted = 0;   // input channel 2 (its page 1 at 24)
    journey.SetPageBytes(deaf, 1, 1, 24, &unmuted, 1);
    journey.WriteFiles();
    journey.PlaceTiles(deaf, 0, 4);
    journey.PlaceTiles(silent, 1, 4);
    ASSERT_TRUE(journey.Start()) << "the main window was not shown";
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({deaf, silent}, 120000)) << journey.ReadAllState()
                                                                         << journey.LogTail(600);
    peer::CDevicePeer& peer = journey.Peer();
    const RackDevice& gone = journey.Device(deaf);

    // The processor's input channel 2 on its level page, unmuted as the device holds it.
    const POINT tile = Centre(CJourney::ChannelTileRect(0, 1));
    CJourney::DoubleClickClient(journey.MainCanvas(), tile.x, tile.y);
    HWND page = ::GetDlgItem(::GetDlgItem(journey.MainWindow(), kClientTabs), kInputLevelPage);
    ASSERT_TRUE(WaitUntil([&] { return page != NULL && ::IsWindowVisible(page); }, 10000)) << journey.LogTail();
    HWND mute = ::GetDlgItem(page, kMuteCell);
    ASSERT_TRUE(mute != NULL && ::IsWindowVisible(mute));
    ASSERT_TRUE(CJourney::WaitInputTaken(page, 5000));
    auto red = [&](const wchar_t* step) {
        std::unique_ptr<Gdiplus::Bitmap> shot = journey.Shot(step);
        return shot ? CJourney::RedShare(*shot, ScreenRect(mute)) : -1.0;
    };
    ASSERT_LT(red(L"level_page_before"), 0.1) << "the channel should start unmuted";

    // It goes deaf; the user mutes the channel: the cell turns red at once and the write goes out.
    peer.SetBehaviour(gone.peerId, peer::Behaviour::Of(peer::Mode::Silent));
    CJourney::ClickCentre(mute);
    EXPECT_TRUE(WaitUntil([&] { return MuteWrites(journey, deaf, 1) > 0; }, 10000)) << "no mute write";
    EXPECT_TRUE(WaitUntil([&] { return red(L"mute_clicked") > 0.3; }, 10000)) << "the click did not show";

    // Past the reply time-out: the cell shows what the device holds again.
    const std::string lost = "UDP Device No Reply!! Port(" + std::to_string(gone.listed.port) + ") Address(" +
                             gone.listed.address + ") Disconnected - XE7699";
    ASSERT_TRUE(WaitUntil([&] { return journey.Log().find(lost) != std::string::npos; }, 30000)) << journey.LogTail();
    EXPECT_TRUE(WaitUntil([&] { return red(L"mute_set_back") < 0.1; }, 10000))
        << "the mute the device never took still shows";
    // The same time-out took the change back and showed the device gone, and the log names it.
    const std::string log = journey.Log();
    const size_t lostAt = log.find(lost);
    const size_t backAt = FindAfter(log, lost, "XE7699 \"device 0\" (" + gone.listed.address + ") did not answer");
    ASSERT_NE(backAt, std::string::npos) << journey.LogTail();
    EXPECT_LT(backAt - lostAt, 2000u) << "the change was taken back apart from the loss";
    EXPECT_NE(log.find("1 value(s) it never took set back", backAt), std::string::npos) << journey.LogTail();
    // Home: the Main page, where its tile shows it gone.
    ASSERT_TRUE(journey.PressMenuButton(0, "Home")) << journey.LogTail();
    HWND home = journey.ClientPage(0);
    ASSERT_TRUE(WaitUntil([&] { return home != NULL && ::IsWindowVisible(home); }, 10000));
    ASSERT_TRUE(CJourney::WaitInputTaken(journey.MainCanvas(), 5000));
    std::unique_ptr<Gdiplus::Bitmap> main = journey.Shot(L"deaf_device_gone");
    ASSERT_TRUE(main);
    EXPECT_LT(journey.TrayTileShare(*main, deaf), 0.05) << "its tile does not show it gone";
    EXPECT_GT(journey.TrayTileShare(*main, silent), 0.2) << "the other device's tile shows it gone";

    // The other device falls silent; the user asks for its "DSP Read" from its tile's menu.
    ASSERT_TRUE(journey.TakesInputAgain(30000)) << journey.ReadAllState();
    const RackDevice& quiet = journey.Device(silent);
    peer.SetBehaviour(quiet.peerId, peer::Behaviour::Of(peer::Mode::Silent));
    const size_t readsBefore = journey.PageReads(silent);
    // A click on one of its tiles selects it; Save/Recall, DSP Read.
    const POINT other = Centre(CJourney::ChannelTileRect(1, 0));
    CJourney::ClickClient(journey.MainCanvas(), other.x, other.y);
    ASSERT_TRUE(CJourney::WaitInputTaken(journey.MainCanvas(), 5000));
    ASSERT_TRUE(journey.PressMenuButton(2, "Save/Recall")) << journey.LogTail();
    ASSERT_TRUE(journey.PressMenuButton(3, "DSP Read")) << journey.LogTail();
    EXPECT_TRUE(WaitUntil([&] { return journey.PageReads(silent) > readsBefore; }, 20000)) << "no read went out";
    // One box says which device did not answer, with its address.
    HWND box = journey.WaitForWindow(L"#32770", NULL, 60000, [](HWND wnd) {
        HWND close = CJourney::FindChild(wnd, L"Button", L"Close");
        return close != NULL && ::IsWindowVisible(close);
    });
    ASSERT_NE(box, nullptr) << "the read of a silent device ended without a word\n" << journey.LogTail();
    journey.Screenshot(L"silent_read_told");
    EXPECT_NE(journey.Log().find("CDSPDeviceAgent::ReadAllDSP - XE7699 \"device 1\" (" + quiet.listed.address +
                                 ") answered 0 of 48 pages"),
              std::string::npos)
        << journey.LogTail();
    ASSERT_TRUE(CJourney::Press(CJourney::FindChild(box, L"Button", L"Close"), box)) << "the box stayed";
    EXPECT_TRUE(journey.TakesInputAgain(30000)) << journey.ReadAllState();

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
