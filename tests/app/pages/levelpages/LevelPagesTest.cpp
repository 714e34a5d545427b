// The input and output level pages as real child windows over the real device
// manager, with two 4-in/4-out processors played by the test peer over UDP on
// 127.0.0.x (and an amplifier that only lends its family's counts): the
// frames their switches, delay commits, level drags and mute commands send,
// with the pacing of a group, and which meter replies move their meters.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceFiles.h"
#include "DeviceListViewHost.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DeviceTestRig.h"
#include "OrmixFormLevel_Input.h"
#include "OrmixFormLevel_Output.h"
#include "PeerEndpoint.h"
#include "ProgramRun.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectChartLevelMeter.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"

namespace
{
enum { A = 0, B = 1, AMP = 2 };

Json::Value Counts(int channels, int inputDelays, int outputDelays, int mixers)
{
    Json::Value count;
    count["Input"]["Channel"] = channels;
    count["Input"]["Delay"] = inputDelays;
    count["Input"]["Mixer"] = mixers;
    count["Output"]["Channel"] = channels;
    count["Output"]["Delay"] = outputDelays;
    count["Output"]["Mixer"] = mixers;
    return count;
}

class CLevelRig : public CDeviceTestRig
{
public:
    CLevelRig() : CDeviceTestRig(L"ormix-levelpages-", L"level pages test main window", {UWM_DEVICE_DATA})
    {
        NameDetectSemaphore(L"levelpages");
        // Each on an address of its own: the device manager tells devices by their address.
        m_played.push_back(PlayUdp(peer::Family::XeXu9x9, "127.0.0.71"));
        m_played.push_back(PlayUdp(peer::Family::XeXu9x9, "127.0.0.72"));
        m_played.push_back(PlayUdp(peer::Family::DigitalAmp, "127.0.0.73"));
        std::vector<CDeviceInstanceEx> instances;
        for (size_t i = 0; i < m_played.size(); ++i)
            instances.push_back(ListedInstance(m_played[i], "M" + std::to_string(i), i));
        EXPECT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        // One input and one output delay and four mixer inputs a processor channel; the
        // amplifier has more delays than the image keeps.
        Json::Value elements;
        Json::Value processor, amplifier;
        processor["DeviceName"] = "XE/XU9x9";
        processor["Count"] = Counts(4, 1, 1, 2);
        amplifier["DeviceName"] = "DigitalAmp";
        amplifier["Count"] = Counts(2, 3, 4, 2);
        elements["DeviceElement"].append(processor);
        elements["DeviceElement"].append(amplifier);
        EXPECT_TRUE(SaveDeviceElements(elements));
        StartAgent();
        for (int i = 0; i < 3; ++i)
            MarkConnected(i, false);
        SetCurrentTabAlias(L"Main");
    }

    // The writes and stores the device took, in order, of that parameter code (-1: any).
    std::vector<peer::ReceivedFrame> Frames(int device, int code = -1) const
    {
        std::vector<peer::ReceivedFrame> frames;
        for (const peer::ReceivedFrame& f : m_peer.Received(m_played[device].peerId))
            if (f.accepted && (f.bytes[2] == 'W' || f.bytes[2] == 'S') && (code < 0 || f.bytes[3] == code))
                frames.push_back(f);
        return frames;
    }
    bool WaitFrames(int device, int code, size_t count)
    {
        return Pump([&] { return Frames(device, code).size() >= count; }, 10000);
    }
    void Clear(int device) { m_peer.ClearReceived(m_played[device].peerId); }
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }
    int PeerId(int device) const { return m_played[device].peerId; }

