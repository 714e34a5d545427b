// Channel 1's level, delay and PEQ copied to channels 2-4 of the same processor
// through the tiles' context menu and the copy/paste popup: every target channel
// receives and stores exactly what channel 1 holds, the source is left alone, and
// the program says how many items it pasted.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Journey.h"

namespace
{
const int kLevel = 1002;  // the copy-side boxes; the paste side adds 1000
const int kDelay = 1004;
const int kPeq = 1013;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A channel's side 0 PEQ: a different shape per seed.
PeqBands Bands(int seed)
{
    PeqBands bands{};
    for (int b = 0; b < 17; ++b)
        bands[b] = {static_cast<float>(40 * (b + 1) + seed), 0.5f + 0.25f * ((b + seed) % 4),
                    static_cast<float>(((b + seed) % 7) - 3), static_cast<std::uint8_t>((b + seed) % 5 == 0)};
    return bands;
}

// The frames of a letter the device took for a code, an index byte and a channel.
size_t Frames(const peer::CDevicePeer& p, int id, char letter, std::uint8_t code, std::uint8_t index, int channel)
{
    size_t n = 0;
    for (const peer::ReceivedFrame& f : p.Received(id))
        n += f.bytes.size() == 64 && f.bytes[2] == letter && f.bytes[3] == code && f.bytes[4] == index &&
             f.bytes[5] == channel;
    return n;
}

// Whether an item box shows its tick (the skinned box answers for its own state).
bool Ticked(HWND box)
{
    DWORD_PTR checked = 0;
    return ::SendMessageTimeoutW(box, BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &checked) != 0 && checked == BST_CHECKED;
}

}  // namespace

