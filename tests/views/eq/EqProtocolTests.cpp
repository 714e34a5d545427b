// The EQ canvases against the real device manager, over UDP on 127.0.0.1 to
// the device test peer: hidden canvases, the chart driven by its hooks, a
// real message pump through the framework's pre-translation.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceTestRig.h"
#include "MainWindowViews.h"
#include "UICanvasGeq.h"
#include "UICanvasPEQ.h"
#include "UIObjectButtonDevice.h"
#include "ViewMessages.h"

using namespace UXK;

namespace {

// The main window as the canvases see it: its selected page and its wait
// window, shown and hidden.
class PageViews : public IMainWindowViews {
public:
    HWND GetSelectedTabWindow() override { return m_page; }
    void ShowWaitWindow(BOOL show, BOOL) override { m_waitShown = show != FALSE; ++m_waitCalls; }
    void ArmWaitTimer(UINT ms) override { m_timerMs = ms; }
    HWND m_page = nullptr;
    bool m_waitShown = false;
    int m_waitCalls = 0;
    UINT m_timerMs = 0;
};
PageViews g_views;

class CEqRig : public CDeviceTestRig {
public:
    CEqRig()
        : CDeviceTestRig(L"ormix-eq-", L"eq test main window", {UWM_DEVICE_WRITE_ACK, UWM_DEVICE_STORE_ACK})
    {
        NameDetectSemaphore(L"eq");
    }
    void Start(size_t devices)
    {
        std::vector<CDeviceInstanceEx> instances;
        for (size_t i = 0; i < devices; ++i) {
            m_played.push_back(PlayUdp(peer::Family::XeXu9x9, "127.0.0.1"));
            instances.push_back(ListedInstance(m_played.back(), "M" + std::to_string(i), i));
        }
        ASSERT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        StartAgent();
        for (size_t i = 0; i < devices; ++i)
            MarkConnected(static_cast<int>(i), false);
    }
    std::vector<peer::ReceivedFrame> Frames(int device) const
    {
        std::vector<peer::ReceivedFrame> frames;
        for (const peer::ReceivedFrame& f : m_peer.Received(m_played[static_cast<size_t>(device)].peerId))
            if (f.accepted && f.bytes.size() >= 24 && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
                frames.push_back(f);
        return frames;
    }
    size_t Count(int device, char letter) const
    {
        size_t n = 0;
        for (const peer::ReceivedFrame& f : Frames(device))
            n += f.bytes[2] == letter ? 1 : 0;
        return n;
    }
    bool WaitLetters(int device, char letter, size_t count, DWORD ms = 15000)
    {
        return canvastest::PumpUntil([&] { return Count(device, letter) >= count; }, ms);
    }
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }

    std::vector<PlayedDevice> m_played;
};

float FloatAt(const std::vector<std::uint8_t>& bytes, size_t offset)
{
    float v = 0;
    std::memcpy(&v, bytes.data() + offset, sizeof(v));
    return v;
}

class EqProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentTabAlias(L"Main");
        m_rig.reset(new CEqRig());
        m_rig->Start(2);
        m_host.reset(new canvastest::CHostWindow(false, 1040, 600));
        g_views = PageViews();
        g_views.m_page = m_host->Hwnd();
        SetMainWindowViews(&g_views);
    }
    void TearDown() override
    {
        SetCurrentTabAlias(L"Main");
        SetMainWindowViews(nullptr);
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        for (CUIObjectButtonDevice* tile : m_tiles)
            tile->Release();
        m_host.reset();
        m_rig.reset();
    }
    void Create(CUICanvasEq* canvas, const wchar_t* caption, UINT id)
    {
        m_canvas.reset(canvas);
        LPCWSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
        ASSERT_TRUE(canvas->Create(cls, caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_host->Wnd(), id));
        ASSERT_NE(canvas->GetEqChart(), nullptr);
    }
    void Show(int device, int channel, int side)
    {
        m_canvas->PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(device)),
                              MAKELPARAM(channel, side));
        canvastest::PumpPending();
        ASSERT_EQ(m_canvas->GetDevice().Instance, m_rig->Number(device));
    }
    void Menu(int page, int button)
    {
        m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(page, button));
        canvastest::PumpPending();
    }
    CUIObjectButtonDevice* Tile(const CDeviceInstanceEx& device, int channel)
    {
        Gdiplus::PointF at(0, 0);
        Gdiplus::SizeF size(10, 10);
        m_tiles.push_back(new CUIObjectButtonDevice(device, channel, 0, at, size, DrawShape::ButtonDevice));
        return m_tiles.back();
    }
    PeqBand Peq(int device, int channel, int band)
    {
        PeqBand v = {};
        m_rig->Image(device)->GetPeqBand(static_cast<UINT>(channel), 0, static_cast<UINT>(band), v);
        return v;
    }
    CUIObjectChartEq* Chart() { return m_canvas->GetEqChart(); }
    LPARAM At(float x, float y) { return MAKELPARAM(static_cast<int>(x), static_cast<int>(y)); }

    std::unique_ptr<CEqRig> m_rig;
    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CUICanvasEq> m_canvas;
    std::vector<CUIObjectButtonDevice*> m_tiles;
};