    // The program's message loop: the canvases take their messages before they are dispatched.
    template <class Done>
    static bool Pump(Done done, DWORD timeoutMs)
    {
        return PumpUntil(done, timeoutMs, [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
    }
    static void Settle() { Pump([] { return false; }, 150); }

    std::vector<PlayedDevice> m_played;
};

// A plain window in place of the client tab control.
struct Host
{
    CWnd wnd;
    Host()
    {
        wnd.CreateEx(0, AfxRegisterWndClass(0, NULL, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))),
                     L"level pages host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1100, 640), NULL, 0);
    }
    ~Host() { wnd.DestroyWindow(); }
};

template <class Page>
std::unique_ptr<Page> MakePage(Host& host)
{
    std::unique_ptr<Page> page(new Page(&host.wnd));
    EXPECT_TRUE(page->CreatePage(&host.wnd));
    page->ShowWindow(SW_SHOW);
    return page;
}

std::string Letters(const std::vector<peer::ReceivedFrame>& frames)
{
    std::string letters;
    for (const peer::ReceivedFrame& f : frames)
        letters += static_cast<char>(f.bytes[2]);
    return letters;
}

// "W 04 ch2 +0.0 ms" lines, for failure messages.
std::string Describe(const std::vector<peer::ReceivedFrame>& frames)
{
    std::string text;
    for (const peer::ReceivedFrame& f : frames)
        text += std::string(1, static_cast<char>(f.bytes[2])) + " " + peer::HexBytes(f.bytes.data() + 3, 8) + " @" +
                std::to_string(f.atMs - frames[0].atMs) + "\n";
    return text;
}

template <class T>
T ValueOf(const peer::ReceivedFrame& f)
{
    T value;
    std::memcpy(&value, f.bytes.data() + 8, sizeof(value));
    return value;
}

void Click(CWnd& page, int id)
{
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, id)));
}

// Asks the device for its meter reading of that channel and side and hands the
// reply's report to the page, as the main window's routing does.
void RequestMeter(CLevelRig& rig, CWnd& page, int device, int channel, int side)
{
    const size_t before = rig.Count(UWM_DEVICE_DATA, rig.Number(device));
    CDevicePacket request;
    request.FillPacketHeader("XE/XU9x9", PACKET_READ, BLOCK_METER_LEVEL, side, static_cast<BYTE>(channel), 0);
    ASSERT_TRUE(rig.Agent()->SendPacket(rig.Number(device), request));
    ASSERT_TRUE(rig.WaitFor(UWM_DEVICE_DATA, before + 1, 10000, rig.Number(device)));
    for (const RecordedMessage& m : rig.Messages(UWM_DEVICE_DATA))
        if (static_cast<int>(m.wParam) == rig.Number(device))
            page.SendMessage(UWM_DEVICE_DATA, m.wParam, m.lParam);
}

void StoreMeter(CLevelRig& rig, int device, int code, int channel, float first, float second)
{
    const float value[2] = {first, second};
    rig.m_peer.SetValue(rig.PeerId(device), static_cast<std::uint8_t>(code), 0, static_cast<std::uint8_t>(channel),
                        value, sizeof(value));
}

// Device tiles of a group: (device, flat channel) each.
struct Tiles
{
    std::vector<std::unique_ptr<UXK::CUIObjectButtonDevice>> owned;
    Tiles(CLevelRig& rig, std::initializer_list<std::pair<int, int>> members)
    {
        Gdiplus::PointF at(0, 0);
        Gdiplus::SizeF size(60, 60);
        for (const auto& m : members)
            owned.emplace_back(new UXK::CUIObjectButtonDevice(rig.Instance(m.first), m.second, 0, at, size,
                                                               UXK::DrawShape::Ellipse));
    }
    DeviceTileList List() const
    {
        DeviceTileList list;
        for (const auto& t : owned)
            list.push_back(t.get());
        return list;
    }
};

class LevelPages : public ::testing::Test
{
protected:
    CLevelRig rig;
    Host host;
};
}  // namespace

