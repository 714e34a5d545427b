// The speaker level/delay popup as a real modal window over the real device
// manager, with two ZYR-QT devices played by the test peer over UDP on
// 127.0.0.1: the frames its switches and its delay commit send, and which
// meter readings move its meters.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "DeviceTestRig.h"
#include "OrmixFormDelay_ActiveSpeaker.h"
#include "OrmixFormDelay_QT7658.h"
#include "PopupTestSupport.h"
#include "ProgramRun.h"
#include "PumpUntil.h"
#include "ViewMessages.h"

namespace
{
class CSpeakerRig : public CDeviceTestRig
{
public:
    explicit CSpeakerRig(peer::Family family = peer::Family::ZyrQt)
        : CDeviceTestRig(L"ormix-popups-", L"popups test main window", {UWM_DEVICE_DATA})
    {
        NameDetectSemaphore(L"popups");
        for (size_t i = 0; i < 2; ++i)
            m_played.push_back(PlayUdp(family, "127.0.0.1"));
        std::vector<CDeviceInstanceEx> instances;
        for (size_t i = 0; i < m_played.size(); ++i)
            instances.push_back(ListedInstance(m_played[i], "QT" + std::to_string(i), i));
        EXPECT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        StartAgent();
        for (int i = 0; i < 2; ++i)
            MarkConnected(i, false);
        SetCurrentTabAlias(L"Main");
    }

    // The writes and stores device took, in order of arrival.
    std::vector<peer::ReceivedFrame> Frames(int device) const
    {
        std::vector<peer::ReceivedFrame> frames;
        for (const peer::ReceivedFrame& f : m_peer.Received(m_played[device].peerId))
            if (f.accepted && f.bytes.size() >= 8 && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
                frames.push_back(f);
        return frames;
    }
    bool WaitFrames(int device, size_t count)
    {
        return PumpUntil([&] { return Frames(device).size() >= count; }, 10000);
    }
    void Clear(int device) { m_peer.ClearReceived(m_played[device].peerId); }
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }

    std::vector<PlayedDevice> m_played;
};

class SpeakerPopup : public ::testing::Test
{
protected:
    CSpeakerRig rig;
};

std::string Letters(const std::vector<peer::ReceivedFrame>& frames)
{
    std::string letters;
    for (const peer::ReceivedFrame& f : frames)
        letters += static_cast<char>(f.bytes[2]);
    return letters;
}

void Click(HWND wnd, int id)
{
    ::SendMessageW(wnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(wnd, id)));
}

// The refresh the popup posts to itself has run once the cells show the image.
void SettleRefresh()
{
    PumpUntil([] { return false; }, 100);
}
}  // namespace

