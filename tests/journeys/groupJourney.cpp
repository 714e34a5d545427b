// A group of two amplifiers made on the Main page, its limiter threshold edited
// once on the group's Limiter page (on its keypad), the group deleted: both amplifiers get the
// threshold, each written and then stored 80 ms later; the keypad on the limiter
// shows what they store; the group is gone from the tabs and from the files.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <sstream>
#include <string>

#include "Journey.h"

namespace
{
// The number keypad's clear and digit buttons.
const int kPadClear = 1119;
const int kPadDigit0 = 1107;

// The limiter chart on its canvas: inputs -60..+40 dB across x 40..505, outputs
// the same up y 442..20; the knob sits on the diagonal at the threshold.
POINT LimiterKnob(double threshold)
{
    return POINT{static_cast<LONG>(40 + 4.65 * (threshold + 60)), static_cast<LONG>(442 - 4.22 * (threshold + 60))};
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The arrival times of the limiter threshold frames of a letter at a channel.
std::vector<double> ThresholdFrames(const peer::CDevicePeer& p, int id, char letter)
{
    std::vector<double> at;
    for (const peer::ReceivedFrame& f : p.Received(id))
        if (f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == 0x09 && f.bytes[4] == 3 && f.bytes[5] == 0)
            at.push_back(f.atMs);
    return at;
}

// Whether a channel tile is drawn: its connected model picture is blue.
bool TileShown(const CJourney& journey, HWND canvas, const RECT& tile, const wchar_t* step)
{
    std::unique_ptr<Gdiplus::Bitmap> shot = journey.Shot(step);
    const RECT inner = {tile.left + 14, tile.top + 12, tile.right - 14, tile.bottom - 26};
    return shot && CJourney::BlueShare(*shot, CJourney::ToScreen(canvas, inner)) > 0.05;
}

// How many groups the group file holds; the program leaves no file for none.
int GroupsIn(const std::string& text)
{
    if (text.empty())
        return 0;
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream in(text);
    if (!Json::parseFromStream(builder, in, &root, &errors))
        return -1;
    return static_cast<int>(root["DeviceGroup"].size());
}
}  // namespace

TEST(Journey, AGroupOfTwoAmplifiersGetsItsLimiterThresholdAndIsDeletedAgain)
{
    CJourney journey(L"group");
    const int first = journey.AddDevice(peer::Family::DigitalAmp, "YO7787", "127.0.0.81", 81);
    const int second = journey.AddDevice(peer::Family::DigitalAmp, "YO7787", "127.0.0.82", 82);
    ASSERT_GE(first, 0) << journey.Peer().LastError();
    ASSERT_GE(second, 0) << journey.Peer().LastError();
    for (int amp : {first, second})
        journey.SetLimiterPage(amp, 0, 100, 12, -6.0f);
    journey.WriteFiles();
    journey.PlaceTiles(first, 0, 2);
    journey.PlaceTiles(second, 1, 2);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({first, second}, 120000)) << journey.ReadAllState() << journey.LogTail(600);

    // Channel 1 of each amplifier: a click on the one, Ctrl and a click on the other.
    HWND canvas = journey.MainCanvas();
    const POINT tileOne = Centre(CJourney::ChannelTileRect(0, 0));
    const POINT tileTwo = Centre(CJourney::ChannelTileRect(1, 0));
    CJourney::ClickClient(canvas, tileOne.x, tileOne.y);
    CJourney::HoldKey(VK_CONTROL, true);
    CJourney::ClickClient(canvas, tileTwo.x, tileTwo.y);
    CJourney::HoldKey(VK_CONTROL, false);
    journey.Screenshot(L"two_channels_selected");

    // "Group", then "Make Group": the group's tab comes and stands in front.
    journey.ClickMenuButton(5);
    journey.ClickMenuButton(1);
    // The group's page shows its two members alone.
    const RECT otherTile = CJourney::ChannelTileRect(0, 1);
    EXPECT_TRUE(WaitUntil([&] { return !TileShown(journey, canvas, otherTile, L"group_made"); }, 15000))
        << "the group's page shows more than its members";
    EXPECT_TRUE(TileShown(journey, canvas, CJourney::ChannelTileRect(0, 0), L"group_made"));

    // The group's "Level" opens the output pages of its members; its Limiter tab.
    journey.ClickMenuButton(4);
    ASSERT_TRUE(journey.ClickClientTab(L"Limiter", 1)) << journey.LogTail();
    HWND limiter = CJourney::FindChild(journey.Page(L"Limiter"), NULL, L"Limiter");
    ASSERT_NE(limiter, nullptr);
    ASSERT_TRUE(journey.WaitIdle(10000));
    journey.Screenshot(L"limiter_of_the_group");

