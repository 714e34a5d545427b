// The crossover canvas against the real device manager over UDP on
// 127.0.0.1 to the device test peer: the throttled live frames, the commit's
// write and store, the wait window, group passes, the mode menu and the
// focus's menu button.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "MainWindowViews.h"
#include "PeerCanvasRig.h"
#include "UICanvasCrossover.h"
#include "UIObjectChartCrossover.h"
#include "ViewMessages.h"

using namespace Gdiplus;
using namespace UXK;
using viewsrig::FrameValue;

namespace {

// The main window's views as the tests play them: the wait window's timer
// durations armed, and the device's header texts.
class CFakeViews : public IMainWindowViews {
public:
    void ShowWaitWindow(BOOL show, BOOL) override { m_shown = show != FALSE; }
    void ArmWaitTimer(UINT ms) override { m_armed.push_back(ms); }
    CString FormatPageCaption(const CDeviceInstanceEx&, int block, int channel, int) override
    {
        CString text;
        text.Format(L"block %d - output %d", block, channel + 1);
        return text;
    }
    CString FormatPageDeviceId(const CDeviceInstanceEx& device, int, int) override
    {
        CString text;
        text.Format(L"device #%d", device.Instance);
        return text;
    }
    std::vector<UINT> m_armed;
    bool m_shown = false;
};

class CrossoverCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentTabAlias(L"Main");
        m_rig.reset(new viewsrig::CPeerCanvasRig(L"crossover"));
        m_rig->Start(2);
        SetMainWindowViews(&m_views);
        // The main window's client area, the page inside it, the canvas on the page.
        m_host.reset(new canvastest::CHostWindow(false, 1040, 700));
        m_page.reset(new CWnd());
        CRect client;
        ::GetClientRect(m_host->Hwnd(), &client);
        ASSERT_TRUE(m_page->Create(viewsrig::CanvasClass(), L"page", WS_CHILD | WS_VISIBLE, client, m_host->Wnd(), 160));
        m_canvas.reset(new CUICanvasCrossover());
        ASSERT_TRUE(m_canvas->Create(viewsrig::CanvasClass(), L"Crossover", WS_CHILD | WS_VISIBLE, client,
                                     m_page.get(), 5300));
        ASSERT_NE(m_canvas->GetCrossoverChart(), nullptr);
        canvastest::PumpPending();
    }
    void TearDown() override
    {
        SetCurrentTabAlias(L"Main");
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        if (m_page->GetSafeHwnd() != nullptr)
            m_page->DestroyWindow();
        m_page.reset();
        for (CUIObjectButtonDevice* tile : m_tiles)
            tile->Release();
        m_host.reset();
        SetMainWindowViews(nullptr);
        m_rig.reset();
    }
    void SetImage(int device, int channel, float low, float high, BYTE mode)
    {
        CrossoverParam p = {};
        p.FreqLow = low;
        p.FreqHigh = high;
        p.Gain = 10;
        p.Bandtype = mode;
        m_rig->Image(device)->SetCrossover(static_cast<UINT>(channel), 0, p);
    }
    CrossoverParam Image(int device, int channel)
    {
        CrossoverParam p = {};
        m_rig->Image(device)->GetCrossover(static_cast<UINT>(channel), 0, p);
        return p;
    }
    void Show(int device, int channel, int side)
    {
        Post(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(device)), MAKELPARAM(channel, side));
        canvastest::PumpPending();
        ASSERT_EQ(m_canvas->GetDevice().Instance, m_rig->Number(device));
    }
    void Post(UINT message, WPARAM wParam, LPARAM lParam) { m_canvas->PostMessage(message, wParam, lParam); }
    // The chart's markers put at those frequencies, as a drag would leave them.
    void Move(float low, float high)
    {
        CrossoverParam p = {};
        m_canvas->GetCrossoverChart()->GetCrossover(p);
        p.FreqLow = low;
        p.FreqHigh = high;
        m_canvas->GetCrossoverChart()->SetCrossover(p);
    }
    // The wait window shown and its timer armed for ms, so many times.
    size_t WaitWindows(UINT ms) const
    {
        EXPECT_TRUE(m_views.m_shown);
        return static_cast<size_t>(std::count(m_views.m_armed.begin(), m_views.m_armed.end(), ms));
    }

    std::unique_ptr<viewsrig::CPeerCanvasRig> m_rig;
    CFakeViews m_views;
    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CWnd> m_page;
    std::unique_ptr<CUICanvasCrossover> m_canvas;
    std::vector<CUIObjectButtonDevice*> m_tiles;
};

} // namespace

