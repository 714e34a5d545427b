// Raw input has one target window per process: the limiter canvas with the
// keyboard focus keeps it while canvases are made behind it, so a real
// (SendInput) mouse move reaches its charts; and it acts only on presses made
// on itself, not on one made on a window above it. Real windows on the display.
#include <memory>
#include <string>

#include "CanvasTestSupport.h"
#include "UICanvasLevel.h"
#include "UICanvasLimiter.h"

using namespace UXK;

namespace {

// Counts the raw-input records that reach the step handing them to the charts.
class CountingLimiter : public CUICanvasLimiter {
public:
    mutable int forwarded = 0;

protected:
    std::vector<CUINotifyHandlerEx*> RawInputCharts() const override
    {
        ++forwarded;
        return CUICanvasLimiter::RawInputCharts();
    }
};

// Stands in for the limiter's charts: what of the raw input reaches them.
class RecordingChart : public CUINotifyHandlerEx {
public:
    std::string seen;   // D down, M move, U up
    void OnLButtonDown(CWnd*, UINT, UINT, LPARAM) override { seen += 'D'; }
    void OnLButtonUp(CWnd*, UINT, UINT, LPARAM) override { seen += 'U'; }
    void OnMouseMove(CWnd*, UINT, UINT, LPARAM) override
    {
        if (seen.empty() || seen.back() != 'M')
            seen += 'M';
    }
};

class RecordingLimiter : public CUICanvasLimiter {
public:
    RecordingChart chart;

protected:
    std::vector<CUINotifyHandlerEx*> RawInputCharts() const override
    {
        return {const_cast<RecordingChart*>(&chart)};
    }
};

void SendMouseAt(POINT screen, DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / ::GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + 32768) / ::GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &input, sizeof(input));
}

HWND MouseTarget()
{
    RAWINPUTDEVICE devices[16];
    UINT count = 16;
    const UINT found = ::GetRegisteredRawInputDevices(devices, &count, sizeof(RAWINPUTDEVICE));
    for (UINT i = 0; i < found && found != static_cast<UINT>(-1); ++i) {
        if (devices[i].usUsagePage == 1 && devices[i].usUsage == 2)
            return devices[i].hwndTarget;
    }
    return nullptr;
}

class LimiterRawInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.reset(new canvastest::CHostWindow(true, 1200, 640));
        m_limiter.reset(new CountingLimiter());
        ASSERT_TRUE(m_limiter->Create(Class(), L"Limiter", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 500),
                                      m_host->Wnd(), 5000));
        ::SetForegroundWindow(m_host->Hwnd());
        canvastest::PumpPending();
    }
    void TearDown() override
    {
        if (m_level && m_level->GetSafeHwnd() != nullptr)
            m_level->DestroyWindow();
        if (m_limiter && m_limiter->GetSafeHwnd() != nullptr)
            m_limiter->DestroyWindow();
        m_level.reset();
        m_limiter.reset();
        m_host.reset();
        RAWINPUTDEVICE remove[2] = {{1, 6, RIDEV_REMOVE, nullptr}, {1, 2, RIDEV_REMOVE, nullptr}};
        ::RegisterRawInputDevices(remove, 2, sizeof(RAWINPUTDEVICE));
    }
    static LPCWSTR Class()
    {
        return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    }
    // Another canvas of the page, made (as a page's canvases are) after the limiter.
    void MakeLevelCanvas()
    {
        m_level.reset(new CUICanvasLevel());
        ASSERT_TRUE(m_level->Create(Class(), L"Level(dB)", WS_CHILD | WS_VISIBLE, CRect(600, 0, 700, 300),
                                    m_host->Wnd(), 5001));
        m_level->MoveWindow(600, 0, 100, 300);   // keeps its size, beside the limiter
        canvastest::PumpPending();
    }

    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CountingLimiter> m_limiter;
    std::unique_ptr<CUICanvasLevel> m_level;
};

} // namespace

TEST_F(LimiterRawInputTest, ACanvasMadeWhileTheLimiterHasTheFocusLeavesItTheRawMouseInput)
{
    m_limiter->SetFocus();
    canvastest::PumpPending();
    ASSERT_EQ(::GetFocus(), m_limiter->GetSafeHwnd());
    ASSERT_EQ(MouseTarget(), m_limiter->GetSafeHwnd());
    MakeLevelCanvas();
    EXPECT_EQ(::GetFocus(), m_limiter->GetSafeHwnd());
    ASSERT_EQ(MouseTarget(), m_limiter->GetSafeHwnd());

    POINT centre = {250, 250};
    ::ClientToScreen(m_limiter->GetSafeHwnd(), &centre);
    ::SetCursorPos(centre.x, centre.y);
    canvastest::PumpPending();
    const int before = m_limiter->forwarded;
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = 5;
    input.mi.dy = 3;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    ASSERT_EQ(::SendInput(1, &input, sizeof(input)), 1u);
    EXPECT_TRUE(canvastest::PumpUntil([&] { return m_limiter->forwarded > before; }, 3000));
}

