// The value-change protocol of the block canvases against the real device
// manager, over UDP on 127.0.0.x to the device test peer: hidden canvases, a
// real message pump through the framework's pre-translation.
#include <memory>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceTestRig.h"
#include "ModelRules.h"
#include "UICanvasBass.h"
#include "UICanvasDelay.h"
#include "UICanvasLevel.h"
#include "UICanvasMixer.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"

using namespace UXK;

namespace {

class CCanvasRig : public CDeviceTestRig {
public:
    CCanvasRig()
        : CDeviceTestRig(L"ormix-canvas-", L"canvas test main window",
                         {UWM_DEVICE_WRITE_ACK, UWM_DEVICE_STORE_ACK, UWM_DEVICE_DATA})
    {
        NameDetectSemaphore(L"canvas");
    }

    void Start(const std::vector<std::pair<peer::Family, std::string>>& devices)
    {
        std::vector<CDeviceInstanceEx> instances;
        for (size_t i = 0; i < devices.size(); ++i) {
            m_played.push_back(PlayUdp(devices[i].first, devices[i].second));
            instances.push_back(ListedInstance(m_played.back(), "M" + std::to_string(i), i));
        }
        ASSERT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        StartAgent();
        for (size_t i = 0; i < devices.size(); ++i)
            MarkConnected(static_cast<int>(i), false);
    }

    int PeerId(int device) const { return m_played[static_cast<size_t>(device)].peerId; }
    // The writes and stores the device took, in order of arrival.
    std::vector<peer::ReceivedFrame> Frames(int device) const
    {
        std::vector<peer::ReceivedFrame> frames;
        for (const peer::ReceivedFrame& f : m_peer.Received(PeerId(device)))
            if (f.accepted && f.bytes.size() >= 8 && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
                frames.push_back(f);
        return frames;
    }
    bool WaitFrames(int device, size_t count)
    {
        return canvastest::PumpUntil([&] { return Frames(device).size() >= count; }, 10000);
    }
    std::string Letters(int device) const
    {
        std::string letters;
        for (const peer::ReceivedFrame& f : Frames(device))
            letters += static_cast<char>(f.bytes[2]);
        return letters;
    }
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }

    std::vector<PlayedDevice> m_played;
};

class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentTabAlias(L"Main");
        m_rig.reset(new CCanvasRig());
        m_rig->Start({{peer::Family::XeXu9x9, "127.0.0.1"},
                      {peer::Family::XeXu9x9, "127.0.0.1"},
                      {peer::Family::ActiveSpeaker, "127.0.0.1"}});
        m_host.reset(new canvastest::CHostWindow(false));
        m_host->m_onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            m_reports.push_back(MSG{nullptr, message, wParam, lParam, 0, {0, 0}});
        };
        m_canvas.reset(new CUICanvasBass());
        Create(*m_canvas, L"Bass(dB)", 4100);
    }
    void Create(CUIBlockCanvas& canvas, const wchar_t* caption, UINT id)
    {
        LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
        ASSERT_TRUE(canvas.Create(cls, caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_host->Wnd(), id));
        ASSERT_NE(canvas.GetChart(), nullptr);
    }
    size_t Reports(UINT message) const
    {
        size_t n = 0;
        for (const MSG& m : m_reports)
            n += m.message == message ? 1 : 0;
        return n;
    }
    static CUIObjectChartSeroMeter* ChartOf(CUIBlockCanvas& canvas)
    {
        return static_cast<CUIObjectChartSeroMeter*>(canvas.GetChart());
    }
    static void Refresh(CUIBlockCanvas& canvas, int instance, int channel, int k)
    {
        canvas.PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(instance), MAKELPARAM(channel, k));
        canvastest::PumpPending();
    }
    void TearDown() override
    {
        SetCurrentTabAlias(L"Main");
        for (CUIObjectButtonDevice* tile : m_tiles)
            tile->Release();
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        m_host->m_onMessage = nullptr;
        m_host.reset();
        m_rig.reset();
    }

    CUIObjectChartSeroMeter* Chart() { return static_cast<CUIObjectChartSeroMeter*>(m_canvas->GetChart()); }
    void Post(UINT message, WPARAM wParam, LPARAM lParam) { m_canvas->PostMessage(message, wParam, lParam); }
    void Show(int device, int channel, int side)
    {
        Post(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(device)), MAKELPARAM(channel, side));
        canvastest::PumpPending();
        ASSERT_EQ(m_canvas->GetDevice().Instance, m_rig->Number(device));
    }
    CUIObjectButtonDevice* Tile(const CDeviceInstanceEx& device, int channel)
    {
        Gdiplus::PointF at(0, 0);
        Gdiplus::SizeF size(10, 10);
        m_tiles.push_back(new CUIObjectButtonDevice(device, channel, 0, at, size, DrawShape::ButtonDevice));
        return m_tiles.back();
    }
    float Bass(int device, int channel)
    {
        float value = -99;
        m_rig->Image(device)->GetBass(static_cast<UINT>(channel), 0, value);
        return value;
    }

    std::unique_ptr<CCanvasRig> m_rig;
    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CUICanvasBass> m_canvas;
    std::vector<CUIObjectButtonDevice*> m_tiles;
    std::vector<MSG> m_reports;     // what the canvases posted to their page
};

} // namespace