TEST_F(CrossoverCanvasTest, ARefreshReadsTheChannelsBlockOnEitherSideAndHoldsItToTheAxis)
{
    struct Case { float low, high; BYTE mode; int side; float shownLow, shownHigh; } cases[] = {
        {120, 4000, 3, 0, 120, 4000},
        {300, 9000, 1, 1, 300, 9000},                         // the output side's page reads the same block
        {0, std::numeric_limits<float>::quiet_NaN(), 2, 1, 10, 10000},
        {1e30f, -1e30f, 4, 0, 20000, 10},
    };
    for (const Case& c : cases) {
        SetImage(0, 2, c.low, c.high, c.mode);
        Show(0, 2, c.side);
        CrossoverParam p = {};
        m_canvas->GetCrossoverChart()->GetCrossover(p);
        EXPECT_FLOAT_EQ(p.FreqLow, c.shownLow) << c.low;
        EXPECT_FLOAT_EQ(p.FreqHigh, c.shownHigh) << c.high;
        EXPECT_EQ(p.Bandtype, c.mode);
        viewsrig::Picture(*m_canvas, L"crossover_canvas_refresh.png");
    }
}

TEST_F(CrossoverCanvasTest, LiveFramesGoOutAtMostOncePer700MsAndTheCommitWritesAndStoresAtOnce)
{
    SetImage(0, 1, 200, 5000, 2);
    Show(0, 1, 0);
    const ULONGLONG start = ::GetTickCount64();
    float high = 5000;
    // Changes posted as fast as the pump takes them, for 1.5 s.
    while (::GetTickCount64() - start < 1500) {
        high += 1;
        Move(200, high);
        Post(UWM_VALUE_CHANGING, 0, 0);
        canvastest::PumpUntil([] { return false; }, 20);
    }
    const ULONGLONG span = ::GetTickCount64() - start;
    canvastest::PumpUntil([] { return false; }, 200);
    const size_t live = m_rig->Frames(0).size();
    EXPECT_GE(live, 1u);
    EXPECT_LE(live, static_cast<size_t>(1 + span / CUICanvasCrossover::kThrottleMs));
    EXPECT_EQ(m_rig->Letters(0), std::string(live, 'W'));

    Move(999.4f, 999.6f);
    Post(UWM_VALUE_CHANGED, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, live + 2));
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0).substr(live), "WS");
    const CrossoverParam sent = FrameValue<CrossoverParam>(frames[live]);
    EXPECT_FLOAT_EQ(sent.FreqLow, 999);     // whole hertz
    EXPECT_FLOAT_EQ(sent.FreqHigh, 1000);
    EXPECT_FLOAT_EQ(sent.Gain, 0);
    EXPECT_EQ(sent.Bandtype, 2);
    EXPECT_EQ(frames[live].bytes[3], 6);    // the crossover block
    EXPECT_EQ(frames[live].bytes[5], 1);    // of the channel shown
    EXPECT_FLOAT_EQ(Image(0, 1).FreqHigh, 1000);
    EXPECT_EQ(WaitWindows(2000), 1u);
    // A refresh lets the next change go out at once.
    Show(0, 1, 0);
    Post(UWM_VALUE_CHANGING, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, live + 3));
}

TEST_F(CrossoverCanvasTest, AGroupCommitWritesMembersWithDataStoresAllAndWaitsPerTile)
{
    SetCurrentTabAlias(L"Group_crossover_test");
    CDeviceInstanceEx first = m_rig->Instance(0);
    CDeviceInstanceEx second = m_rig->Instance(1);
    second.DataManager = nullptr;   // a member the device manager has no data for
    m_tiles = {viewsrig::MakeTile(first, 4), viewsrig::MakeTile(first, 5), viewsrig::MakeTile(second, 6),
               viewsrig::MakeTile(second, 7)};
    m_canvas->SetGroupMembers(m_tiles);
    Move(300, 6000);
    Post(UWM_VALUE_CHANGED, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, 4));
    ASSERT_TRUE(m_rig->WaitFrames(1, 2));
    canvastest::PumpPending();
    EXPECT_EQ(m_rig->Letters(0), "WWSS");
    EXPECT_EQ(m_rig->Letters(1), "SS");
    EXPECT_FLOAT_EQ(Image(0, 0).FreqLow, 300);   // outputs 4 and 5: channel blocks 0 and 1
    EXPECT_FLOAT_EQ(Image(0, 1).FreqHigh, 6000);
    EXPECT_EQ(WaitWindows(8000), 1u);
    // The same values while changing go out once.
    Post(UWM_VALUE_CHANGING, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, 6));
}

