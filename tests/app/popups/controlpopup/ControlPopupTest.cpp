// The "Device Control" popup as a real modeless window of the real main
// window, over the real device manager with speakers played by the test peer
// over UDP: which speakers get strips, the frames of its switches and of its
// All loops with their pacing, the lamps, and its launcher and close handling,
// also while a loop runs and at shutdown.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "DSPDataBase.h"
#include "DeviceMessages.h"
#include "ModelessPopupRig.h"
#include "ModelessPopups.h"
#include "OrmixFormControl.h"
#include "OrmixFormDelay_QT7658.h"
#include "ViewMessages.h"

namespace
{
// Two connected ZYR-QT, a ZYR-QV that nothing answers for (no detection pass
// a reply time-out starts can find it), and an amplifier.
enum { QT_A = 0, QT_B = 1, QV_OFF = 2, AMP = 3 };
std::vector<RigDevice> Speakers()
{
    return {{peer::Family::ZyrQt, "127.0.0.111", true, true},
            {peer::Family::ZyrQt, "127.0.0.112", true, true},
            {peer::Family::ZyrQv, "127.0.0.113", false, false},
            {peer::Family::DigitalAmp, "127.0.0.114", true, true}};
}

class ControlPopup : public ::testing::Test
{
protected:
    ControlPopup() : rig(Speakers()) {}

    COrmixFormControl* Open()
    {
        EXPECT_EQ(0, rig.dlg.ToggleDeviceControlPopup());
        CModelessPopupRig::Drain(100);
        return gDeviceControlPopup;
    }
    HWND Popup() const { return gDeviceControlPopup != NULL ? gDeviceControlPopup->GetSafeHwnd() : NULL; }
    bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(Popup(), id)) != FALSE; }
    bool Ticked(int id) const { return ::SendDlgItemMessageW(Popup(), id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // Every write and store of the speakers, in order of arrival.
    std::vector<peer::ReceivedFrame> AllFrames() const
    {
        std::vector<peer::ReceivedFrame> all;
        for (int d : {QT_A, QT_B, QV_OFF})
        {
            const std::vector<peer::ReceivedFrame> f = rig.Frames(d);
            all.insert(all.end(), f.begin(), f.end());
        }
        std::sort(all.begin(), all.end(),
                  [](const peer::ReceivedFrame& a, const peer::ReceivedFrame& b) { return a.atMs < b.atMs; });
        return all;
    }

    CModelessPopupRig rig;
};

}  // namespace