TEST_F(ProtocolTest, EqualChangingValuesSendOneFrame)
{
    Show(0, 1, 0);
    Chart()->SetValue(3);
    Post(UWM_VALUE_CHANGING, 0, 3);
    Post(UWM_VALUE_CHANGING, 0, 3);
    ASSERT_TRUE(m_rig->WaitFrames(0, 1));
    Chart()->SetValue(4);
    Post(UWM_VALUE_CHANGING, 0, 4);
    ASSERT_TRUE(m_rig->WaitFrames(0, 2));
    EXPECT_EQ(m_rig->Letters(0), "WW");
    EXPECT_FLOAT_EQ(Bass(0, 1), 4);
    EXPECT_EQ(m_rig->Frames(0)[0].bytes[5], 1);   // the channel shown
    // A refresh forgets what was sent: the same value goes out again.
    Show(0, 1, 0);
    Chart()->SetValue(4);
    Post(UWM_VALUE_CHANGING, 0, 4);
    ASSERT_TRUE(m_rig->WaitFrames(0, 3));
}

TEST_F(ProtocolTest, ACommitWritesThenStoresAtLeast100MsLater)
{
    Show(0, 0, 0);
    Chart()->SetValue(-6);
    Post(UWM_VALUE_CHANGED, 0, -6);
    ASSERT_TRUE(m_rig->WaitFrames(0, 2));
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0), "WS");
    // Handed on 100 ms apart; the send queues add a few ms of jitter either
    // way, while without the wait the two would arrive some 25 ms apart.
    EXPECT_GE(frames[1].atMs - frames[0].atMs, 75.0);
    EXPECT_EQ(frames[0].bytes[3], frames[1].bytes[3]);   // the same parameter
    EXPECT_FLOAT_EQ(Bass(0, 0), -6);
}

TEST_F(ProtocolTest, BassOnTheOutputSideSendsNothing)
{
    Show(0, 0, 1);
    Chart()->SetValue(5);
    Post(UWM_VALUE_CHANGING, 1, 5);
    Post(UWM_VALUE_CHANGED, 1, 5);
    canvastest::PumpPending();
    // Then a change on side 0, which must be the first frame the device sees.
    Show(0, 0, 0);
    Chart()->SetValue(2);
    Post(UWM_VALUE_CHANGING, 0, 2);
    ASSERT_TRUE(m_rig->WaitFrames(0, 1));
    EXPECT_EQ(m_rig->Letters(0), "W");
    EXPECT_FLOAT_EQ(Bass(0, 0), 2);
}

TEST_F(ProtocolTest, GroupCommitWritesMembersWithImagesStoresAllAndPacesOneDevice)
{
    SetCurrentTabAlias(L"Group_canvas_test");
    CDeviceInstanceEx first = m_rig->Instance(0);
    CDeviceInstanceEx second = m_rig->Instance(1);
    second.DataManager = nullptr;    // a member the device manager has no data for
    m_canvas->SetGroupMembers({Tile(first, 0), Tile(first, 1), Tile(first, 4), Tile(second, 2)});
    Chart()->SetValue(7);
    Post(UWM_VALUE_CHANGED, 0, 7);
    ASSERT_TRUE(m_rig->WaitFrames(0, 4));
    ASSERT_TRUE(m_rig->WaitFrames(1, 1));
    canvastest::PumpPending();
    EXPECT_EQ(m_rig->Letters(0), "WWSS");   // channel 4 is an output: no bass there
    EXPECT_EQ(m_rig->Letters(1), "S");
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    // Handed on 80 ms apart (queue jitter aside); unpaced, the worker's own
    // pause would put them some 25 ms apart.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i].atMs - frames[i - 1].atMs, 55.0) << i;
    EXPECT_FLOAT_EQ(Bass(0, 0), 7);
    EXPECT_FLOAT_EQ(Bass(0, 1), 7);
}

