// A level edit on an input level page: after the read-all, the processor's input
// channel 1 is shown and its level fader dragged with the real pointer. The device
// is written while the knob moves and stored once, at the earliest 250 ms after the
// drop; its store holds the value, and the page still shows it after the reply.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Journey.h"

namespace
{
const int CLIENT_TABS = 3001;
const int INPUT_LEVEL_PAGE = 4002;
const int LEVEL_CANVAS = 5200;
const std::uint8_t LEVEL = 0x01;

std::vector<peer::ReceivedFrame> LevelFrames(const CJourney& journey, int index)
{
    std::vector<peer::ReceivedFrame> frames;
    for (const peer::ReceivedFrame& f : const_cast<CJourney&>(journey).Peer().Received(journey.Device(index).peerId))
        if (f.accepted && f.bytes.size() == 64 && (f.bytes[2] == 'W' || f.bytes[2] == 'S') && f.bytes[3] == LEVEL &&
            f.bytes[5] == 1)
            frames.push_back(f);
    return frames;
}

float ValueOf(const peer::ReceivedFrame& f)
{
    float value;
    std::memcpy(&value, f.bytes.data() + 8, sizeof(value));
    return value;
}

POINT Centre(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
}  // namespace

TEST(Journey, ALevelDragWritesWhileMovingStoresAfterTheDropAndStaysShown)
{
    CJourney journey(L"level");
    const int processor = journey.AddDevice(peer::Family::XeXu9x9, "XE7699", "127.0.0.51", 21);
    ASSERT_GE(processor, 0) << journey.Peer().LastError();
    journey.WriteFiles();
    journey.PlaceTiles(processor, 0, 4);
    ASSERT_TRUE(journey.Start()) << "the main window was not shown";
    ASSERT_TRUE(journey.AnswerQuestionAndReadAll({processor}, 60000)) << journey.ReadAllState() << journey.LogTail(600);

    // The processor's input channel 1: a double click on its tile on the Main page.
    const POINT tile = Centre(CJourney::ChannelTileRect(0, 1));
    CJourney::DoubleClickClient(journey.MainCanvas(), tile.x, tile.y);
    HWND page = ::GetDlgItem(::GetDlgItem(journey.MainWindow(), CLIENT_TABS), INPUT_LEVEL_PAGE);
    ASSERT_TRUE(WaitUntil([&] { return page != NULL && ::IsWindowVisible(page); }, 10000)) << journey.LogTail();
    HWND fader = ::GetDlgItem(page, LEVEL_CANVAS);
    ASSERT_TRUE(fader != NULL && ::IsWindowVisible(fader));
    ::RedrawWindow(fader, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    POINT knob = {};
    ASSERT_TRUE(WaitUntil([&] { return CJourney::KnobCentre(fader, knob); }, 5000)) << "no knob on the fader";
    RECT rc;
    ::GetClientRect(fader, &rc);
    const int step = knob.y < rc.bottom / 2 ? 8 : -8;  // towards the middle of the scale

    // A user's first click on the fader gives it the focus.
    CJourney::ClickClient(fader, knob.x, knob.y);
    ASSERT_TRUE(WaitUntil([&] { return CJourney::FocusOf(fader) == fader; }, 5000)) << "the fader took no focus";
    journey.Screenshot(L"input_before_drag");

    // The knob dragged in steps: a write arrives while the button is still held.
    ASSERT_TRUE(LevelFrames(journey, processor).empty()) << "knob at " << knob.x << "," << knob.y;
    // The canvas reads the pointer where each message finds it, as a hand moves slower
    // than the program: the press is taken before the pointer moves, and every step is
    // drawn before the next.
    CJourney::PressClient(fader, knob);
    ASSERT_TRUE(CJourney::WaitInputTaken(fader, 5000)) << "the press was not taken";
    POINT at = {knob.x, knob.y + (step > 0 ? 1 : -1)};
    CJourney::MoveClient(fader, at);
    ASSERT_TRUE(CJourney::WaitInputTaken(fader, 5000));
    // Where the knob is drawn with the focus on its canvas.
    POINT held = {};
    ASSERT_TRUE(CJourney::KnobCentre(fader, held));
    const LONG start = held.y;
    LONG lastDrawn = start;
    for (int i = 0; i < 10; ++i)
    {
        at.y += step;
        CJourney::MoveClient(fader, at);
        ASSERT_TRUE(CJourney::WaitInputTaken(fader, 5000));
        // The knob follows the pointer down or up the scale (the canvas places it where
        // the pointer was at the move before: one step behind).
        if (i == 0)
            continue;
        POINT drawn = {};
        EXPECT_TRUE(WaitUntil(
            [&] { return CJourney::KnobCentre(fader, drawn) && (drawn.y - lastDrawn) * step > 0; }, 5000))
            << "step " << i << ": knob drawn at " << drawn.y << ", before at " << lastDrawn;
        lastDrawn = drawn.y;
    }
    EXPECT_TRUE(WaitUntil([&] { return !LevelFrames(journey, processor).empty(); }, 5000))
        << "no write while the knob moves";
    const size_t whileHeld = LevelFrames(journey, processor).size();
    const double drop = peer::NowMs();
    CJourney::ReleaseClient(fader, at);

    ASSERT_TRUE(WaitUntil(
        [&] {
            const auto frames = LevelFrames(journey, processor);
            return !frames.empty() && frames.back().bytes[2] == 'S';
        },
        5000))
        << journey.LogTail();
    const auto frames = LevelFrames(journey, processor);
    ASSERT_GE(whileHeld, 1u);
    for (size_t i = 0; i < whileHeld; ++i)
        EXPECT_EQ('W', frames[i].bytes[2]) << i;
    EXPECT_LT(frames.front().atMs, drop);
    const peer::ReceivedFrame& store = frames.back();
    EXPECT_GE(store.atMs - drop, 250.0) << "the store waits for the drop to settle";
    size_t stores = 0;
    for (const peer::ReceivedFrame& f : frames)
        stores += f.bytes[2] == 'S';
    EXPECT_EQ(1u, stores);

    // The store names no value: the device keeps the value written last.
    const peer::ReceivedFrame& lastWrite = frames[frames.size() - 2];
    ASSERT_EQ('W', lastWrite.bytes[2]);
    const float value = ValueOf(lastWrite);
    EXPECT_GE(value, -80.0f);
    EXPECT_EQ(1, journey.Peer().StoreCount(journey.Device(processor).peerId, LEVEL));
    const peer::Value kept = journey.Peer().GetValue(journey.Device(processor).peerId, LEVEL, 0, 1);
    float stored;
    std::memcpy(&stored, kept.data(), sizeof(stored));
    EXPECT_FLOAT_EQ(value, stored);

    // After the reply the knob stands where it was dropped, away from where it started.
    ::RedrawWindow(fader, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    POINT after = {};
    ASSERT_TRUE(CJourney::KnobCentre(fader, after));
    EXPECT_NEAR(lastDrawn, after.y, 2) << "knob was at " << start;
    EXPECT_GT(std::abs(after.y - start), 40);
    journey.Screenshot(L"input_after_drag");

    ASSERT_EQ(journey.Quit(), 0u) << journey.LogTail();
}
