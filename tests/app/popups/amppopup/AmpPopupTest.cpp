// The amplifier popup as a real modeless window of the real main window, over
// the real device manager with two DigitalAmp amplifiers played by the test
// peer over UDP: the frames of its mode, Power and Find, what a refresh and
// the amplifier's status reports show, and its launcher and close handling,
// also while its commit pumps messages.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "DSPDataBase.h"
#include "DeviceMessages.h"
#include "ModelessPopupRig.h"
#include "ModelessPopups.h"
#include "OrmixFormControl_DigitalAmp.h"
#include "ViewMessages.h"

namespace
{
enum { AMP_A = 0, AMP_B = 1 };
const int CHANNEL = 1;

class AmpPopup : public ::testing::Test
{
protected:
    AmpPopup()
        : rig({{peer::Family::DigitalAmp, "127.0.0.141", true, true},
               {peer::Family::DigitalAmp, "127.0.0.142", true, true}})
    {
    }

    COrmixFormControl_DigitalAmp* Open()
    {
        EXPECT_EQ(0, rig.dlg.ToggleDigitalAmpPopup(rig.Instance(AMP_A), CHANNEL, L"Device Control"));
        CModelessPopupRig::Drain(100);
        return gDigitalAmpPopup;
    }
    HWND Popup() const { return gDigitalAmpPopup != NULL ? gDigitalAmpPopup->GetSafeHwnd() : NULL; }
    bool Ticked(int id) const { return ::SendDlgItemMessageW(Popup(), id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    std::string Lamps() const
    {
        std::string lit;
        for (int id : {COrmixFormControl_DigitalAmp::ID_THERMAL, COrmixFormControl_DigitalAmp::ID_PROTECT,
                       COrmixFormControl_DigitalAmp::ID_CLIP})
            lit += Ticked(id) ? '1' : '0';
        return lit;
    }

    CModelessPopupRig rig;
};
}  // namespace

TEST_F(AmpPopup, ModeAndPowerWriteAtOnceAndStoreAfterTheCommitPump)
{
    ASSERT_NE(Open(), nullptr);
    const struct
    {
        const char* what;
        int id;
        bool check;
        int code;
        int channel;
        int value;
        const char* letters;
    } table[] = {
        {"Pararel", COrmixFormControl_DigitalAmp::ID_MODE + 1, false, 0x0C, CHANNEL, 2, "WS"},
        {"Power", COrmixFormControl_DigitalAmp::ID_STANDBY, true, 0x11, CHANNEL, 1, "WS"},
        {"Find", COrmixFormControl_DigitalAmp::ID_FIND, false, 0xB0, 0, 0, "W"},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        rig.ClearFrames();
        ClickControl(Popup(), row.id, row.check);
        rig.WaitFrames(AMP_A, strlen(row.letters));
        CModelessPopupRig::Drain(300);
        const std::vector<peer::ReceivedFrame> frames = rig.Frames(AMP_A);
        ASSERT_EQ(row.letters, Letters(frames));
        for (const peer::ReceivedFrame& f : frames)
        {
            EXPECT_EQ(row.code, f.bytes[3]);
            EXPECT_EQ(row.channel, f.bytes[5]);
        }
        EXPECT_EQ(row.value, frames[0].bytes[8]);
        if (frames.size() == 2)
        {
            EXPECT_GE(frames[1].atMs - frames[0].atMs, 225.0);
        }
        EXPECT_TRUE(rig.Frames(AMP_B).empty());
    }
    BYTE mode = 0;
    rig.Image(AMP_A)->GetMode(CHANNEL, 0, mode);
    EXPECT_EQ(2, mode);
}

TEST_F(AmpPopup, ARefreshAndTheAmplifiersOwnStatusReportsSetModePowerAndLamps)
{
    const BYTE stereo = 3, on = 1;
    rig.Image(AMP_A)->SetMode(CHANNEL, 0, stereo);
    rig.Image(AMP_A)->SetStandby(CHANNEL, 0, on);
    rig.Image(AMP_A)->SetStatusEx(CHANNEL, 0, StatusEx{0x0001, 0});  // the word's low byte: Termal
    ASSERT_NE(Open(), nullptr);
    CModelessPopupRig::Drain(100);
    EXPECT_FALSE(Ticked(COrmixFormControl_DigitalAmp::ID_MODE));
    EXPECT_FALSE(Ticked(COrmixFormControl_DigitalAmp::ID_MODE + 1));
    EXPECT_TRUE(Ticked(COrmixFormControl_DigitalAmp::ID_MODE + 2));
    EXPECT_TRUE(Ticked(COrmixFormControl_DigitalAmp::ID_STANDBY));
    EXPECT_EQ("100", Lamps());
    ShootPopup(Popup(), L"app_amppopup_stereo_power_termal");

    rig.Image(AMP_A)->SetStatusEx(CHANNEL, 0, StatusEx{0x0000, 1});  // Clip
    const WPARAM a = static_cast<WPARAM>(rig.Number(AMP_A));
    const WPARAM b = static_cast<WPARAM>(rig.Number(AMP_B));
    const struct
    {
        const char* what;
        WPARAM instance;
        LPARAM lParam;  // code | index << 24
        const char* lamps;
    } table[] = {
        {"page 6", a, 0x060000F0, "100"},
        {"status of the other amplifier", b, 0x00000012, "100"},
        {"page 2", a, 0x020000F0, "001"},
    };
    for (const auto& row : table)
    {
        SCOPED_TRACE(row.what);
        rig.dlg.SendMessage(UWM_DEVICE_DATA, row.instance, row.lParam);
        EXPECT_EQ(row.lamps, Lamps());
    }
    ShootPopup(Popup(), L"app_amppopup_clip_lamp");
}

TEST_F(AmpPopup, TheToggleAndTheCloseRequestsDeleteIt)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(gDigitalAmpPopupOpen);
    rig.dlg.ToggleDigitalAmpPopup(rig.Instance(AMP_A), CHANNEL, L"Device Control");
    EXPECT_EQ(nullptr, gDigitalAmpPopup);
    EXPECT_FALSE(gDigitalAmpPopupOpen);