TEST_F(LevelPages, ALevelDragWritesWhileItMovesAndStoresAtTheEarliest250msAfterTheDrop)
{
    auto page = MakePage<COrmixFormLevel_Input>(host);
    page->SetDevice(rig.Instance(A), 1, 0);
    rig.Settle();
    auto* fader = static_cast<UXK::CUIObjectChartSeroMeter*>(page->m_canvasLevel.GetChart());
    ASSERT_NE(fader, nullptr);
    rig.Clear(A);
    // What the fader's chart posts to its canvas while the knob moves and when it is dropped.
    fader->SetValue(-12.0f);
    page->m_canvasLevel.PostMessage(UWM_VALUE_CHANGING, 0, 0);
    ASSERT_TRUE(rig.WaitFrames(A, 0x01, 1));
    rig.Clear(B);
    const double drop = peer::NowMs();
    page->m_canvasLevel.PostMessage(UWM_VALUE_CHANGED, 0, 0);
    // The page is told to show another device while the drop settles: the
    // commit still goes to the device the knob wrote to.
    page->PostMessage(UWM_UPDATE_UI_REFRESH, rig.Number(B), MAKELPARAM(3, 0));
    ASSERT_TRUE(rig.WaitFrames(A, 0x01, 3));
    const auto frames = rig.Frames(A, 0x01);
    ASSERT_EQ("WWS", Letters(frames));
    EXPECT_LT(frames[0].atMs, drop) << "the write goes while the knob moves";
    EXPECT_GE(frames[2].atMs - drop, 250.0);
    for (const peer::ReceivedFrame& f : frames)
        EXPECT_EQ(1, f.bytes[5]);
    EXPECT_FLOAT_EQ(-12.0f, ValueOf<float>(frames[0]));
    float level = 0;
    rig.Image(A)->GetLevel(1, 0, level);
    EXPECT_FLOAT_EQ(-12.0f, level);
    rig.Settle();
    EXPECT_TRUE(rig.Frames(B, 0x01).empty());
    EXPECT_EQ(rig.Number(B), page->m_canvasLevel.GetDevice().Instance) << "the refresh itself was taken";
}

TEST_F(LevelPages, ADelayCommitWritesThenStores100msLater)
{
    DelayParam shown = {};
    shown.Delay = 10;
    rig.Image(A)->SetDelay(2, 0, shown);
    auto page = MakePage<COrmixFormLevel_Input>(host);
    page->SetDevice(rig.Instance(A), 2, 0);
    rig.Settle();
    ASSERT_TRUE(page->HasDelayColumn());
    auto* chart = static_cast<UXK::CUIObjectChartSeroMeter*>(page->m_canvasDelay.GetChart());
    ASSERT_NE(chart, nullptr);
    rig.Clear(A);
    chart->SetValue(40);
    page->m_canvasDelay.PostMessage(UWM_VALUE_CHANGING, 0, 0);
    page->m_canvasDelay.PostMessage(UWM_VALUE_CHANGED, 0, 0);
    ASSERT_TRUE(rig.WaitFrames(A, 0x04, 3));
    auto frames = rig.Frames(A, 0x04);
    ASSERT_EQ("WWS", Letters(frames)) << Describe(frames);
    // The image keeps the delay the canvas shows plus one.
    const short kept = static_cast<short>(chart->GetStoredValue() + 1);
    EXPECT_EQ(kept, ValueOf<short>(frames[0])) << Describe(frames);
    EXPECT_EQ(kept, ValueOf<short>(frames[1]));
    EXPECT_EQ(2, frames[1].bytes[5]);
    // Timed where the device takes them: the manager's queue and the worker's
    // thread may hand a frame on some milliseconds late, shortening the gap after it.
    EXPECT_GE(frames[2].atMs - frames[1].atMs, 75.0);
    DelayParam delay = {};
    rig.Image(A)->GetDelay(2, 0, delay);
    EXPECT_EQ(kept, delay.Delay);

    // The bypass switch commits at once: the write with the bypass, then the store.
    rig.Clear(A);
    Click(*page, CLevelPage::ID_DELAY_CELL);
    ASSERT_TRUE(rig.WaitFrames(A, 0x04, 2));
    frames = rig.Frames(A, 0x04);
    ASSERT_EQ("WS", Letters(frames));
    EXPECT_EQ(1, frames[0].bytes[10]);
    EXPECT_STREQ(L"Bypass", page->m_cellDelay.GetText());
}