TEST_F(EqProtocolTest, KnobDropOnTheLastParametricBandWritesTheEdgeBlockRoundedThenStores)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer", 6000);
    // A device's Q of two decimals is kept through an edit of the gain.
    PeqBand stored = Peq(0, 1, 16);
    stored.Qfact = 2.13f;
    stored.Bypass = 0;
    m_rig->Image(0)->SetPeqBand(1, 0, 16, stored);
    Show(0, 1, 0);
    float q = 0;
    Chart()->BandParam(16, q, CUIObjectChartEq::ParamQ, FALSE);
    EXPECT_FLOAT_EQ(q, 2.13f);

    const Gdiplus::PointF knob = Chart()->GetHandlePoint(16);
    Chart()->OnLButtonDown(m_canvas.get(), WM_LBUTTONDOWN, MK_LBUTTON, At(knob.X, knob.Y));
    Chart()->OnMouseMove(m_canvas.get(), WM_MOUSEMOVE, MK_LBUTTON, At(knob.X - 1, knob.Y));
    Chart()->OnMouseMove(m_canvas.get(), WM_MOUSEMOVE, MK_LBUTTON, At(knob.X - 37, knob.Y - 23));
    const Gdiplus::PointF moved = Chart()->GetHandlePoint(16);
    Chart()->OnLButtonUp(m_canvas.get(), WM_LBUTTONUP, 0, At(moved.X, moved.Y));
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 1));

    BandRecord rec;
    Chart()->ExchangeBand(16, rec, FALSE);
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    ASSERT_GE(frames.size(), 2u);
    const peer::ReceivedFrame& write = frames[frames.size() - 2];
    const peer::ReceivedFrame& store = frames.back();
    EXPECT_EQ(write.bytes[2], 'W');
    EXPECT_EQ(store.bytes[2], 'S');
    for (const peer::ReceivedFrame* f : {&write, &store}) {
        EXPECT_EQ(f->bytes[3], 0x0B);   // the edge-band block on side 0
        EXPECT_EQ(f->bytes[4], 1);      // band 16
        EXPECT_EQ(f->bytes[5], 1);      // the channel shown
    }
    EXPECT_FLOAT_EQ(FloatAt(write.bytes, 8), std::floor(rec.Freq + 0.5f));
    EXPECT_FLOAT_EQ(FloatAt(write.bytes, 12), 2.13f);
    EXPECT_FLOAT_EQ(FloatAt(write.bytes, 16), RoundTo(rec.Gain, 1));
    EXPECT_GT(FloatAt(write.bytes, 16), 0.5f);
    EXPECT_EQ(Peq(0, 1, 16).Boost, FloatAt(write.bytes, 16));
    EXPECT_EQ(Peq(0, 1, 1).Boost, 0.0f);   // no other band moved
}

TEST_F(EqProtocolTest, AllFlatTwiceRestoresTheGains)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer", 6000);
    for (int b = 0; b < 17; ++b) {
        PeqBand v = Peq(0, 0, b);
        v.Boost = static_cast<float>(b % 7) - 3.0f;
        v.Bypass = 0;
        m_rig->Image(0)->SetPeqBand(0, 0, static_cast<UINT>(b), v);
    }
    Show(0, 0, 0);
    Menu(11, 7);
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 17));
    for (int b = 0; b < 17; ++b)
        EXPECT_EQ(Peq(0, 0, b).Boost, 0.0f) << b;
    Menu(11, 7);
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 34));
    for (int b = 0; b < 17; ++b)
        EXPECT_FLOAT_EQ(Peq(0, 0, b).Boost, static_cast<float>(b % 7) - 3.0f) << b;
    EXPECT_EQ(m_rig->Count(0, 'W'), 34u);
    // Band 0 and band 16 go out on the edge-band block, the others on the band block.
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(frames[0].bytes[3], 0x0B);
    EXPECT_EQ(frames[0].bytes[4], 0);
    EXPECT_EQ(frames[2].bytes[3], 0x02);
    EXPECT_EQ(frames[32].bytes[3], 0x0B);
    EXPECT_EQ(frames[32].bytes[4], 1);
}

