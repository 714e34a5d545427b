// The limiter chart on a real owner window: the transfer curve's grid and
// mapping, the knob on the diagonal, its drag along the diagonal, the wheel
// and the keypad, and what is posted to the owner.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "AppServices.h"
#include "CanvasTestSupport.h"
#include "LayeredPictureCheck.h"
#include "UIObjectButtonBand.h"
#include "UIObjectChartLimiter.h"
#include "ViewMessages.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

struct FakeKeypad {
    static INT_PTR Answer(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value)
    {
        ++s_calls;
        s_caption = caption;
        s_label = label;
        s_mask = mask;
        s_shown = *value;
        if (s_result == IDOK)
            *value = s_typed;
        return s_result;
    }
    static int s_calls;
    static CString s_caption, s_label, s_mask;
    static float s_shown, s_typed;
    static INT_PTR s_result;
};
int FakeKeypad::s_calls = 0;
CString FakeKeypad::s_caption, FakeKeypad::s_label, FakeKeypad::s_mask;
float FakeKeypad::s_shown = 0, FakeKeypad::s_typed = 0;
INT_PTR FakeKeypad::s_result = IDCANCEL;

class LimiterChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.reset(new canvastest::CHostWindow(true, 560, 520));
        // A lasting window object: the chart keeps its owner.
        ASSERT_NE(m_host->Hwnd(), nullptr) << ::GetLastError();
        m_owner.Attach(m_host->Hwnd());
        RectF r(0, 0, 520, 472);
        m_chart = new CUIObjectChartLimiter(r, DrawShape::Symbol, 0, &m_owner);
        PointF offset(0, 0);
        SizeF labelSize(40, 20);
        m_chart->SetLayout(DrawShape::Symbol, r, offset, labelSize, 5, 1);
        m_chart->SetValue(0);
        canvastest::PumpPending();
        Take(UWM_VALUE_CHANGING);
        Take(UWM_VALUE_CHANGED);
    }
    void TearDown() override
    {
        SetNumberPadHandler(nullptr);
        m_chart->Release();
        m_owner.Detach();
        m_host.reset();
    }
    // The posts of that kind waiting for the owner, taken; the last lParam in last.
    int Take(UINT message, LPARAM* last = nullptr)
    {
        int n = 0;
        MSG msg;
        while (::PeekMessageW(&msg, m_host->Hwnd(), message, message, PM_REMOVE)) {
            ++n;
            if (last != nullptr)
                *last = msg.lParam;
        }
        return n;
    }
    PointF KnobCentre() const
    {
        const RectF k = m_chart->GetKnob()->GetPosition();
        return PointF(k.X + k.Width / 2, k.Y + k.Height / 2);
    }
    POINT Screen(float x, float y) const
    {
        POINT p = {static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
        ::ClientToScreen(m_host->Hwnd(), &p);
        return p;
    }
    void DragTo(float x, float y)
    {
        const POINT p = Screen(x, y);
        ::SetCursorPos(p.x, p.y);
        m_chart->OnDrag(&m_owner, 0, CPoint(p));
    }

    std::unique_ptr<canvastest::CHostWindow> m_host;
    CWnd m_owner;
    CUIObjectChartLimiter* m_chart = nullptr;
};

} // namespace

TEST_F(LimiterChartTest, GridRunsFromMinus60To40OnBothAxesOverThePlot)
{
    const RectF plot = m_chart->GetScale();
    EXPECT_FLOAT_EQ(plot.X, 40);
    EXPECT_FLOAT_EQ(plot.Y, 20);
    EXPECT_FLOAT_EQ(plot.Width, 465);
    EXPECT_FLOAT_EQ(plot.Height, 422);
    ASSERT_EQ(m_chart->GetRows().size(), 6u);
    ASSERT_EQ(m_chart->GetColumns().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m_chart->GetRows()[i].m_label, -60 + 20 * static_cast<int>(i));
        EXPECT_EQ(m_chart->GetColumns()[i].m_label, -60 + 20 * static_cast<int>(i));
    }
    EXPECT_FLOAT_EQ(m_chart->GetRows().front().m_from.Y, 442);   // bottom first
    EXPECT_FLOAT_EQ(m_chart->GetRows().back().m_from.Y, 20);
    // The id 0 names no handles over the chart's empty child list.
    EXPECT_EQ(m_chart->GetHandleCount(), 0);
    EXPECT_EQ(m_chart->NormalizeHandle(0), -1);
}

TEST_F(LimiterChartTest, TheKnobSitsOnTheDiagonalAtTheThreshold)
{
    struct Case { float threshold, x, y; } cases[] = {{0, 319, 188.8f}, {-20, 226, 273.2f}, {20, 412, 104.4f}};
    for (const Case& c : cases) {
        m_chart->SetValue(c.threshold);
        const PointF centre = KnobCentre();
        EXPECT_NEAR(centre.X, c.x, 0.01) << c.threshold;
        EXPECT_NEAR(centre.Y, c.y, 0.01) << c.threshold;
        EXPECT_NEAR(m_chart->GetValue(), c.threshold, 1e-4) << c.threshold;
    }
}

