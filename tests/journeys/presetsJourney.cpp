// Presets on the Preset page: the user picks preset 7, types a Hangul name into
// the name box and saves; the device is told to store preset 7 and keeps the
// name, and picking the preset again shows the name the device gives back. A
// recall makes the device load the preset and store, and the program read it
// whole again; a delete tells the device to delete it.
#include <gtest/gtest.h>

#include <algorithm>

#include "Journey.h"

namespace
{
const int kPresetPage = 1;
const int kPresetCanvasId = 5700;
const int kNameEditId = 5800;
const int kPreset = 7;

// The centre of the tile of preset n in the canvas's grid of 120 x 48 tiles below its top strip.
POINT TileCentre(HWND canvas, int n)
{
    RECT rc;
    ::GetClientRect(canvas, &rc);
    const int columns = std::max(1, static_cast<int>((rc.right - 58) / 120.0));
    const int k = n - 1;
    return {(k % columns) * 120 + 60, 48 + (k / columns) * 48 + 24};
}

void PickPreset(HWND canvas, int n)
{
    const POINT at = TileCentre(canvas, n);
    CJourney::ClickClient(canvas, at.x, at.y);
}

std::vector<std::uint8_t> Ansi949(const std::wstring& text)
{
    char bytes[64] = {};
    const int n = ::WideCharToMultiByte(949, 0, text.c_str(), static_cast<int>(text.size()), bytes, 64, NULL, NULL);
    return std::vector<std::uint8_t>(bytes, bytes + n);
}
}  // namespace

TEST(Journey, StoreRecallAndDeleteAPresetWithAHangulName)
{
    CJourney journey(L"presets");
    const int processor = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.71", 41);
    ASSERT_GE(processor, 0) << journey.Peer().LastError();
    journey.WriteFiles();
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({processor}, 120000)) << journey.ReadAllState() << journey.LogTail();
    peer::CDevicePeer& peer = journey.Peer();
    const int id = journey.Device(processor).peerId;

    // Home -> "Save/Recall" -> "Preset" opens the preset menu; then the Preset tab.
    ASSERT_TRUE(journey.PressMenuButton(2, "Save/Recall")) << journey.LogTail();
    ASSERT_TRUE(journey.PressMenuButton(8, "Preset")) << journey.LogTail();
    ASSERT_TRUE(journey.SelectClientTab(kPresetPage)) << journey.LogTail();
    HWND page = journey.ClientPage(kPresetPage);
    HWND canvas = ::GetDlgItem(page, kPresetCanvasId);
    ASSERT_NE(canvas, nullptr);
    HWND edit = ::GetDlgItem(canvas, kNameEditId);
    ASSERT_NE(edit, nullptr);

    // Pick preset 7: the program asks the device for its name.
    PickPreset(canvas, kPreset);
    ASSERT_TRUE(WaitUntil([&] { return journey.Requests(processor, 'R', 0x85, kPreset) == 1; }, 10000))
        << journey.LogTail();
    ASSERT_TRUE(peer.WaitForSent(id, peer.SentCount(id), 5000));
    journey.Screenshot(L"preset_picked");  // a round trip: the (empty) name is shown

    // Type the name and save.
    const std::wstring name = L"거실 공연 프리셋";
    CJourney::ClickCentre(edit);
    CJourney::TypeText(name);
    ASSERT_TRUE(WaitUntil([&] { return CJourney::TextOf(edit) == name; }, 5000))
        << "the name box holds " << CJourney::TextOf(edit).size() << " characters";
    ASSERT_TRUE(journey.PressMenuButton(1, "Save"));
    // The name first, then the store of preset 7, then the program asks for the map again.
    ASSERT_TRUE(WaitUntil([&] { return journey.Requests(processor, 'W', 0x81, kPreset) == 1; }, 10000))
        << journey.LogTail();
    EXPECT_EQ(journey.Requests(processor, 'W', 0x85, kPreset), 1u);
    EXPECT_TRUE(WaitUntil([&] { return journey.Requests(processor, 'R', 0x88) >= 2; }, 10000));
    // The device keeps the name in its code page, zero-padded in its 32-byte field.
    const peer::Value stored = peer.GetValue(id, 0x85, kPreset, 0);
    const std::vector<std::uint8_t> expected = Ansi949(name);
    ASSERT_EQ(expected.size(), 16u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), stored.begin()));
    EXPECT_TRUE(std::all_of(stored.begin() + 16, stored.begin() + 32, [](std::uint8_t b) { return b == 0; }));

    // Another preset, then 7 again: the name box shows what the device gives back.
    PickPreset(canvas, kPreset + 1);
    ASSERT_TRUE(WaitUntil([&] { return CJourney::TextOf(edit).empty(); }, 10000)) << journey.LogTail();
    PickPreset(canvas, kPreset);
    EXPECT_TRUE(WaitUntil([&] { return CJourney::TextOf(edit) == name; }, 10000)) << journey.LogTail();
    journey.Screenshot(L"stored");

    // A recall of preset 7: the device is told to load it and store, and the program reads
    // the device whole again after it.
    peer.ClearReceived(id);
    const size_t refreshed = journey.PagesRefreshed();
    ASSERT_TRUE(journey.PressMenuButton(2, "Recall"));
    ASSERT_TRUE(journey.ConfirmQuestion(10000)) << "no recall question";
    EXPECT_TRUE(journey.ReadAllEnds({processor}, refreshed, 60000)) << journey.ReadAllState();
    EXPECT_EQ(journey.Requests(processor, 'W', 0x80, kPreset), 1u);
    // Recall, store, then the pages, in that order.
    const std::vector<peer::ReceivedFrame> frames = peer.Received(id);
    auto recall = std::find_if(frames.begin(), frames.end(), [](const peer::ReceivedFrame& f) {
        return f.bytes[2] == 'W' && f.bytes[3] == 0x80;
    });
    auto store = std::find_if(recall, frames.end(),
                              [](const peer::ReceivedFrame& f) { return f.bytes[2] == 'S' && f.bytes[3] == 0xF0; });
    auto firstPage = std::find_if(frames.begin(), frames.end(),
                                  [](const peer::ReceivedFrame& f) { return f.bytes[2] == 'R' && f.bytes[3] == 0xF0; });
    EXPECT_TRUE(recall < store && store < firstPage);
    journey.Screenshot(L"recalled");

    // Delete: the device is told to delete preset 7, and the program asks for the map again.
    peer.ClearReceived(id);
    ASSERT_TRUE(journey.PressMenuButton(3, "Delete"));
    ASSERT_TRUE(journey.ConfirmQuestion(10000)) << "no delete question";
    EXPECT_TRUE(WaitUntil([&] { return journey.Requests(processor, 'W', 0x82, kPreset) == 1; }, 10000))
        << journey.LogTail();
    EXPECT_TRUE(WaitUntil([&] { return journey.Requests(processor, 'R', 0x88) >= 1; }, 10000));
    journey.Screenshot(L"deleted");

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
    EXPECT_EQ(journey.SavedInstanceCount(), 1);
}