TEST_F(EqProtocolTest, AllBypassOnAGroupWritesAndStoresEveryBandOfEveryMemberPaced)
{
    Create(new CUICanvasGeq(), L"Graphic Equalizer", 9000);
    Show(0, 0, 0);
    SetCurrentTabAlias(L"Group_eq_test");
    m_canvas->SetGroupMembers({Tile(m_rig->Instance(0), 0), Tile(m_rig->Instance(1), 1)});
    Menu(13, 6);
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 15));
    ASSERT_TRUE(m_rig->WaitLetters(1, 'S', 15));
    for (int device = 0; device < 2; ++device) {
        SCOPED_TRACE(device);
        const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(device);
        ASSERT_EQ(frames.size(), 30u);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].bytes[2], i % 2 == 0 ? 'W' : 'S') << i;
            EXPECT_EQ(frames[i].bytes[3], 0x03) << i;
            EXPECT_EQ(frames[i].bytes[4], i / 2) << i;
            // Handed on 80 ms apart; the send queues add jitter under load,
            // while unpaced the frames of one device would come 1 ms apart.
            if (i > 0) {
                EXPECT_GE(frames[i].atMs - frames[i - 1].atMs, 40.0) << i;
            }
        }
        GeqBand v = {};
        m_rig->Image(device)->GetGeqBand(static_cast<UINT>(device), 0, 7, v);
        EXPECT_EQ(v.Bypass, 1);
    }
    EXPECT_FALSE(Chart()->IsCommandRunning());
    // Two devices of 2 s each; the wait window is hidden as the command ends.
    EXPECT_EQ(g_views.m_timerMs, 4000u);
    EXPECT_EQ(g_views.m_waitCalls, 3);
    EXPECT_FALSE(g_views.m_waitShown);
}

TEST_F(EqProtocolTest, AnAllBandCommandDoesNotStartAgainWhileItRuns)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer", 6000);
    Show(0, 0, 0);
    m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(11, 6));
    m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(11, 6));
    m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(11, 7));
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 17));
    // Long enough for a second command to show.
    canvastest::PumpUntil([] { return false; }, 700);
    EXPECT_EQ(m_rig->Count(0, 'W'), 17u);
    EXPECT_EQ(m_rig->Count(0, 'S'), 17u);
    for (int b = 0; b < 17; ++b)
        EXPECT_TRUE(Chart()->IsBandBypassed(b)) << b;
}

TEST_F(EqProtocolTest, ACanvasClosedDuringAnAllBandCommandStopsIt)
{
    Create(new CUICanvasGeq(), L"Graphic Equalizer", 9000);
    Show(0, 0, 0);
    m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(13, 7));
    m_canvas->PostMessage(WM_CLOSE, 0, 0);
    ASSERT_TRUE(canvastest::PumpUntil([&] { return m_canvas->GetSafeHwnd() == nullptr; }, 10000));
    canvastest::PumpUntil([] { return false; }, 500);
    EXPECT_EQ(m_canvas->GetEqChart(), nullptr);
    EXPECT_LT(m_rig->Count(0, 'S'), 15u);
}

TEST_F(EqProtocolTest, AMenuCommandForAnotherPageIsEaten)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer", 6000);
    Show(0, 0, 0);
    g_views.m_page = nullptr;
    Menu(11, 4);
    EXPECT_FALSE(Chart()->IsBandBypassed(0));
    g_views.m_page = m_host->Hwnd();
    Menu(11, 4);
    EXPECT_TRUE(Chart()->IsBandBypassed(0));
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 1));
}

TEST_F(EqProtocolTest, GroupBandBypassStoresOnceAndClearsTheMarkers)
{
    Create(new CUICanvasPEQ(), L"Parametric Equalizer", 6000);
    Show(0, 0, 0);
    SetCurrentTabAlias(L"Group_eq_test");
    m_canvas->SetGroupMembers({Tile(m_rig->Instance(0), 0), Tile(m_rig->Instance(1), 0)});
    Chart()->SelectBand(5, Chart()->m_nCurrentBand);
    Menu(11, 4);
    ASSERT_TRUE(m_rig->WaitLetters(0, 'S', 1));
    ASSERT_TRUE(m_rig->WaitLetters(1, 'S', 1));
    // Long enough for a second store pass to show.
    canvastest::PumpUntil([] { return false; }, 700);
    for (int device = 0; device < 2; ++device) {
        EXPECT_EQ(m_rig->Count(device, 'W'), 1u) << device;
        EXPECT_EQ(m_rig->Count(device, 'S'), 1u) << device;
        EXPECT_EQ(Peq(device, 0, 5).Bypass, 1) << device;
    }
    EXPECT_EQ(m_canvas->GetPendingPage(), -1);
    EXPECT_EQ(m_canvas->GetPendingButton(), -1);
}

TEST_F(EqProtocolTest, BadBandsAndChannelsAreDropped)
{
    Create(new CUICanvasGeq(), L"Graphic Equalizer", 9000);
    Show(0, 0, 0);
    m_canvas->PostMessage(UWM_VALUE_CHANGING, 1, static_cast<LPARAM>(15 << 16));
    m_canvas->PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(0)), MAKELPARAM(9, 0));
    canvastest::PumpPending();
    EXPECT_EQ(m_canvas->GetChannel(), 0);
    // The next message goes out and is the first the device sees.
    m_canvas->PostMessage(UWM_VALUE_CHANGING, 1, static_cast<LPARAM>(3 << 16));
    ASSERT_TRUE(m_rig->WaitLetters(0, 'W', 1));
    EXPECT_EQ(m_rig->Frames(0)[0].bytes[4], 3);
}

} // namespace
