// The block canvases as real windows under Xvfb: their size and place on a
// page, the knob stepped by real wheel messages, and pictures of each canvas
// focused and unfocused, of the faders at their ends and of the meter.
#include <memory>
#include <string>

#include "AppServices.h"
#include "CanvasTestSupport.h"
#include "ProgressCtrlX.h"
#include "UICanvasBass.h"
#include "UICanvasDelay.h"
#include "UICanvasLevel.h"
#include "UICanvasLevelMeter.h"
#include "UICanvasMixer.h"
#include "UICanvasTreble.h"
#include "UIObjectButtonMeterKnob.h"
#include "UIObjectChartGaroMeter.h"
#include "UIObjectChartSeroMeter.h"
#include "ViewMessages.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

LPCWSTR CanvasClass()
{
    return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
}

// The canvas as it paints itself, with the meter's bar window drawn in.
void Picture(CUIBlockCanvas& canvas, const std::wstring& name)
{
    CRect client;
    canvas.GetClientRect(&client);
    Bitmap bitmap(client.Width(), client.Height(), PixelFormat32bppPARGB);
    {
        Graphics graphics(&bitmap);
        canvas.DrawCanvas(&graphics, client.Width(), client.Height());
        CWnd* bar = canvas.GetDlgItem(1000);
        if (bar != nullptr) {
            CRect r;
            bar->GetWindowRect(&r);
            canvas.ScreenToClient(&r);
            HDC dc = graphics.GetHDC();
            ::SetViewportOrgEx(dc, r.left, r.top, nullptr);
            static_cast<CProgressCtrlX*>(bar)->Paint(dc, CRect(0, 0, r.Width(), r.Height()));
            graphics.ReleaseHDC(dc);
        }
    }
    EXPECT_TRUE(canvastest::SaveScreenshot(bitmap, (L"canvas_" + name + L".png").c_str())) << "screenshot";
}

class CanvasWindowTest : public ::testing::Test {
protected:
    void SetUp() override { m_host.reset(new canvastest::CHostWindow(true)); }
    template <class Canvas>
    std::unique_ptr<Canvas> Make(const wchar_t* caption, CRect rect = CRect(30, 30, 200, 200))
    {
        std::unique_ptr<Canvas> canvas(new Canvas());
        EXPECT_TRUE(canvas->Create(CanvasClass(), caption, WS_CHILD | WS_VISIBLE, rect, m_host->Wnd(), 4200));
        canvastest::PumpPending();
        return canvas;
    }
    std::unique_ptr<canvastest::CHostWindow> m_host;
};

CRect PlaceInParent(CWnd& wnd)
{
    CRect r;
    wnd.GetWindowRect(&r);
    wnd.GetParent()->ScreenToClient(&r);
    return r;
}

} // namespace

TEST_F(CanvasWindowTest, TakesThePicturesSizeAtItsParentsCornerAndKeepsAPureMove)
{
    auto canvas = Make<CUICanvasBass>(L"Bass(dB)");
    EXPECT_EQ(PlaceInParent(*canvas), CRect(0, 0, 80, 540));
    canvas->SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
    canvastest::PumpPending();
    EXPECT_EQ(PlaceInParent(*canvas), CRect(0, 0, 80, 540));
    canvas->SetWindowPos(nullptr, 120, 10, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    canvastest::PumpPending();
    EXPECT_EQ(PlaceInParent(*canvas), CRect(120, 10, 200, 550));
    EXPECT_EQ(::GetWindowLongW(canvas->GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED, WS_EX_LAYERED);
}

TEST_F(CanvasWindowTest, APressWithTheFocusSelectsTheKnobAndTheWheelStepsIt)
{
    auto canvas = Make<CUICanvasBass>(L"Bass(dB)");
    auto* chart = static_cast<CUIObjectChartSeroMeter*>(canvas->GetChart());
    chart->SetValue(0);
    canvas->SetFocus();
    canvastest::PumpPending();
    canvas->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 300));
    canvas->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 300));
    canvastest::PumpPending();
    ASSERT_EQ(chart->GetKnob()->GetButtonState(), 1u);
    canvas->PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), MAKELPARAM(100, 300));
    ASSERT_TRUE(canvastest::PumpUntil([&] { return chart->GetValue() == 2; }, 5000));
    canvas->PostMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(100, 300));
    ASSERT_TRUE(canvastest::PumpUntil([&] { return chart->GetValue() == 1; }, 5000));
    // Away from the value box a double click only deselects.
    canvas->PostMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 500));
    canvastest::PumpPending();
    EXPECT_EQ(chart->GetKnob()->GetButtonState(), 0u);
}