TEST_F(ProtocolTest, DeviceDataReloadsOnlyOnThePageOfTheDeviceShown)
{
    Show(0, 2, 0);
    m_rig->Image(0)->SetBass(2, 0, 6.0f);
    const WPARAM shown = static_cast<WPARAM>(m_rig->Number(0));
    const WPARAM other = static_cast<WPARAM>(m_rig->Number(1));
    struct Case { WPARAM wParam; DWORD lParam; bool reloads; } cases[] = {
        {shown, 0x0C0003F0, true},         // page, channel byte 3, index byte 12
        {shown, 0x0C0103F0, true},         // the side byte does not matter
        {shown, 0x0C0002F0, false},        // channel byte 2
        {shown, 0x0B0003F0, false},        // index byte 11
        {shown, 0x0C000310, false},        // a single parameter of the bass block
        {static_cast<WPARAM>(-1), 0x0C0003F0, false},
        {other, 0x0C0003F0, false},        // another device's page
    };
    for (const Case& c : cases) {
        Chart()->SetValue(0);
        Post(UWM_DEVICE_DATA, c.wParam, static_cast<LPARAM>(c.lParam));
        canvastest::PumpPending();
        EXPECT_FLOAT_EQ(Chart()->GetStoredValue(), c.reloads ? 6.0f : 0.0f) << std::hex << c.lParam;
    }
    // A family whose read-all ends on another page reloads on that one: the
    // ActiveSpeaker's ends on channel byte 0, page 7.
    Show(2, 0, 0);
    m_rig->Image(2)->SetBass(0, 0, -4.0f);
    const WPARAM speaker = static_cast<WPARAM>(m_rig->Number(2));
    const Case speakerCases[] = {{speaker, 0x070000F0, true}, {speaker, 0x0C0003F0, false}, {speaker, 0x0E0002F0, false}};
    for (const Case& c : speakerCases) {
        Chart()->SetValue(0);
        Post(UWM_DEVICE_DATA, c.wParam, static_cast<LPARAM>(c.lParam));
        canvastest::PumpPending();
        EXPECT_FLOAT_EQ(Chart()->GetStoredValue(), c.reloads ? -4.0f : 0.0f) << std::hex << c.lParam;
    }
}

TEST_F(ProtocolTest, EscapeIsSwallowedAndOtherKeysGoOn)
{
    MSG escape = {m_canvas->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(m_canvas->PreTranslateMessage(&escape));
    MSG key = {m_canvas->GetSafeHwnd(), WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    EXPECT_FALSE(m_canvas->PreTranslateMessage(&key));
    MSG close = {m_canvas->GetSafeHwnd(), WM_CLOSE, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(m_canvas->PreTranslateMessage(&close));
    EXPECT_TRUE(::IsWindow(m_canvas->GetSafeHwnd()));
}

TEST_F(ProtocolTest, AChangePostedDuringACommitsPumpRunsAfterIt)
{
    Show(0, 3, 0);
    m_host->m_onMessage = [this](UINT message, WPARAM, LPARAM) {
        if (message != WM_APP + 1)
            return;
        Chart()->SetValue(5);
        Post(UWM_VALUE_CHANGING, 0, 5);
    };
    Chart()->SetValue(3);
    Post(UWM_VALUE_CHANGED, 0, 3);
    ::PostMessageW(m_host->Hwnd(), WM_APP + 1, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, 3));
    EXPECT_EQ(m_rig->Letters(0), "WSW");
    EXPECT_FLOAT_EQ(Bass(0, 3), 5);
}

TEST_F(ProtocolTest, TheMixerSendsEveryChangeOnItsInputAndTellsItsPage)
{
    CUICanvasMixer mixer;
    Create(mixer, L"Mixer(dB)", 4101);
    Refresh(mixer, m_rig->Number(0), 1, 2);
    ChartOf(mixer)->SetValue(-20);
    mixer.PostMessage(UWM_VALUE_CHANGING, 2, -20);
    ASSERT_TRUE(m_rig->WaitFrames(0, 1));
    mixer.PostMessage(UWM_VALUE_CHANGING, 2, -20);    // the same value goes out again
    ASSERT_TRUE(m_rig->WaitFrames(0, 2));
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0), "WW");
    EXPECT_EQ(frames[1].bytes[4], 2);   // the input is the frame's index
    EXPECT_EQ(frames[1].bytes[5], 1);
    float gain = 0;
    m_rig->Image(0)->GetMixer(1, 2, gain);
    EXPECT_FLOAT_EQ(gain, -20);
    ASSERT_TRUE(canvastest::PumpUntil([&] { return Reports(UWM_VALUE_CHANGING) >= 2; }, 5000));
    EXPECT_EQ(m_reports.back().wParam, 4101u);
    EXPECT_EQ(m_reports.back().lParam, MAKELPARAM(1, 2));
    mixer.DestroyWindow();
}