TEST_F(LevelPages, SwitchesWriteAtOnceAndStoreAfterTheSettlingPumpToTheDeviceTheWriteWentTo)
{
    auto input = MakePage<COrmixFormLevel_Input>(host);
    auto output = MakePage<COrmixFormLevel_Output>(host);
    const struct
    {
        const char* what;
        CLevelPage* page;
        int id;
        int code;
        int value;
    } clicks[] = {
        {"input mute", input.get(), COrmixFormLevel_Input::ID_MUTE, 0x07, 1},
        {"routing to analog 3", input.get(), COrmixFormLevel_Input::ID_ROUTE_ICON + 2, 0x0A, 2},
        {"output mute", output.get(), COrmixFormLevel_Output::ID_MUTE, 0x47, 1},
        {"polarity", output.get(), COrmixFormLevel_Output::ID_POLARITY, 0x08, 0},
    };
    for (const auto& c : clicks)
    {
        SCOPED_TRACE(c.what);
        const BYTE unmuted = 0, positive = 1;
        rig.Image(A)->SetMute(1, static_cast<UINT>(c.page->Side()), unmuted);
        rig.Image(A)->SetPolarity(1, 0, positive);
        c.page->SetDevice(rig.Instance(A), 1, c.page->Side());
        rig.Settle();
        rig.Clear(A);
        rig.Clear(B);
        // A refresh for another device comes while the edit settles: its store still goes to A.
        c.page->PostMessage(UWM_UPDATE_UI_REFRESH, rig.Number(B), MAKELPARAM(3, c.page->Side()));
        Click(*c.page, c.id);
        ASSERT_TRUE(rig.WaitFrames(A, c.code, 2));
        rig.Settle();
        const auto frames = rig.Frames(A, c.code);
        ASSERT_EQ("WS", Letters(frames));
        EXPECT_EQ(1, frames[1].bytes[5]);
        EXPECT_EQ(c.value, frames[0].bytes[8]);
        EXPECT_GE(frames[1].atMs - frames[0].atMs, 225.0);
        EXPECT_TRUE(rig.Frames(B, c.code).empty());
        EXPECT_EQ(rig.Number(B), c.page->m_device.Instance) << "the refresh itself was taken";
    }
}

TEST_F(LevelPages, MuteWritesAndStoresBothSidesOfTheChannel)
{
    auto input = MakePage<COrmixFormLevel_Input>(host);
    auto output = MakePage<COrmixFormLevel_Output>(host);
    const struct
    {
        CLevelPage* page;
        int menuPage;
    } cases[] = {{input.get(), 15}, {output.get(), 16}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.menuPage);
        c.page->SetDevice(rig.Instance(A), 2, c.page->Side());
        rig.Settle();
        rig.Clear(A);
        c.page->SendMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(c.menuPage, 6));
        std::vector<peer::ReceivedFrame> frames;
        ASSERT_TRUE(rig.Pump([&] { return (frames = rig.Frames(A)).size() >= 4; }, 10000));
        std::string seen;
        for (const peer::ReceivedFrame& f : frames)
        {
            EXPECT_EQ(2, f.bytes[5]);
            seen += static_cast<char>(f.bytes[2]) + std::to_string(f.bytes[3]) + " ";
            if (f.bytes[2] == 'W')
            {
                EXPECT_EQ(1, f.bytes[8]);
            }
        }
        EXPECT_EQ("W7 S7 W71 S71 ", seen) << "both sides, each written before it is stored";
        for (UINT side = 0; side < 2; ++side)
        {
            BYTE mute = 0;
            rig.Image(A)->GetMute(2, side, mute);
            EXPECT_EQ(1, mute) << side;
        }
        EXPECT_TRUE(c.page->m_cellMute.GetSwitch());
        // Muted again: the page's toggle unmutes.
        rig.Clear(A);
        c.page->SendMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(c.menuPage, 6));
        ASSERT_TRUE(rig.Pump([&] { return rig.Frames(A).size() >= 4; }, 10000));
        EXPECT_EQ(0, rig.Frames(A)[0].bytes[8]);
        EXPECT_FALSE(c.page->m_cellMute.GetSwitch());
    }
}