TEST_F(LimiterChartTest, SetValueClampsAndRoundsToWholeDecibels)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float in, stored; const wchar_t* text; } cases[] = {
        {7.4f, 7, L"7"}, {7.5f, 8, L"8"}, {-25, -20, L"-20"}, {30, 20, L"20"}, {-0.4f, 0, L"0"},
        {nan, 0, L"0"},   // no number keeps the value it had
        {std::numeric_limits<float>::infinity(), 0, L"0"},
    };
    for (const Case& c : cases) {
        m_chart->SetValue(0);
        m_chart->SetValue(c.in);
        EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), c.stored) << c.in;
        EXPECT_STREQ(m_chart->GetKnob()->GetText(), c.text) << c.in;
    }
}

TEST_F(LimiterChartTest, TheFillReachesTheRightEdgeAtTheThresholdAndTheBottomLeftCorner)
{
    for (float threshold : {-20.0f, 0.0f, 13.0f}) {
        m_chart->SetValue(threshold);
        PointF polygon[4];
        m_chart->GetFillPolygon(polygon);
        const PointF centre = KnobCentre();
        EXPECT_FLOAT_EQ(polygon[0].X, 41);
        EXPECT_FLOAT_EQ(polygon[0].Y, 441);
        EXPECT_FLOAT_EQ(polygon[1].X, centre.X);
        EXPECT_FLOAT_EQ(polygon[2].X, 504);
        EXPECT_FLOAT_EQ(polygon[2].Y, centre.Y);
        EXPECT_FLOAT_EQ(polygon[3].X, 504);
        EXPECT_FLOAT_EQ(polygon[3].Y, 441);
    }
}

TEST_F(LimiterChartTest, ADragFollowsTheCursorAlongTheDiagonalAndStopsAtItsEnds)
{
    const PointF knob = KnobCentre();
    m_chart->m_ptDown = Screen(knob.X, knob.Y);
    m_chart->OnDragEnter(&m_owner, 0, CPoint(m_chart->m_ptDown));
    ASSERT_EQ(m_chart->m_nIndex, 0);
    struct Step { float x, y, value; } steps[] = {
        {319 + 4 * 4.65f, 300, 4},     // 4.65 px per dB; the height does not count
        {319 + 4 * 4.65f, 20, 4},
        {600, 188, 20},                // beyond the ends: stopped there
        {0, 188, -20},
        {319 - 6 * 4.65f, 188, -6},
    };
    for (const Step& s : steps) {
        DragTo(s.x, s.y);
        EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), s.value) << s.x << "," << s.y;
        // On the diagonal, following the cursor's whole-pixel x.
        EXPECT_NEAR(KnobCentre().X, 319 + s.value * 4.65f, 0.6f) << s.x;
        EXPECT_NEAR(KnobCentre().Y, 188.8f - s.value * 4.22f, 0.6f) << s.x;
    }
    EXPECT_EQ(Take(UWM_VALUE_CHANGING), 5);
    LPARAM last = 0;
    m_chart->OnDragLeave(&m_owner, 0, CPoint(0, 0));
    EXPECT_EQ(Take(UWM_VALUE_CHANGED, &last), 1);
    EXPECT_EQ(last, -6);
    // The drag is over: a further move changes nothing.
    DragTo(319, 188);
    EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), -6);
    EXPECT_EQ(Take(UWM_VALUE_CHANGING), 0);
}

TEST_F(LimiterChartTest, ADragStartedBesideTheKnobMovesNothing)
{
    const PointF knob = KnobCentre();
    m_chart->m_ptDown = Screen(knob.X + 60, knob.Y);
    m_chart->OnDragEnter(&m_owner, 0, CPoint(m_chart->m_ptDown));
    DragTo(412, 104);
    EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), 0);
    m_chart->OnDragLeave(&m_owner, 0, CPoint(0, 0));
    EXPECT_EQ(Take(UWM_VALUE_CHANGING) + Take(UWM_VALUE_CHANGED), 0);
}