TEST_F(SpeakerPopup, APolarityClickWritesAtOnceAndStoresAfterTheCommitPump)
{
    // Channel 3 is the ZYR-QT's input.
    COrmixFormDelay_QT7658 popup(rig.Instance(0), 3, 0, L"Input Level / Delay", NULL);
    std::vector<peer::ReceivedFrame> frames;
    std::wstring before, after;
    popuptest::RunWithInspection([&] { return popup.DoModal(); },
                                 [&](HWND wnd) {
                                     SettleRefresh();
                                     before = popup.m_cellPolarity.GetText().GetString();
                                     ::RedrawWindow(wnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                                     EXPECT_EQ("", popuptest::MissingRingSides(wnd)) << "ring sides missing";
                                     SaveScreenshot(L"app_popups_speaker_qt");
                                     rig.Clear(0);
                                     Click(wnd, COrmixFormDelay_QT7658::ID_POLARITY);
                                     after = popup.m_cellPolarity.GetText().GetString();
                                     rig.WaitFrames(0, 2);
                                     frames = rig.Frames(0);
                                     ::PostMessageW(wnd, WM_COMMAND, IDCANCEL, 0);
                                 });
    // Whatever the image held, the click shows and sends the other polarity.
    ASSERT_TRUE(before == L"Polarity(+)" || before == L"Polarity(-)");
    EXPECT_NE(before, after);
    const BYTE now = after == L"Polarity(+)" ? 1 : 0;
    ASSERT_EQ("WS", Letters(frames));
    for (const peer::ReceivedFrame& f : frames)
    {
        EXPECT_EQ(0x08, f.bytes[3]);  // polarity, input side
        EXPECT_EQ(3, f.bytes[5]);     // the popup's channel
    }
    EXPECT_EQ(now, frames[0].bytes[8]);  // taken from the image the click wrote
    EXPECT_GE(frames[1].atMs - frames[0].atMs, 225.0);
}

TEST_F(SpeakerPopup, ABypassClickCommitsTheDelayWriteThenItsStore)
{
    DelayParam delay = {};
    delay.Delay = 25;
    rig.Image(0)->SetDelay(0, 1, delay);
    COrmixFormDelay_QT7658 popup(rig.Instance(0), 0, 1, L"Output Level / Delay", NULL);  // an output channel
    std::vector<peer::ReceivedFrame> frames;
    bool metersHidden = false;
    popuptest::RunWithInspection([&] { return popup.DoModal(); },
                                 [&](HWND wnd) {
                                     SettleRefresh();
                                     metersHidden = !popup.m_canvasMeter1.IsWindowVisible() &&
                                                    !popup.m_canvasMeter2.IsWindowVisible();
                                     rig.Clear(0);
                                     Click(wnd, COrmixFormDelay_QT7658::ID_BYPASS);
                                     rig.WaitFrames(0, 2);
                                     frames = rig.Frames(0);
                                     ::PostMessageW(wnd, WM_COMMAND, IDCANCEL, 0);
                                 });
    EXPECT_TRUE(metersHidden) << "an output popup shows no meters";
    ASSERT_EQ("WS", Letters(frames));
    EXPECT_EQ(0x44, frames[0].bytes[3]);  // delay, output side
    EXPECT_EQ(0x44, frames[1].bytes[3]);
    EXPECT_EQ(1, frames[0].bytes[10]);    // bypassed
    EXPECT_GE(frames[1].atMs - frames[0].atMs, 75.0);  // 100 ms, queue jitter aside
    DelayParam stored = {};
    rig.Image(0)->GetDelay(0, 1, stored);
    EXPECT_EQ(1, stored.ByPass);
}

TEST_F(SpeakerPopup, OnlyReadingsOfTheDeviceAndChannelShownMoveTheMeters)
{
    MeterLevel level = {{-12.0f, -18.0f}};
    rig.Image(0)->SetMeterLevel(3, 0, level);
    rig.Image(0)->SetMeterLevel(0, 0, level);
    rig.Image(1)->SetMeterLevel(3, 0, level);
    COrmixFormDelay_QT7658 popup(rig.Instance(0), 3, 0, L"Input Level / Delay", NULL);
    struct Case
    {
        const char* name;
        int device;
        int channel;
        int code;
        bool moves;
    };
    const Case cases[] = {
        {"another device", 1, 3, 0x14, false},
        {"another channel", 0, 0, 0x14, false},
        {"not a meter level", 0, 3, 0x54, false},
        {"the channel shown", 0, 3, 0x14, true},
    };
    std::vector<float> seen;
    bool metersShown = false;
    popuptest::RunWithInspection([&] { return popup.DoModal(); },
                                 [&](HWND wnd) {
                                     SettleRefresh();
                                     metersShown = popup.m_canvasMeter1.IsWindowVisible() &&
                                                   popup.m_canvasMeter2.IsWindowVisible();
                                     for (const Case& c : cases)
                                     {
                                         const LPARAM where = c.code | (c.channel << 8);
                                         ::SendMessageW(wnd, UWM_DEVICE_DATA, rig.Number(c.device), where);
                                         seen.push_back(popup.m_canvasMeter1.GetMeter()->GetStoredValue());
                                         seen.push_back(popup.m_canvasMeter2.GetMeter()->GetStoredValue());
                                     }
                                     SaveScreenshot(L"app_popups_speaker_meters");
                                     ::PostMessageW(wnd, WM_COMMAND, IDCANCEL, 0);
                                 });
    EXPECT_TRUE(metersShown) << "an input popup of one device shows its meters";
    ASSERT_EQ(8u, seen.size());
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NE(-12.0f, seen[2 * i]);
        EXPECT_NE(-18.0f, seen[2 * i + 1]);
    }
    EXPECT_FLOAT_EQ(-12.0f, seen[6]);
    EXPECT_FLOAT_EQ(-18.0f, seen[7]);
}

TEST(ActiveSpeakerPopup, ARefreshChecksTheModeReadAndAModeClickWritesThenStores)
{
    CSpeakerRig rig(peer::Family::ActiveSpeaker);
    // Channel 0 is the ActiveSpeaker's input.
    rig.Image(0)->SetMode(0, 0, 2);
    COrmixFormDelay_ActiveSpeaker popup(rig.Instance(0), 0, 0, L"Input Level / Delay", NULL);
    std::vector<int> checks;
    std::vector<peer::ReceivedFrame> frames;
    bool toneShown = false;
    popuptest::RunWithInspection([&] { return popup.DoModal(); },
                                 [&](HWND wnd) {
                                     SettleRefresh();
                                     for (CxSkinButton& b : popup.m_btnMode)
                                         checks.push_back(static_cast<int>(b.SendMessage(BM_GETCHECK)));
                                     toneShown = popup.m_canvasTreble.IsWindowVisible() &&
                                                 popup.m_btnHighPass[3].IsWindowVisible();
                                     SaveScreenshot(L"app_popups_speaker_activespeaker");
                                     rig.Clear(0);
                                     Click(wnd, COrmixFormDelay_ActiveSpeaker::ID_MODE + 2);  // "Live"
                                     rig.WaitFrames(0, 2);
                                     frames = rig.Frames(0);
                                     ::PostMessageW(wnd, WM_COMMAND, IDCANCEL, 0);
                                 });
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), checks) << "mode 2 is Club";
    EXPECT_TRUE(toneShown);
    ASSERT_EQ("WS", Letters(frames));
    EXPECT_EQ(12, frames[0].bytes[3]);
    EXPECT_EQ(12, frames[1].bytes[3]);
    EXPECT_EQ(0, frames[0].bytes[5]);
    EXPECT_EQ(3, frames[0].bytes[8]);  // Live
    EXPECT_GE(frames[1].atMs - frames[0].atMs, 225.0);
}