TEST_F(LevelPages, InAGroupEveryMemberIsWrittenThenStoredWith80msBetweenFramesToOneDevice)
{
    auto page = MakePage<COrmixFormLevel_Input>(host);
    Tiles tiles(rig, {{A, 0}, {A, 1}, {B, 0}, {B, 1}});
    SetCurrentTabAlias(L"Group_levelpages");
    page->SetGroupMembers(tiles.List());
    page->SetDevice(rig.Instance(B), 1, 0);
    rig.Settle();
    rig.Clear(A);
    rig.Clear(B);
    Click(*page, COrmixFormLevel_Input::ID_MUTE);
    for (int device : {A, B})
    {
        SCOPED_TRACE(device);
        ASSERT_TRUE(rig.WaitFrames(device, 0x07, 4));
        const auto frames = rig.Frames(device, 0x07);
        ASSERT_EQ("WWSS", Letters(frames)) << Describe(frames);
        EXPECT_EQ(0, frames[0].bytes[5]);
        EXPECT_EQ(1, frames[1].bytes[5]);
        EXPECT_EQ(0, frames[2].bytes[5]);
        EXPECT_EQ(1, frames[3].bytes[5]);
        // 80 ms of pumping before each further frame to one device. The
        // worker's own 25 ms after every frame may hold the first frame to the
        // second device back by that much; unpaced frames would come 25 ms apart.
        // Taken over the three gaps together: a receiving thread held up on one
        // frame under load shortens the gap after it by as much as it lengthens
        // the one before.
        const double paced = 3 * (80.0 - 25.0), unpaced = 3 * 25.0;
        EXPECT_GE(frames[3].atMs - frames[0].atMs, (paced + unpaced) / 2 + 20.0) << Describe(frames);
        for (UINT channel = 0; channel < 2; ++channel)
        {
            BYTE mute = 0;
            rig.Image(device)->GetMute(channel, 0, mute);
            EXPECT_EQ(1, mute);
        }
    }
    SetCurrentTabAlias(L"Main");
}

TEST_F(LevelPages, OnlyMeterRepliesOfTheDeviceAndChannelShownMoveTheMeter)
{
    auto input = MakePage<COrmixFormLevel_Input>(host);
    input->SetDevice(rig.Instance(A), 1, 0);
    rig.Settle();
    StoreMeter(rig, A, 0x14, 1, -12.0f, -20.0f);
    StoreMeter(rig, A, 0x14, 2, -3.0f, -3.0f);
    StoreMeter(rig, B, 0x14, 1, -6.0f, -6.0f);
    UXK::CUIObjectChartLevelMeter* meter = input->m_canvasMeter.GetMeter();
    ASSERT_NE(meter, nullptr);
    const float before = meter->GetStoredValue();
    RequestMeter(rig, *input, B, 1, 0);
    EXPECT_EQ(before, meter->GetStoredValue()) << "another device's reading";
    RequestMeter(rig, *input, A, 2, 0);
    EXPECT_EQ(before, meter->GetStoredValue()) << "another channel's reading";
    RequestMeter(rig, *input, A, 1, 0);
    EXPECT_FLOAT_EQ(-12.0f, meter->GetStoredValue());
    EXPECT_FLOAT_EQ(-20.0f, input->m_meter[0][1]);
    // A report whose side or channel no table has changes nothing.
    input->SendMessage(UWM_DEVICE_DATA, rig.Number(A), 0x14 | (1 << 8) | (7 << 16));
    input->SendMessage(UWM_DEVICE_DATA, rig.Number(A), 0x14 | (200 << 8));
    EXPECT_FLOAT_EQ(-12.0f, meter->GetStoredValue());
    input->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    rig.Settle();
    SaveScreenshot(L"app_levelpages_input_level_page_with_meter");
    input->ShowWindow(SW_HIDE);

    auto output = MakePage<COrmixFormLevel_Output>(host);
    rig.Image(A)->SetMixer(1, 0, -6.0f);
    rig.Image(A)->SetMixer(1, 1, -80.0f);
    output->SetDevice(rig.Instance(A), 1, 1);
    rig.Settle();
    StoreMeter(rig, A, 0x54, 1, -9.0f, -15.0f);
    StoreMeter(rig, B, 0x54, 1, -1.0f, -1.0f);
    RequestMeter(rig, *output, B, 1, 1);
    EXPECT_NE(-1.0f, output->m_canvasMeter.GetMeter()->GetStoredValue());
    RequestMeter(rig, *output, A, 1, 1);
    EXPECT_FLOAT_EQ(-9.0f, output->m_canvasMeter.GetMeter()->GetStoredValue());
    output->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    rig.Settle();
    SaveScreenshot(L"app_levelpages_output_level_page_with_meter");
}