TEST_F(CanvasWindowTest, PicturesOfEachCanvasFocusedAndUnfocused)
{
    auto bass = Make<CUICanvasBass>(L"Bass(dB)");
    auto treble = Make<CUICanvasTreble>(L"Treble(dB)");
    auto level = Make<CUICanvasLevel>(L"Level(dB)");
    auto mixer = Make<CUICanvasMixer>(L"Mixer(dB)");
    auto delay = Make<CUICanvasDelay>(L"Delay(ms)");
    auto meter = Make<CUICanvasLevelMeter>(L"Meter(dB)");
    struct Shot { CUIBlockCanvas* canvas; const wchar_t* name; } shots[] = {
        {bass.get(), L"bass"}, {treble.get(), L"treble"}, {level.get(), L"level"},
        {mixer.get(), L"mixer"}, {delay.get(), L"delay"}, {meter.get(), L"meter"}};
    for (const Shot& s : shots) {
        ASSERT_NE(s.canvas->GetChart(), nullptr) << s.name;
        s.canvas->SetFocus();
        canvastest::PumpPending();
        ASSERT_EQ(::GetFocus(), s.canvas->GetSafeHwnd());
        Picture(*s.canvas, std::wstring(s.name) + L"_focused");
        m_host->Wnd()->SetFocus();
        canvastest::PumpPending();
        Picture(*s.canvas, std::wstring(s.name) + L"_unfocused");
    }
    // The faders at their ends, the delay at its longest.
    auto* chart = static_cast<CUIObjectChartSeroMeter*>(bass->GetChart());
    chart->SetValue(10);
    Picture(*bass, L"bass_top");
    chart->SetValue(-10);
    Picture(*bass, L"bass_bottom");
    static_cast<CUIObjectChartSeroMeter*>(delay->GetChart())->SetValue(4800);
    Picture(*delay, L"delay_longest");
    static_cast<CUIObjectChartSeroMeter*>(level->GetChart())->SetValue(10);
    Picture(*level, L"level_top");
    // The meter at a few levels.
    for (float dB : {-40.0f, -10.0f, 0.0f, 20.0f}) {
        meter->GetMeter()->SetLevel(dB);
        canvastest::PumpPending();
        CProgressCtrlX* bar = meter->GetMeter()->GetBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetPos(), meter->GetMeter()->BarPosition(dB));
        Picture(*meter, L"meter_" + std::to_wstring(static_cast<int>(dB)));
    }
}

TEST_F(CanvasWindowTest, PicturesOfTheHorizontalFaderAtItsEnds)
{
    // The limiter canvas puts three of these under its curve; drawn here on
    // their own, as that canvas draws them.
    RectF rect(0, 0, 500, 40);
    auto* chart = new CUIObjectChartGaroMeter(rect, DrawShape::Symbol, 1, 0, -20, 20, 22, nullptr);
    chart->SetShapeName(L"THRESHOLD (dB)");
    PointF offset(0, 10);
    SizeF label(0, 0);
    chart->SetLayout(DrawShape::Symbol, rect, offset, label, 12, 5);
    struct End { float value; const wchar_t* name; } ends[] = {{-20, L"garo_minimum"}, {20, L"garo_maximum"},
                                                               {0, L"garo_middle"}};
    for (const End& e : ends) {
        chart->SetValue(e.value);
        Bitmap bitmap(520, 60, PixelFormat32bppPARGB);
        {
            Graphics graphics(&bitmap);
            graphics.Clear(Color(0xFF1D2029));
            chart->Draw(&graphics);
        }
        EXPECT_TRUE(canvastest::SaveScreenshot(bitmap, (std::wstring(L"canvas_") + e.name + L".png").c_str()));
        const RectF knob = chart->GetKnob()->GetPosition();
        EXPECT_NEAR(knob.X + knob.Width / 2, chart->ValueToPoint(e.value).X, 1e-3) << e.value;
    }
    chart->Release();
}

namespace {
// Removes and counts this thread's waiting messages of that number for the window.
int TakePosted(HWND hwnd, UINT message)
{
    int count = 0;
    MSG msg;
    while (::PeekMessageW(&msg, hwnd, message, message, PM_REMOVE))
        ++count;
    return count;
}
} // namespace