    // The threshold typed on the knob's keypad: it opens on the members' -6 dB,
    // is cleared and given 2. (The keypad, not a drag: the chart takes its drags
    // from raw mouse input, which after the group's page switches may go to another
    // canvas; the journey keeps to the path that always reaches it.)
    peer::CDevicePeer& peer = journey.Peer();
    const int idOne = journey.Device(first).peerId;
    const int idTwo = journey.Device(second).peerId;
    const POINT knob = LimiterKnob(-6);
    CJourney::DoubleClickClient(limiter, knob.x, knob.y);
    HWND entry = journey.WaitForNumberPad(10000);
    ASSERT_NE(entry, nullptr) << "no keypad on the limiter's knob";
    EXPECT_EQ(std::wcstod(CJourney::PadText(entry).c_str(), nullptr), -6.0) << CJourney::PadText(entry).c_str();
    CJourney::ClickCentre(::GetDlgItem(entry, kPadClear));
    ASSERT_TRUE(WaitUntil([&] { return CJourney::PadText(entry).empty(); }, 5000)) << CJourney::PadText(entry).c_str();
    CJourney::ClickCentre(::GetDlgItem(entry, kPadDigit0 + 2));
    ASSERT_TRUE(WaitUntil([&] { return CJourney::PadText(entry) == L"2"; }, 5000)) << CJourney::PadText(entry).c_str();
    ASSERT_TRUE(CJourney::Press(::GetDlgItem(entry, IDOK), entry));
    ASSERT_TRUE(WaitUntil(
        [&] { return !ThresholdFrames(peer, idOne, 'S').empty() && !ThresholdFrames(peer, idTwo, 'S').empty(); },
        10000))
        << "the group's members did not store the threshold\n" << journey.LogTail();
    journey.Screenshot(L"threshold_entered");

    // Both store it after the group's write pass and its 80 ms pause (seen at the
    // device as 40 ms and more: the send queues pace a write on its way out, and
    // the store that follows may find them empty).
    const float entered = 2.0f;
    for (int amp : {first, second})
    {
        EXPECT_FLOAT_EQ(journey.StoredThreshold(amp, 0), entered) << journey.Device(amp).listed.address;
        const int id = journey.Device(amp).peerId;
        const std::vector<double> writes = ThresholdFrames(peer, id, 'W');
        const std::vector<double> stores = ThresholdFrames(peer, id, 'S');
        ASSERT_FALSE(writes.empty());
        ASSERT_EQ(stores.size(), 1u);
        std::printf("%s: store %.1f ms after its write\n", journey.Device(amp).listed.address.c_str(),
                    stores.front() - writes.back());
        EXPECT_GE(stores.front() - writes.back(), 40.0) << "a store came before the group's writes had settled";
        EXPECT_LT(writes.back(), stores.front());
    }

    // The chart shows what they store: its keypad opens on the threshold.
    const POINT moved = LimiterKnob(entered);
    CJourney::DoubleClickClient(limiter, moved.x, moved.y);
    HWND pad = journey.WaitForNumberPad(10000);
    ASSERT_NE(pad, nullptr) << "no keypad on the limiter's knob";
    EXPECT_EQ(std::wcstod(CJourney::PadText(pad).c_str(), nullptr), entered) << CJourney::PadText(pad).c_str();
    journey.CancelPad(pad);

    // "Home" leads back to the group's tab; both members are selected again and taken out.
    journey.ClickMenuButton(0);
    HWND mainPage = journey.Page(L"Main");
    ASSERT_TRUE(WaitUntil([&] { return ::IsWindowVisible(mainPage) != FALSE; }, 10000));
    CJourney::ClickClient(canvas, tileOne.x, tileOne.y);
    CJourney::HoldKey(VK_CONTROL, true);
    CJourney::ClickClient(canvas, tileTwo.x, tileTwo.y);
    CJourney::HoldKey(VK_CONTROL, false);
    journey.ClickMenuButton(2);
    // The group's tab goes and the Main page shows every channel again.
    EXPECT_TRUE(WaitUntil([&] { return TileShown(journey, canvas, otherTile, L"group_deleted"); }, 15000))
        << "the Main page did not come back";

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
    EXPECT_EQ(GroupsIn(journey.File(L"Config\\device_group.qdn")), 0) << journey.File(L"Config\\device_group.qdn");
}