TEST_F(LevelPages, AMixerSwitchRestoresTheLevelReadOrWritesMinus80AndSendsBoth)
{
    rig.Image(A)->SetMixer(1, 2, -10.0f);
    auto page = MakePage<COrmixFormLevel_Output>(host);
    page->SetDevice(rig.Instance(A), 1, 1);
    rig.Settle();
    ASSERT_EQ(4, page->MixerColumns());
    ASSERT_TRUE(page->m_bRefreshed);
    EXPECT_STREQ(L"On", page->m_cellMixer[2].GetText());
    const struct
    {
        const wchar_t* caption;
        float level;
    } steps[] = {{L"Off", -80.0f}, {L"On", -10.0f}};
    for (const auto& s : steps)
    {
        rig.Clear(A);
        Click(*page, COrmixFormLevel_Output::ID_MIXER_CELL + 2);
        ASSERT_TRUE(rig.WaitFrames(A, 0x05, 2));
        const auto frames = rig.Frames(A, 0x05);
        ASSERT_EQ("WS", Letters(frames));
        EXPECT_EQ(2, frames[0].bytes[4]) << "the input travels as the index";
        EXPECT_EQ(2, frames[1].bytes[4]);
        EXPECT_FLOAT_EQ(s.level, ValueOf<float>(frames[0]));
        EXPECT_STREQ(s.caption, page->m_cellMixer[2].GetText());
    }
}

TEST_F(LevelPages, TheDelayColumnShowsAndEditsTheDelayOfTheSideTheImageKeeps)
{
    // The image keeps one delay a side of a channel, whatever the family counts;
    // the amplifier keeps its channels' delay on side 0, where its pages carry it.
    const struct
    {
        const char* what;
        int device;
        int side;
        int imageSide;
    } cases[] = {
        {"processor input", A, 0, 0},
        {"processor output", A, 1, 1},
        {"amplifier output", AMP, 1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        rig.Agent()->m_nSelectedInstance = rig.Number(c.device);
        DelayParam shown = {};
        shown.Delay = 30;
        shown.ByPass = 0;
        DelayParam other = {};
        other.Delay = 77;
        other.ByPass = 1;
        rig.Image(c.device)->SetDelay(1, c.imageSide, shown);
        rig.Image(c.device)->SetDelay(1, 1 - c.imageSide, other);
        std::unique_ptr<CLevelPage> page;
        if (c.side == 0)
            page = MakePage<COrmixFormLevel_Input>(host);
        else
            page = MakePage<COrmixFormLevel_Output>(host);
        ASSERT_TRUE(page->HasDelayColumn());
        EXPECT_NE(nullptr, page->GetDlgItem(CLevelPage::ID_DELAY));
        EXPECT_EQ(nullptr, page->GetDlgItem(CLevelPage::ID_DELAY + 1));
        page->SetDevice(rig.Instance(c.device), 1, 0);
        rig.Settle();
        EXPECT_EQ(c.imageSide, page->LevelSide());
        EXPECT_FALSE(page->m_cellDelay.GetSwitch());
        auto* chart = static_cast<UXK::CUIObjectChartSeroMeter*>(page->m_canvasDelay.GetChart());
        ASSERT_NE(chart, nullptr);
        EXPECT_NEAR(29.0, chart->GetShownValue(), 0.01);

        // A bypass click writes and stores that side's delay, and only it.
        rig.Clear(c.device);
        Click(*page, CLevelPage::ID_DELAY_CELL);
        const int code = c.imageSide == 0 ? 0x04 : 0x44;
        ASSERT_TRUE(rig.WaitFrames(c.device, code, 2));
        EXPECT_EQ("WS", Letters(rig.Frames(c.device, code)));
        EXPECT_TRUE(rig.Frames(c.device, c.imageSide == 0 ? 0x44 : 0x04).empty());
        DelayParam after = {}, untouched = {};
        rig.Image(c.device)->GetDelay(1, c.imageSide, after);
        rig.Image(c.device)->GetDelay(1, 1 - c.imageSide, untouched);
        EXPECT_EQ(30, after.Delay);
        EXPECT_EQ(1, after.ByPass);
        EXPECT_EQ(77, untouched.Delay);
        EXPECT_EQ(1, untouched.ByPass);
        page->DestroyWindow();
    }
    rig.Agent()->m_nSelectedInstance = 0;
}

TEST_F(LevelPages, AllMuteCoversEveryChannelOfEachDeviceOnceOnBothSides)
{
    auto page = MakePage<COrmixFormLevel_Input>(host);
    Tiles tiles(rig, {{A, 0}, {A, 1}, {B, 0}});
    const struct
    {
        const char* what;
        const wchar_t* alias;
        std::vector<int> devices;
        std::string order;  // of each device's frames, by letter
    } cases[] = {
        {"one device", L"Main", {A}, "WSWSWSWSWSWSWSWS"},
        {"a group: each device once, the stores after the writes", L"Group_levelpages", {A, B}, "WWWWWWWWSSSSSSSS"},
    };
    // No main window here: "All Mute" runs without its wait window.
    SetMainDlg(NULL);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetCurrentTabAlias(c.alias);
        page->SetGroupMembers(tiles.List());
        page->SetDevice(rig.Instance(A), 1, 0);
        rig.Settle();
        rig.Clear(A);
        rig.Clear(B);
        page->SendMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(15, 7));
        for (int device : c.devices)
        {
            ASSERT_TRUE(rig.Pump([&] { return rig.Frames(device).size() >= 16; }, 10000)) << Describe(rig.Frames(device));
            const auto frames = rig.Frames(device);
            EXPECT_EQ(c.order, Letters(frames));
            std::set<std::pair<int, int>> stored;
            for (const peer::ReceivedFrame& f : frames)
                if (f.bytes[2] == 'S')
                    stored.insert({f.bytes[5], f.bytes[3]});
            EXPECT_EQ(8u, stored.size()) << "channels 0 to 3, codes 0x07 and 0x47";
            for (UINT channel = 0; channel < 4; ++channel)
                for (UINT side = 0; side < 2; ++side)
                {
                    BYTE mute = 0;
                    rig.Image(device)->GetMute(channel, side, mute);
                    EXPECT_EQ(1, mute) << channel << "/" << side;
                }
        }
        if (c.devices.size() == 1)
        {
            EXPECT_TRUE(rig.Frames(B).empty());
        }
        EXPECT_TRUE(page->m_cellMute.GetSwitch());
    }
    SetCurrentTabAlias(L"Main");
    SetMainDlg(reinterpret_cast<COrmixDlg*>(static_cast<CWnd*>(&rig.m_window)));
}