TEST(Journey, ChannelOnesSettingsPastedIntoChannelsTwoToFourReachEveryChannel)
{
    CJourney journey(L"copy_paste");
    const int dev = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.91", 91);
    ASSERT_GE(dev, 0) << journey.Peer().LastError();
    // Channel 1: its own PEQ, -3.5 dB, muted, 120 delay steps; the others flat, unmuted, no delay.
    const PeqBands source = Bands(0);
    for (int ch = 0; ch < 4; ++ch)
    {
        journey.SetPeqPages(dev, ch, ch == 0 ? source : Bands(ch));
        journey.SetLevelPage(dev, ch, ch == 0 ? -3.5f : 0.0f);
        const std::uint8_t mute = ch == 0 ? 1 : 0;
        journey.SetPageBytes(dev, ch, 1, 24, &mute, 1);
        const std::uint8_t delay[3] = {static_cast<std::uint8_t>(ch == 0 ? 120 : 0), 0, 0};
        journey.SetPageBytes(dev, ch, 1, 39, delay, sizeof(delay));
    }
    journey.WriteFiles();
    journey.PlaceTiles(dev, 0, 4);
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({dev}, 120000)) << journey.ReadAllState() << journey.LogTail(600);
    HWND canvas = journey.MainCanvas();
    peer::CDevicePeer& peer = journey.Peer();
    const int id = journey.Device(dev).peerId;

    // Copy: channel 1 selected, "Copy" from its menu, LEVEL, DELAY and PEQ ticked, "적용".
    const POINT one = Centre(CJourney::ChannelTileRect(0, 0));
    CJourney::ClickClient(canvas, one.x, one.y);
    ASSERT_TRUE(journey.ChooseFromTileMenu(one, 0)) << "no menu on the selected tile\n" << journey.LogTail();
    HWND copy = journey.WaitForWindow(L"#32770", L"Copy", 10000);
    ASSERT_NE(copy, nullptr) << "no copy popup";
    for (int item : {kLevel, kDelay, kPeq})
    {
        HWND box = ::GetDlgItem(copy, item);
        ASSERT_NE(box, nullptr) << "no box " << item << " for an input channel";
        CJourney::ClickCentre(box);
        // The next click waits for this one: the box holds the pointer until it has taken it.
        ASSERT_TRUE(WaitUntil([&] { return Ticked(box); }, 5000)) << "box " << item << " not ticked";
    }
    journey.Screenshot(L"copy_popup");
    CJourney::ClickCentre(::GetDlgItem(copy, IDOK));
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(copy); }, 10000)) << "the copy popup stayed";

    // Paste: channels 2, 3 and 4 selected, "Paste" from the menu; the copied items come ticked.
    const POINT targets[] = {Centre(CJourney::ChannelTileRect(0, 1)), Centre(CJourney::ChannelTileRect(0, 2)),
                             Centre(CJourney::ChannelTileRect(0, 3))};
    CJourney::ClickClient(canvas, targets[0].x, targets[0].y);
    CJourney::HoldKey(VK_CONTROL, true);
    CJourney::ClickClient(canvas, targets[1].x, targets[1].y);
    CJourney::ClickClient(canvas, targets[2].x, targets[2].y);
    CJourney::HoldKey(VK_CONTROL, false);
    ASSERT_TRUE(journey.ChooseFromTileMenu(targets[2], 1)) << "no menu on the selected tiles\n" << journey.LogTail();
    HWND paste = journey.WaitForWindow(L"#32770", L"Paste", 10000);
    ASSERT_NE(paste, nullptr) << "no paste popup (is \"Paste\" enabled after the copy?)";
    for (int item : {kLevel, kDelay, kPeq})
        EXPECT_TRUE(Ticked(::GetDlgItem(paste, item + 1000))) << "paste box " << item + 1000 << " not ticked";
    journey.Screenshot(L"paste_popup");
    CJourney::ClickCentre(::GetDlgItem(paste, IDOK));
    // The frames take seconds to go out: the wait window says so meanwhile.
    EXPECT_TRUE(WaitUntil([&] { return journey.WaitWindow() != NULL; }, 10000)) << "no wait window during the paste";

    // The result, once every frame has gone out.
    HWND result = journey.WaitForQuestion(60000);
    ASSERT_NE(result, nullptr) << "no result after the paste\n" << journey.LogTail();
    journey.Screenshot(L"paste_result");
    ASSERT_TRUE(CJourney::Press(CJourney::FindChild(result, L"Button", L"OK"), result)) << "the result stayed";
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(paste); }, 10000)) << "the paste popup stayed";

    // Every target channel took and stored channel 1's values, byte for byte.
    const peer::Value level = peer.GetPage(id, 0, 1);
    for (int ch = 1; ch <= 3; ++ch)
    {
        EXPECT_EQ(Frames(peer, id, 'W', 0x01, 0, ch), 1u) << "level of channel " << ch + 1;
        EXPECT_EQ(Frames(peer, id, 'S', 0x01, 0, ch), 1u) << "level of channel " << ch + 1;
        EXPECT_EQ(std::memcmp(peer.GetValue(id, 0x01, 0, ch).data(), level.data(), 4), 0) << "level " << ch + 1;
        EXPECT_EQ(peer.GetValue(id, 0x07, 0, ch)[0], level[24]) << "mute of channel " << ch + 1;
        EXPECT_EQ(Frames(peer, id, 'S', 0x07, 0, ch), 1u) << "mute of channel " << ch + 1;
        EXPECT_EQ(std::memcmp(peer.GetValue(id, 0x04, 0, ch).data(), level.data() + 39, 3), 0) << "delay " << ch + 1;
        EXPECT_EQ(Frames(peer, id, 'S', 0x04, 0, ch), 1u) << "delay of channel " << ch + 1;
        for (int b = 0; b < 17; ++b)
        {
            PeqBandValues v{};
            ASSERT_TRUE(journey.StoredPeqBand(dev, ch, b, v)) << "channel " << ch + 1 << " band " << b + 1;
            EXPECT_EQ(v.freq, source[b].freq) << "channel " << ch + 1 << " band " << b + 1;
            EXPECT_EQ(v.q, source[b].q) << "channel " << ch + 1 << " band " << b + 1;
            EXPECT_EQ(v.boost, source[b].boost) << "channel " << ch + 1 << " band " << b + 1;
            EXPECT_EQ(v.bypass, source[b].bypass) << "channel " << ch + 1 << " band " << b + 1;
            const std::uint8_t code = b == 0 || b == 16 ? 0x0B : 0x02;
            const std::uint8_t index = b == 0 ? 0 : b == 16 ? 1 : static_cast<std::uint8_t>(b);
            EXPECT_EQ(Frames(peer, id, 'S', code, index, ch), 1u) << "channel " << ch + 1 << " band " << b + 1;
        }
    }
    // The source channel's parameters were read, not written (device codes from
    // 0x80 on, such as the identity, are not channel parameters).
    size_t sourceWrites = 0;
    for (const peer::ReceivedFrame& f : peer.Received(id))
        sourceWrites += f.bytes.size() == 64 && f.bytes[2] == 'W' && f.bytes[3] < 0x80 && f.bytes[5] == 0;
    EXPECT_EQ(sourceWrites, 0u);

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