TEST(ControlPopupStrips, OnlyNetworkedZyrSpeakersGetAStripWithTheirInputChannel)
{
    // A ZYR-QV without an address gets a strip only while its state is exactly UDP.
    CModelessPopupRig rig({{peer::Family::ZyrQt, "127.0.0.121", true, true},
                           {peer::Family::ZyrQt, "127.0.0.122", false, false},
                           {peer::Family::ZyrQv, NULL, false, false},
                           {peer::Family::ZyrQv, NULL, false, false},
                           {peer::Family::DigitalAmp, "127.0.0.125", true, true},
                           {peer::Family::ActiveSpeaker, "127.0.0.126", true, true}});
    rig.Agent()->SetInstanceConnectionBit(rig.Number(2), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    rig.Agent()->SetInstanceConnectionBit(rig.Number(3), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    rig.Agent()->SetInstanceConnectionBit(rig.Number(3), CDeviceInstanceEx::CONNECTION_SERIAL, TRUE);
    rig.dlg.ToggleDeviceControlPopup();
    CModelessPopupRig::Drain(100);
    ASSERT_NE(gDeviceControlPopup, nullptr);
    COrmixFormControl& popup = *gDeviceControlPopup;
    const struct
    {
        int device;
        int inputChannel;
        bool enabled;
        COLORREF caption;
    } expected[] = {{0, 3, true, RGB(255, 102, 255)}, {1, 3, false, RGB(255, 255, 255)}, {2, 0, true, RGB(255, 102, 255)}};
    ASSERT_EQ(3, popup.m_nStripCount);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        DeviceControlStrip& s = *popup.Strip(i);
        EXPECT_EQ(rig.Number(expected[i].device), s.m_nInstance);
        EXPECT_EQ(expected[i].inputChannel, s.m_nInputChannel);
        EXPECT_EQ(expected[i].caption, s.m_cellName.m_crText);
        EXPECT_EQ(4, s.m_cellName.GetState());
        for (CWnd* w : {static_cast<CWnd*>(&s.m_btnStandby), static_cast<CWnd*>(&s.m_btnMute),
                        static_cast<CWnd*>(&s.m_btnFind)})
            EXPECT_EQ(expected[i].enabled, w->IsWindowEnabled() != FALSE);
        for (CWnd* lamp : {&s.m_btnLimit, &s.m_btnOverload, &s.m_btnPeak})
            EXPECT_FALSE(lamp->IsWindowEnabled());
    }
    EXPECT_NE(nullptr, ::GetDlgItem(popup.GetSafeHwnd(), COrmixFormControl::ID_ALL_MUTE));
    ShootPopup(popup.GetSafeHwnd(), L"app_controlpopup_strips_connected_and_not");
}

TEST(ControlPopupStrips, WithoutSpeakersThereAreNoAllButtons)
{
    CModelessPopupRig rig({{peer::Family::DigitalAmp, "127.0.0.131", true, true}});
    rig.dlg.ToggleDeviceControlPopup();
    CModelessPopupRig::Drain(100);
    ASSERT_NE(gDeviceControlPopup, nullptr);
    EXPECT_EQ(0, gDeviceControlPopup->m_nStripCount);
    EXPECT_EQ(nullptr, ::GetDlgItem(gDeviceControlPopup->GetSafeHwnd(), COrmixFormControl::ID_ALL_STANDBY));
    EXPECT_TRUE(gDeviceControlPopup->IsWindowVisible());
    ShootPopup(gDeviceControlPopup->GetSafeHwnd(), L"app_controlpopup_no_speakers");
}

TEST_F(ControlPopup, SwitchesWriteAtOnceAndStoreAfterTheCommitPumpToTheirDeviceOnly)
{
    ASSERT_NE(Open(), nullptr);
    const struct
    {
        const char* what;
        int strip;
        int base;  // the control's id less the strip index
        bool check;
        int code;
        int channel;
        const char* letters;
    } table[] = {
        {"Stand by of strip 2", QT_B, DeviceControlStrip::STANDBY, true, 0x11, 3, "WS"},
        {"Mute of strip 1", QT_A, DeviceControlStrip::MUTE, true, 0x07, 3, "WS"},
        // Find names no channel, whatever the speaker's input.
        {"Find of strip 1", QT_A, DeviceControlStrip::FIND, false, 0xB0, 0, "W"},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        rig.ClearFrames();
        ClickControl(Popup(), row.base + row.strip, row.check);
        rig.WaitFrames(row.strip, strlen(row.letters));
        CModelessPopupRig::Drain(300);
        const std::vector<peer::ReceivedFrame> frames = rig.Frames(row.strip);
        ASSERT_EQ(row.letters, Letters(frames));
        for (const peer::ReceivedFrame& f : frames)
        {
            EXPECT_EQ(row.code, f.bytes[3]);
            EXPECT_EQ(row.channel, f.bytes[5]);
        }
        if (frames.size() == 2)
        {
            EXPECT_EQ(1, frames[0].bytes[8]) << "the value the click wrote into the image";
            EXPECT_GE(frames[1].atMs - frames[0].atMs, 225.0);
        }
        EXPECT_TRUE(rig.Frames(1 - row.strip).empty()) << "the other speaker heard nothing";
    }
    BYTE standby = 0;
    rig.Image(QT_B)->GetStandby(3, 0, standby);
    EXPECT_EQ(1, standby);
}

TEST_F(ControlPopup, AllStandbyPacesItsFramesASecondApart)
{
    ASSERT_NE(Open(), nullptr);
    rig.ClearFrames();
    ClickControl(Popup(), COrmixFormControl::ID_ALL_STANDBY, false);
    rig.WaitFrames(QT_B, 2);
    const std::vector<peer::ReceivedFrame> frames = AllFrames();
    ASSERT_EQ("WSWS", Letters(frames));
    for (size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_EQ(0x11, frames[i].bytes[3]);
        EXPECT_EQ(3, frames[i].bytes[5]);
        if (i > 0)
        {
            EXPECT_GE(frames[i].atMs - frames[i - 1].atMs, 950.0) << i;
        }
    }
    EXPECT_EQ(1, frames[0].bytes[8]);
    EXPECT_TRUE(Ticked(DeviceControlStrip::STANDBY + QT_A));
    EXPECT_TRUE(Ticked(DeviceControlStrip::STANDBY + QT_B));
    EXPECT_FALSE(Ticked(DeviceControlStrip::STANDBY + QV_OFF)) << "a speaker not connected is skipped";
}

TEST_F(ControlPopup, AllMuteMutesThenUnmutesTheConnectedSpeakers80MsApart)
{
    ASSERT_NE(Open(), nullptr);
    BYTE offMute = 1;
    rig.Image(QV_OFF)->SetMute(0, 0, offMute);
    for (BYTE expected : {BYTE(1), BYTE(0)})
    {
        SCOPED_TRACE(static_cast<int>(expected));
        rig.ClearFrames();
        ClickControl(Popup(), COrmixFormControl::ID_ALL_MUTE, false);
        rig.WaitFrames(QT_B, 2);
        const std::vector<peer::ReceivedFrame> frames = AllFrames();
        ASSERT_EQ("WSWS", Letters(frames));
        // Timed where the devices take them: the manager's queue and the workers'
        // threads may hand one frame on some milliseconds late, which shortens the
        // gap after it but not the whole run.
        for (size_t i = 0; i < frames.size(); ++i)
        {
            EXPECT_EQ(0x07, frames[i].bytes[3]);
            if (i > 0)
            {
                EXPECT_GE(frames[i].atMs - frames[i - 1].atMs, 55.0) << i;
            }
        }
        EXPECT_GE(frames.back().atMs - frames.front().atMs, 3 * 80.0 - 25.0);
        EXPECT_EQ(expected, frames[0].bytes[8]);
        EXPECT_EQ(expected, frames[2].bytes[8]);
        EXPECT_EQ(expected == 1, Ticked(DeviceControlStrip::MUTE + QT_A));
    }
    BYTE mute = 0;
    rig.Image(QV_OFF)->GetMute(0, 0, mute);
    EXPECT_EQ(1, mute) << "the speaker not connected keeps its mute";
}

TEST_F(ControlPopup, StatusReportsOfItsSpeakersLightTheirLamps)
{
    ASSERT_NE(Open(), nullptr);
    StatusEx status = {0x0100, 0};  // only the word's high byte: Overload
    rig.Image(QT_A)->SetStatusEx(3, 0, status);
    const BYTE on = 1;
    rig.Image(QT_A)->SetStandby(3, 0, on);
    const WPARAM a = static_cast<WPARAM>(rig.Number(QT_A));
    const WPARAM b = static_cast<WPARAM>(rig.Number(QT_B));
    const struct
    {
        const char* what;
        WPARAM instance;
        LPARAM lParam;  // code | index << 24
        bool refreshes;
    } table[] = {
        {"page 5", a, 0x050000F0, false},
        {"status of the other speaker", b, 0x00000012, false},
        {"page 6", a, 0x060000F0, true},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        rig.dlg.SendMessage(UWM_DEVICE_DATA, row.instance, row.lParam);
        EXPECT_EQ(row.refreshes, Ticked(DeviceControlStrip::OVERLOAD + QT_A));
        EXPECT_EQ(row.refreshes, Ticked(DeviceControlStrip::STANDBY + QT_A));
    }
    EXPECT_FALSE(Ticked(DeviceControlStrip::LIMIT + QT_A));
    EXPECT_FALSE(Ticked(DeviceControlStrip::PEAK + QT_A));
    EXPECT_FALSE(gDeviceControlPopup->Strip(QV_OFF)->IsConnected()) << rig.Instance(QV_OFF).ConnectionState;
    ShootPopup(Popup(), L"app_controlpopup_overload_lamp_and_standby");
}

TEST_F(ControlPopup, ASpeakerDetectedLaterGetsItsSwitchesAndItsColour)
{
    ASSERT_NE(Open(), nullptr);
    DeviceControlStrip& strip = *gDeviceControlPopup->Strip(QV_OFF);
    ASSERT_FALSE(strip.m_btnStandby.IsWindowEnabled());
    rig.Agent()->SetInstanceConnectionBit(rig.Number(QV_OFF), CDeviceInstanceEx::CONNECTION_UDP, TRUE);
    // As the identify-reply handler reports it: the instance in the high word.
    rig.dlg.SendMessage(UWM_DEVICE_DETECTED, 0, MAKELPARAM(CDeviceInstanceEx::CONNECTION_UDP, rig.Number(QV_OFF)));
    EXPECT_TRUE(strip.IsConnected());
    for (CWnd* w : {static_cast<CWnd*>(&strip.m_btnStandby), static_cast<CWnd*>(&strip.m_btnMute),
                    static_cast<CWnd*>(&strip.m_btnFind)})
        EXPECT_TRUE(w->IsWindowEnabled());
    EXPECT_EQ(RGB(255, 102, 255), strip.m_cellName.m_crText);
}

TEST_F(ControlPopup, TheToggleOpensOnceClosesAndShowsAHiddenPopupAgain)
{
    // The I/O Config page's "Device Control" goes through the Main page's canvas.
    rig.dlg.DispatchMenuCommand(17, 4);
    CModelessPopupRig::Drain(100);
    COrmixFormControl* first = gDeviceControlPopup;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(gDeviceControlPopupOpen);
    EXPECT_TRUE(first->IsWindowVisible());

    rig.dlg.ToggleDeviceControlPopup();
    EXPECT_EQ(nullptr, gDeviceControlPopup);
    EXPECT_FALSE(gDeviceControlPopupOpen);

    COrmixFormControl* second = Open();
    ASSERT_NE(second, nullptr);
    second->ShowWindow(SW_HIDE);
    rig.dlg.ToggleDeviceControlPopup();
    EXPECT_EQ(second, gDeviceControlPopup) << "the same popup, not a second one";
    EXPECT_TRUE(second->IsWindowVisible());

    // Its own close button asks the main window, which deletes it; a second request finds nothing.
    ClickControl(Popup(), IDCANCEL, false);
    CModelessPopupRig::Drain(100);
    EXPECT_EQ(nullptr, gDeviceControlPopup);
    rig.dlg.SendMessage(UWM_CONTROL_POPUP_CLOSED, 1, 0);
    EXPECT_EQ(nullptr, gDeviceControlPopup);
}

TEST_F(ControlPopup, ClosedDuringAnAllLoopItStopsTheLoopAndGoesWhenTheLoopHasReturned)
{
    ASSERT_NE(Open(), nullptr);
    COrmixFormControl* popup = gDeviceControlPopup;
    rig.ClearFrames();
    bool disabled = false, toggleIgnored = false, kept = false, hidden = false;
    CDuringHandler during([&] {
        if (rig.Frames(QT_A).empty())
            return false;
        disabled = !Enabled(COrmixFormControl::ID_ALL_STANDBY) && !Enabled(COrmixFormControl::ID_ALL_MUTE) &&
                   !Enabled(IDCANCEL);
        rig.dlg.ToggleDeviceControlPopup();
        toggleIgnored = gDeviceControlPopup == popup && popup->IsWindowVisible();
        // The close request as the close button and Escape send it.
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        CModelessPopupRig::Drain(50);
        kept = gDeviceControlPopup == popup && popup->IsLoopRunning();
        hidden = !popup->IsWindowVisible();
        return true;
    });
    ::PostMessageW(Popup(), WM_COMMAND, MAKEWPARAM(COrmixFormControl::ID_ALL_STANDBY, BN_CLICKED), 0);
    const bool gone = PumpUntil([] { return gDeviceControlPopup == NULL; }, 10000);
    EXPECT_TRUE(disabled) << "the All buttons and the close button are disabled while the loop runs";
    EXPECT_TRUE(toggleIgnored);
    EXPECT_TRUE(kept) << "not deleted while its loop was on the stack";
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(gone) << "deleted once the loop returned";
    EXPECT_FALSE(gDeviceControlPopupOpen);
    // The write that was out got its store; the second speaker was not reached.
    rig.WaitFrames(QT_A, 2);
    EXPECT_EQ("WS", Letters(rig.Frames(QT_A)));
    CModelessPopupRig::Drain(1200);
    EXPECT_TRUE(rig.Frames(QT_B).empty());
}

TEST_F(ControlPopup, QuitDeletesBothIdlePopupsBeforeTheMainWindowCloses)
{
    ASSERT_NE(Open(), nullptr);
    rig.dlg.ToggleDigitalAmpPopup(rig.Instance(AMP), 1, L"Device Control");
    ASSERT_NE(gDigitalAmpPopup, nullptr);
    rig.dlg.LoadMenuPage(0);
    rig.dlg.OnMenuButton(9);  // "Quit"
    EXPECT_EQ(nullptr, rig.dlg.GetSafeHwnd()) << "the main window is gone";
    EXPECT_EQ(nullptr, gDeviceControlPopup);
    EXPECT_FALSE(gDeviceControlPopupOpen);
    EXPECT_EQ(nullptr, gDigitalAmpPopup);
    EXPECT_FALSE(gDigitalAmpPopupOpen);
}

TEST_F(ControlPopup, ClosingTheMainWindowDuringAnAllLoopLeavesThePopupToTheProgramsEnd)
{
    ASSERT_NE(Open(), nullptr);
    COrmixFormControl* popup = gDeviceControlPopup;
    bool keptHidden = false;
    {
        CDuringHandler during([&] {
            if (rig.Frames(QT_A).empty())
                return false;
            rig.dlg.SendMessage(WM_CLOSE);
            keptHidden = gDeviceControlPopup == popup && !popup->IsWindowVisible();
            return true;
        });
        ::SendMessageW(popup->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(COrmixFormControl::ID_ALL_STANDBY, BN_CLICKED),
                       0);
        EXPECT_TRUE(during.Done());
    }
    EXPECT_TRUE(keptHidden);
    EXPECT_EQ(nullptr, rig.dlg.GetSafeHwnd()) << "the main window is gone";
    EXPECT_FALSE(popup->IsLoopRunning()) << "the loop ended";
    EXPECT_EQ(popup, gDeviceControlPopup);
    // What the program's end does once the message loop is over.
    DeleteModelessPopups();
    EXPECT_EQ(nullptr, gDeviceControlPopup);
    EXPECT_FALSE(gDeviceControlPopupOpen);
}

TEST_F(ControlPopup, ASpeakerPopupTakesTheMeterReadingsOnlyWhileItsWindowLives)
{
    COrmixFormDelay_QT7658 popup(rig.Instance(QT_A), 3, 0, L"Input Level / Delay", &rig.dlg);
    HWND registered = NULL;
    bool routed = false;
    CDuringHandler during([&] {
        registered = rig.dlg.m_hMeterWnd;
        if (registered == NULL || !::IsWindowVisible(registered))
            return false;
        // A reading of the channel shown reaches it through the main window's routing.
        MeterLevel level = {{-6.0f, -9.0f}};
        rig.Image(QT_A)->SetMeterLevel(3, 0, level);
        rig.dlg.SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(rig.Number(QT_A)), 0x14 | (3 << 8));
        routed = popup.m_canvasMeter1.GetMeter() != NULL && popup.m_canvasMeter1.GetMeter()->GetStoredValue() == -6.0f;
        ::PostMessageW(registered, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    popup.DoModal();
    EXPECT_TRUE(during.Done());
    EXPECT_EQ(popup.GetSafeHwnd(), nullptr);
    EXPECT_NE(registered, nullptr) << "the popup registered its window for the meter readings";
    EXPECT_TRUE(routed);
    EXPECT_EQ(nullptr, rig.dlg.m_hMeterWnd) << "withdrawn with the window";
    // A reading after the popup has gone reaches nobody.
    rig.dlg.SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(rig.Number(QT_A)), 0x14 | (3 << 8));
}
