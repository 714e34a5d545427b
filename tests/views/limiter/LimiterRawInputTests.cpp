// Raw input has one target window per process: the limiter canvas with the
// keyboard focus keeps it while canvases are made behind it, so a real
// (SendInput) mouse move reaches its charts. Real windows on the display.
#include <memory>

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