TEST_F(CanvasWindowTest, ADragFromTheKnobFollowsTheCursorWithinTheScaleAndCommitsOnce)
{
    auto canvas = Make<CUICanvasBass>(L"Bass(dB)");
    auto* chart = static_cast<CUIObjectChartSeroMeter*>(canvas->GetChart());
    chart->SetValue(0);
    canvastest::PumpPending();
    const HWND hwnd = canvas->GetSafeHwnd();
    auto screen = [&](float x, float y) {
        POINT p = {static_cast<LONG>(x), static_cast<LONG>(y)};
        ::ClientToScreen(hwnd, &p);
        return p;
    };
    const RectF knob = chart->GetKnob()->GetPosition();
    const POINT onKnob = screen(knob.X + knob.Width / 2, knob.Y + knob.Height / 2);

    // A drag that starts beside the knob moves nothing.
    chart->m_ptDown = screen(knob.X + knob.Width / 2, knob.Y - 60);
    chart->OnDragEnter(canvas.get(), 0, CPoint(chart->m_ptDown));
    chart->m_ptLast = screen(58, 100);
    chart->OnDrag(canvas.get(), 0, CPoint(0, 0));
    EXPECT_FLOAT_EQ(chart->GetValue(), 0);
    chart->OnDragLeave(canvas.get(), 0, CPoint(0, 0));
    EXPECT_EQ(TakePosted(hwnd, UWM_VALUE_CHANGED), 0);

    // From the knob: above the top tick it stops at the maximum, below the
    // bottom one at the minimum; sideways movement does not count.
    chart->m_ptDown = onKnob;
    chart->OnDragEnter(canvas.get(), 0, CPoint(onKnob));
    struct Step { float x, y; float value; } steps[] = {{58, 190.75f, 5}, {10, 20, 10}, {70, 600, -10}, {58, 296.5f, 0}};
    for (const Step& s : steps) {
        chart->m_ptLast = screen(s.x, s.y);
        chart->OnDrag(canvas.get(), 0, CPoint(0, 0));
        EXPECT_NEAR(chart->GetValue(), s.value, 0.51f) << s.y;
    }
    EXPECT_EQ(TakePosted(hwnd, UWM_VALUE_CHANGING), 4);
    chart->OnDragLeave(canvas.get(), 0, CPoint(0, 0));
    EXPECT_EQ(TakePosted(hwnd, UWM_VALUE_CHANGED), 1);
    // The drag is over: a further move changes nothing.
    chart->m_ptLast = screen(58, 100);
    chart->OnDrag(canvas.get(), 0, CPoint(0, 0));
    EXPECT_FLOAT_EQ(chart->GetValue(), 0);
}

namespace {
// The main window's keypad as the tests play it: what it was shown, and the
// answer and number it gives back.
struct FakeKeypad {
    static INT_PTR Answer(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value)
    {
        s_caption = caption;
        s_label = label;
        s_mask = mask;
        s_shown = *value;
        if (s_result == IDOK)
            *value = s_typed;
        return s_result;
    }
    static CString s_caption, s_label, s_mask;
    static float s_shown, s_typed;
    static INT_PTR s_result;
};
CString FakeKeypad::s_caption, FakeKeypad::s_label, FakeKeypad::s_mask;
float FakeKeypad::s_shown = 0, FakeKeypad::s_typed = 0;
INT_PTR FakeKeypad::s_result = IDCANCEL;
} // namespace

TEST_F(CanvasWindowTest, TheKeypadShowsTheValueInTheChartsUnitAndCommitsWhatWasTyped)
{
    SetNumberPadHandler(&FakeKeypad::Answer);
    auto bass = Make<CUICanvasBass>(L"Bass(dB)");
    auto delay = Make<CUICanvasDelay>(L"Delay(ms)", CRect(0, 0, 80, 540));
    struct Case {
        CUIBlockCanvas* canvas;
        float start, typed;
        INT_PTR result;
        const wchar_t* mask;
        const wchar_t* caption;   // the block the chart sets, from its name
        float shown, stored;
        LPARAM posted;   // -1: nothing posted
    } cases[] = {
        {bass.get(), 2, 15, IDOK, L"&##", L"Bass", 2, 10, 15},            // clamped, the post carries what was typed
        {bass.get(), 2, 7, IDCANCEL, L"&##", L"Bass", 2, 2, -1},
        {delay.get(), 10, 99.84f, IDOK, L"###.##", L"Delay", 0.2f, 4800, 4800},
        {delay.get(), 10, 0.01f, IDOK, L"###.##", L"Delay", 0.2f, 1, 1},
    };
    for (const Case& c : cases) {
        auto* chart = static_cast<CUIObjectChartSeroMeter*>(c.canvas->GetChart());
        chart->SetValue(c.start);
        canvastest::PumpPending();
        FakeKeypad::s_result = c.result;
        FakeKeypad::s_typed = c.typed;
        const RectF box = chart->EntryBox();
        chart->OnLButtonDblClk(c.canvas, WM_LBUTTONDBLCLK, 0,
                               MAKELPARAM(static_cast<int>(box.X) + 2, static_cast<int>(box.Y) + 2));
        EXPECT_STREQ(FakeKeypad::s_mask, c.mask);
        EXPECT_STREQ(FakeKeypad::s_caption, c.caption);
        EXPECT_NEAR(FakeKeypad::s_shown, c.shown, 1e-4) << c.typed;
        EXPECT_FLOAT_EQ(chart->GetStoredValue(), c.stored) << c.typed;
        MSG msg;
        const BOOL posted = ::PeekMessageW(&msg, c.canvas->GetSafeHwnd(), UWM_VALUE_CHANGED, UWM_VALUE_CHANGED, PM_REMOVE);
        EXPECT_EQ(posted != FALSE, c.posted != -1) << c.typed;
        if (posted) {
            EXPECT_EQ(msg.lParam, c.posted) << c.typed;
        }
    }
    SetNumberPadHandler(nullptr);
}