TEST_F(ProtocolTest, TheLevelFaderFollowsTheFamilyShownAndTheMenuTogglesMute)
{
    CUICanvasLevel level;
    Create(level, L"Level(dB)", 4102);
    EXPECT_FLOAT_EQ(ChartOf(level)->GetMaximum(), 10);
    Refresh(level, m_rig->Number(2), 0, 0);     // a speaker family reaches +15 dB
    EXPECT_FLOAT_EQ(ChartOf(level)->GetMaximum(), 15);
    ChartOf(level)->SetValue(15);
    EXPECT_FLOAT_EQ(ChartOf(level)->GetValue(), 15);
    Refresh(level, m_rig->Number(0), 0, 0);
    EXPECT_FLOAT_EQ(ChartOf(level)->GetMaximum(), 10);
    EXPECT_LE(ChartOf(level)->GetValue(), 10);

    BYTE mute = 1;
    m_rig->Image(0)->GetMute(0, 0, mute);
    ASSERT_EQ(mute, 0);
    level.PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(15, 5));
    ASSERT_TRUE(m_rig->WaitFrames(0, 1));
    m_rig->Image(0)->GetMute(0, 0, mute);
    EXPECT_EQ(mute, 1);
    EXPECT_EQ(m_rig->Frames(0)[0].bytes[3] & 0x0F, 7);
    level.DestroyWindow();

    CUICanvasLevel speaker;
    speaker.SetModelName("ActiveSpeaker");
    Create(speaker, L"Level(dB)", 4103);
    EXPECT_FLOAT_EQ(ChartOf(speaker)->GetMaximum(), 15);
    speaker.DestroyWindow();
}

TEST_F(ProtocolTest, TheDelayShowsTheImageLessOneAndReportsChangesToItsPage)
{
    DelayParam record = {101, 0, 0};
    m_rig->Image(0)->SetDelay(0, 1, record);
    CUICanvasDelay delay;
    Create(delay, L"Delay(ms)", 4104);
    Refresh(delay, m_rig->Number(0), 0, 1);
    EXPECT_FLOAT_EQ(ChartOf(delay)->GetValue(), 100);
    delay.PostMessage(UWM_VALUE_CHANGING, 1, 100);
    delay.PostMessage(UWM_VALUE_CHANGING, 1, 100);   // the same delay: no second report
    canvastest::PumpPending();
    EXPECT_EQ(delay.GetDelay(), 101);
    ChartOf(delay)->SetValue(50);
    delay.PostMessage(UWM_VALUE_CHANGING, 1, 50);
    delay.PostMessage(UWM_VALUE_CHANGED, 1, 50);
    ASSERT_TRUE(canvastest::PumpUntil([&] { return Reports(UWM_VALUE_CHANGED) >= 1; }, 5000));
    EXPECT_EQ(Reports(UWM_VALUE_CHANGING), 2u);
    EXPECT_EQ(m_reports.back().wParam, 4104u);
    EXPECT_EQ(m_reports.back().lParam, MAKELPARAM(0, 1));
    EXPECT_EQ(delay.GetDelay(), 51);
    EXPECT_TRUE(m_rig->Frames(0).empty());    // the page sends, not the canvas
    delay.DestroyWindow();
}