    const struct
    {
        const char* what;
        WPARAM wParam;
    } closes[] = {{"its close button", 1}, {"a device's view opened", 10}};
    for (const auto& row : closes)
    {
        SCOPED_TRACE(row.what);
        ASSERT_NE(Open(), nullptr);
        if (row.wParam == 1)
            ClickControl(Popup(), IDCANCEL, false);
        else
            rig.dlg.SendMessage(UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(rig.Number(AMP_B), 0));
        CModelessPopupRig::Drain(100);
        EXPECT_EQ(nullptr, gDigitalAmpPopup);
        EXPECT_FALSE(gDigitalAmpPopupOpen);
    }
}

TEST_F(AmpPopup, ClosedDuringItsCommitItStoresAndGoesAfterwards)
{
    ASSERT_NE(Open(), nullptr);
    COrmixFormControl_DigitalAmp* popup = gDigitalAmpPopup;
    rig.ClearFrames();
    bool kept = false;
    {
        CDuringHandler during([&] {
            if (rig.Frames(AMP_A).empty())
                return false;
            popup->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            CModelessPopupRig::Drain(30);
            kept = gDigitalAmpPopup == popup && !popup->IsWindowVisible();
            return true;
        });
        ClickControl(Popup(), COrmixFormControl_DigitalAmp::ID_STANDBY, true);
        EXPECT_TRUE(during.Done());
    }
    EXPECT_TRUE(kept) << "hidden, not deleted, while its commit pumped";
    EXPECT_TRUE(PumpUntil([] { return gDigitalAmpPopup == NULL; }, 2000));
    rig.WaitFrames(AMP_A, 2);
    EXPECT_EQ("WS", Letters(rig.Frames(AMP_A)));
}