TEST_F(LimiterChartTest, TheWheelStepsASelectedKnobByOneDecibelPerNotch)
{
    // Not selected: nothing.
    m_chart->OnMouseWheel(&m_owner, WM_MOUSEWHEEL, WHEEL_DELTA, 0);
    EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), 0);
    // A press on the knob selects it.
    const PointF knob = KnobCentre();
    const POINT on = Screen(knob.X, knob.Y);
    ::SetCursorPos(on.x, on.y);
    m_chart->OnLButtonDown(&m_owner, WM_LBUTTONDOWN, 0, 0);
    ASSERT_EQ(m_chart->GetKnob()->GetButtonState(), 1u);
    struct Step { int delta; float value; } steps[] = {{WHEEL_DELTA, 1}, {2 * WHEEL_DELTA, 3}, {-WHEEL_DELTA, 2},
                                                      {60, 2}, {30 * WHEEL_DELTA, 20}};
    for (const Step& s : steps) {
        m_chart->OnMouseWheel(&m_owner, WM_MOUSEWHEEL, static_cast<UINT>(static_cast<short>(s.delta)), 0);
        EXPECT_FLOAT_EQ(m_chart->GetStoredValue(), s.value) << s.delta;
    }
    EXPECT_EQ(Take(UWM_VALUE_CHANGING), 5);
    // A press beside it deselects it again.
    const POINT beside = Screen(60, 400);
    ::SetCursorPos(beside.x, beside.y);
    m_chart->OnLButtonDown(&m_owner, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(m_chart->GetKnob()->GetButtonState(), 0u);
}

TEST_F(LimiterChartTest, ADoubleClickOnTheKnobTypesTheThresholdAndBesideItOpensNothing)
{
    SetNumberPadHandler(&FakeKeypad::Answer);
    m_chart->SetValue(3);
    const PointF knob = KnobCentre();
    struct Case {
        float x, y;
        INT_PTR result;
        float typed;
        int calls;
        float stored;
        LPARAM posted;   // -1: nothing posted
    } cases[] = {
        {knob.X + 60, knob.Y, IDOK, 9, 0, 3, -1},          // beside: deselected, no keypad
        {knob.X, knob.Y, IDCANCEL, 9, 1, 3, -1},
        {knob.X, knob.Y, IDOK, 9, 1, 9, 9},
        {knob.X + 10, knob.Y, IDOK, 25, 1, 20, 25},        // clamped; the post carries what was typed
    };
    for (const Case& c : cases) {
        FakeKeypad::s_calls = 0;
        FakeKeypad::s_result = c.result;
        FakeKeypad::s_typed = c.typed;
        m_chart->SetValue(3);
        m_chart->OnLButtonDblClk(&m_owner, WM_LBUTTONDBLCLK, 0,
                                 MAKELPARAM(static_cast<int>(c.x), static_cast<int>(c.y)));
        EXPECT_EQ(FakeKeypad::s_calls, c.calls) << c.x;
        EXPECT_EQ(m_chart->GetKnob()->GetButtonState(), c.calls ? 1u : 0u) << c.x;
        EXPECT_NEAR(m_chart->GetStoredValue(), c.stored, 1e-3) << c.x;
        LPARAM last = 0;
        EXPECT_EQ(Take(UWM_VALUE_CHANGED, &last), c.posted == -1 ? 0 : 1) << c.x;
        if (c.posted != -1) {
            EXPECT_EQ(last, c.posted);
        }
        if (c.calls) {
            EXPECT_STREQ(FakeKeypad::s_caption, L"Limiter");
            EXPECT_STREQ(FakeKeypad::s_label, L"Threshold");
            EXPECT_STREQ(FakeKeypad::s_mask, L"&##");
            EXPECT_FLOAT_EQ(FakeKeypad::s_shown, 3);
        }
    }
}

// Painted in layers, the chart gives the pixels of one drawing of it after
// every change, and its kept scale is drawn again only when the scale changes.
TEST_F(LimiterChartTest, LayeredPaintEqualsOneDrawingAndKeepsTheScaleWhileTheKnobMoves)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        bool redrawsScale;
    } steps[] = {
        {"first paint", [] {}, true},
        {"the threshold set", [&] { m_chart->SetValue(-7); }, false},
        {"dragged up the diagonal", [&] {
             m_chart->OnDragEnter(&m_owner, 0, CPoint(0, 0));
             DragTo(KnobCentre().X + 40, KnobCentre().Y - 40);
         },
         false},
        {"at the top of its range", [&] { m_chart->SetValue(20); }, false},
        {"laid out on a smaller rectangle", [&] {
             RectF r(0, 0, 480, 440);
             PointF offset(0, 0);
             SizeF labelSize(40, 20);
             m_chart->SetLayout(DrawShape::Symbol, r, offset, labelSize, 5, 1);
             m_chart->SetValue(3);
         },
         true},
    };
    UXK::CanvasPicture picture;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const unsigned before = picture.Rebuilds(0);
        const std::vector<Gdiplus::ARGB> layered = canvastest::DrawnInLayers(
            picture, {{m_chart->ScaleKey(), [&](Gdiplus::Graphics* g) { m_chart->DrawScale(g); }}},
            [&](Gdiplus::Graphics* g) { m_chart->DrawParts(g); }, 520, 600);
        EXPECT_EQ(picture.Rebuilds(0) - before, step.redrawsScale ? 1u : 0u);
        EXPECT_EQ(canvastest::FirstDifference(
                      canvastest::DrawnWhole([&](Gdiplus::Graphics* g) { m_chart->Draw(g); }, 520, 600), layered, 520),
                  "");
    }
}