TEST_F(LevelPages, AGroupOfMixedFamiliesHidesRoutingMixersAndMeter)
{
    auto input = MakePage<COrmixFormLevel_Input>(host);
    auto output = MakePage<COrmixFormLevel_Output>(host);
    Tiles mixed(rig, {{A, 0}, {AMP, 0}});
    // The tiles are read as the device list reads them.
    CDeviceListViewHost tileReader;
    SetDeviceViewHost(&tileReader);
    auto left = [](CWnd& w) {
        CRect r;
        w.GetWindowRect(&r);
        w.GetParent()->ScreenToClient(&r);
        return r.left;
    };
    const struct
    {
        const wchar_t* alias;
        bool mixedGroup;
    } cases[] = {{L"Main", false}, {L"Group_levelpages", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mixedGroup ? "mixed group" : "one device");
        SetCurrentTabAlias(c.alias);
        for (CLevelPage* page : {static_cast<CLevelPage*>(input.get()), static_cast<CLevelPage*>(output.get())})
        {
            page->SetGroupMembers(c.mixedGroup ? mixed.List() : DeviceTileList());
            page->SetDevice(rig.Instance(A), 1, page->Side());
        }
        rig.Settle();
        // Two source columns of 62 px icons: the input page's columns start at 2 * 62 + 142.
        EXPECT_EQ(c.mixedGroup ? 2 : 268, left(input->m_canvasLevel));
        EXPECT_EQ(!c.mixedGroup, input->m_groupRouting.IsWindowVisible() != FALSE);
        EXPECT_EQ(!c.mixedGroup, input->m_iconRoute[0].IsWindowVisible() != FALSE);
        EXPECT_EQ(!c.mixedGroup, input->m_canvasMeter.IsWindowVisible() != FALSE);
        // Four mixer columns, then the level 16 px on; or no mixers and the level at 4.
        EXPECT_EQ(c.mixedGroup ? 4 : 86 * 4 + 16, left(output->m_canvasLevel));
        EXPECT_EQ(!c.mixedGroup, output->m_canvasMixer[0].IsWindowVisible() != FALSE);
        EXPECT_EQ(!c.mixedGroup, output->m_canvasMeter.IsWindowVisible() != FALSE);
    }
    SetDeviceViewHost(NULL);
    SetCurrentTabAlias(L"Main");
}