TEST_F(CrossoverCanvasTest, TheMenuSwitchesTheModeOnceAndSendsTheWholeBlock)
{
    Show(0, 0, 0);
    struct Case { int page, button; bool acts; BYTE mode; } cases[] = {
        {12, 3, true, 2},     // "Band Pass"
        {12, 3, false, 2},    // the same button again does nothing
        {11, 2, false, 2},    // another menu page
        {12, 2, true, 1},     // "Low Pass"
        {22, 3, true, 2},     // the administrator's page
        {12, 5, true, 4},     // "All Pass"
        {12, 4, true, 3},     // "High Pass"
    };
    size_t frames = 0;
    for (const Case& c : cases) {
        Post(UWM_MENU_COMMAND, 0, MAKELPARAM(c.page, c.button));
        if (c.acts) {
            frames += 2;
            ASSERT_TRUE(m_rig->WaitFrames(0, frames)) << c.button;
        } else {
            canvastest::PumpUntil([] { return false; }, 100);
            EXPECT_EQ(m_rig->Frames(0).size(), frames) << c.page << "," << c.button;
        }
        EXPECT_EQ(m_canvas->GetValues().Bandtype, c.mode);
        EXPECT_EQ(Image(0, 0).Bandtype, c.mode);
    }
    EXPECT_EQ(WaitWindows(1000), 5u);
    // Focus shows the current mode's button on crossover menu page 12: "High Pass" is button 4.
    m_canvas->SetFocus();
    canvastest::PumpPending();
    ASSERT_GE(m_rig->Count(CUICanvasCrossover::kSelectMenuButton), 1u);
    const RecordedMessage last = m_rig->Messages(CUICanvasCrossover::kSelectMenuButton).back();
    EXPECT_EQ(last.lParam, MAKELPARAM(12, 4));
    EXPECT_EQ(static_cast<int>(last.wParam), m_rig->Number(0));
}

TEST_F(CrossoverCanvasTest, TheCanvasSpansItsPagesParentAndEatsTheDevicesAcknowledgements)
{
    CRect placed;
    m_canvas->GetWindowRect(&placed);
    CRect host;
    ::GetClientRect(m_host->Hwnd(), &host);
    EXPECT_EQ(placed.Width(), host.Width());
    // A page resized: the canvas takes its size less the task bar's 80 pixels, and settles.
    m_page->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER | SWP_NOMOVE);
    m_canvas->SetWindowPos(nullptr, 0, 0, 500, 500, SWP_NOZORDER | SWP_NOMOVE);
    canvastest::PumpPending();
    CRect client;
    m_canvas->GetClientRect(&client);
    EXPECT_EQ(client.Width(), 900);
    EXPECT_EQ(client.Height(), 520);
    for (UINT message : {static_cast<UINT>(UWM_DEVICE_WRITE_ACK), static_cast<UINT>(UWM_DEVICE_STORE_ACK)}) {
        MSG msg = {m_canvas->GetSafeHwnd(), message, 0, 0, 0, {0, 0}};
        EXPECT_TRUE(m_canvas->PreTranslateMessage(&msg));
    }
    MSG escape = {m_canvas->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(m_canvas->PreTranslateMessage(&escape));
}

TEST_F(CrossoverCanvasTest, AModeChangeRightAfterALiveFrameWaitsItOutWhileOtherWindowsGoOn)
{
    SetImage(0, 0, 200, 5000, 2);
    Show(0, 0, 0);
    // What the canvas is at when another window's message runs: the menu
    // button taken and the mode not yet switched means during the wait.
    int lastButton = -1, mode = -1;
    m_host->m_onMessage = [&](UINT message, WPARAM, LPARAM) {
        if (message == WM_APP + 5) {
            lastButton = m_canvas->GetLastMenuButton();
            mode = m_canvas->GetCrossoverChart()->GetBandtype();
        }
    };
    Move(250, 5000);
    Post(UWM_VALUE_CHANGING, 0, 0);
    Post(UWM_MENU_COMMAND, 0, MAKELPARAM(12, 2));   // "Low Pass"
    ::PostMessageW(m_host->Hwnd(), WM_APP + 5, 0, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, 3));
    m_host->m_onMessage = nullptr;
    EXPECT_EQ(lastButton, 2);
    EXPECT_EQ(mode, 2);
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0), "WWS");
    // The mode's write comes after the rest of the 500 ms (queue jitter aside).
    EXPECT_GE(frames[1].atMs - frames[0].atMs, 400.0);
    EXPECT_EQ(FrameValue<CrossoverParam>(frames[1]).Bandtype, 1);
    EXPECT_FLOAT_EQ(FrameValue<CrossoverParam>(frames[1]).FreqLow, 250);
}