TEST_F(LimiterRawInputTest, WithNoCanvasFocusedTheCanvasMadeLastTakesTheRawInput)
{
    ASSERT_EQ(MouseTarget(), m_limiter->GetSafeHwnd());
    MakeLevelCanvas();
    EXPECT_EQ(MouseTarget(), m_level->GetSafeHwnd());
    // Taking the focus takes the target back.
    m_limiter->SetFocus();
    canvastest::PumpPending();
    EXPECT_EQ(MouseTarget(), m_limiter->GetSafeHwnd());
}

// A keypad or popup above the canvas takes its own clicks: raw input drives the
// charts only for a press on the canvas's own uncovered surface, and then follows
// that press wherever it goes until its release.
TEST(LimiterRawInputGate, OnlyAPressOnTheUncoveredCanvasDrivesItsCharts)
{
    canvastest::CHostWindow host(true, 1400, 800);
    RecordingLimiter limiter;
    ASSERT_TRUE(limiter.Create(AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW)), L"Limiter",
                               WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 500), host.Wnd(), 5000));
    ::SetForegroundWindow(host.Hwnd());
    limiter.SetFocus();
    canvastest::PumpPending();
    ASSERT_EQ(MouseTarget(), limiter.GetSafeHwnd());

    RECT client;
    ::GetClientRect(limiter.GetSafeHwnd(), &client);
    auto at = [&](LONG x, LONG y) {
        POINT p = {x, y};
        ::ClientToScreen(limiter.GetSafeHwnd(), &p);
        return p;
    };
    const POINT open = at(client.right / 4, client.bottom / 2);           // the canvas, uncovered
    const POINT covered = at(client.right * 3 / 4, client.bottom / 2);   // under the popup
    const POINT beside = at(client.right + 60, client.bottom / 2);       // the host, off the canvas
    // A popup of the program over the right half of the canvas, as a keypad stands over a knob.
    HWND popup = ::CreateWindowExW(WS_EX_TOPMOST, L"BUTTON", L"pad", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                   covered.x - 80, covered.y - 80, 160, 160, host.Hwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    canvastest::PumpPending();
    ASSERT_EQ(::WindowFromPoint(covered), popup);
    ASSERT_EQ(::WindowFromPoint(open), limiter.GetSafeHwnd());
    ASSERT_EQ(::WindowFromPoint(beside), host.Hwnd()) << "the limiter is " << client.right << " wide";

    struct Case {
        const char* name;
        POINT press, release;
        const char* reaches;
    };
    const Case cases[] = {
        {"on the canvas", open, open, "DMU"},
        {"on the popup above it", covered, covered, ""},
        {"beside the canvas", beside, beside, ""},
        {"on the canvas, released on the popup", open, covered, "DMU"},
        {"on the popup, released on the canvas", covered, open, "MU"},
    };
    // Each step is taken before the next: the canvas reads the pointer where it is then.
    auto step = [](POINT p, DWORD flags) {
        SendMouseAt(p, flags);
        canvastest::PumpUntil([] { return HIWORD(::GetQueueStatus(QS_ALLINPUT)) == 0; }, 2000);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step(c.press, 0);
        limiter.chart.seen.clear();   // the pointer passing over the canvas before the press
        step(c.press, MOUSEEVENTF_LEFTDOWN);
        step({(c.press.x + c.release.x) / 2, c.press.y + 3}, 0);
        step(c.release, 0);
        step(c.release, MOUSEEVENTF_LEFTUP);
        // A move after the release is the pointer passing over the canvas again.
        std::string seen = limiter.chart.seen;
        while (!seen.empty() && seen.back() == 'M')
            seen.pop_back();
        EXPECT_EQ(seen, c.reaches);
    }
    ::DestroyWindow(popup);
    limiter.DestroyWindow();
    RAWINPUTDEVICE remove[2] = {{1, 6, RIDEV_REMOVE, nullptr}, {1, 2, RIDEV_REMOVE, nullptr}};
    ::RegisterRawInputDevices(remove, 2, sizeof(RAWINPUTDEVICE));
}
