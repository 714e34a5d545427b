// The Q-factor bar: its handles, the drag of its edge handles, its hit test,
// the monotone spline of its bell, and the bar drawn in a real window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "MonotoneSpline.h"
#include "PaintWindow.h"
#include "UIObjectButtonQfact.h"

using namespace Gdiplus;
using namespace UXK;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// An 800-pixel bar at (100, 300), 72 high, centred on x = 500.
std::unique_ptr<CUIObjectButtonQfact> MakeBar(float q, float width = 800.0f, float centre = 500.0f)
{
    RectF rect(100.0f, 300.0f, width, 72.0f);
    PointF pos(rect.X, rect.Y);
    SizeF size(rect.Width, rect.Height);
    std::unique_ptr<CUIObjectButtonQfact> bar(new CUIObjectButtonQfact(4, pos, size, DrawShape::Button));
    bar->Init(DrawShape::Button, rect);
    float f = 1000.0f, g = 0.0f;
    bar->ExchangeValues(f, g, q, TRUE);
    bar->m_ptCentre = PointF(centre, 320.0f);
    bar->SetTextFontName(viewstest::kTestFont);
    return bar;
}

float Q(CUIObjectButtonQfact& bar)
{
    float f = 0, g = 0, q = 0;
    bar.ExchangeValues(f, g, q, FALSE);
    return q;
}

TEST(QfactBar, IsNamedAfterItsBandWithThreeHandles)
{
    auto bar = MakeBar(1.0f);
    EXPECT_EQ(bar->GetText(), CString(L"5"));
    EXPECT_EQ(bar->GetTextFontSize(), 16.0f);
    EXPECT_EQ(bar->GetHandleCount(), 3);
    // Q = 1 puts the edges a twentieth of the width either side of the centre.
    EXPECT_EQ(bar->GetHandlePoint(0).X, 500.0f);
    EXPECT_EQ(bar->GetHandlePoint(1).X, 460.0f);
    EXPECT_EQ(bar->GetHandlePoint(2).X, 540.0f);
    EXPECT_EQ(bar->GetHandlePoint(1).Y, 336.0f);
    EXPECT_EQ(bar->GetHandlePoint(7).X, 0.0f);
    const RectF left = bar->GetHandleRect(1), centre = bar->GetHandleRect(0), right = bar->GetHandleRect(2);
    EXPECT_EQ(left.X, 100.0f);
    EXPECT_EQ(left.Width, 360.0f);
    EXPECT_EQ(centre.X, 460.0f);
    EXPECT_EQ(centre.Width, 80.0f);
    EXPECT_EQ(right.X, 540.0f);
    EXPECT_EQ(right.Width, 360.0f);
    EXPECT_EQ(bar->GetHandleRect(5).Width, 800.0f);
    EXPECT_EQ(bar->NormalizeHandle(2), 2);
    EXPECT_EQ(bar->NormalizeHandle(3), -1);
    EXPECT_EQ(bar->NormalizeHandle(-1), -1);
    EXPECT_NE(bar->GetHandleCursor(1), nullptr);
    EXPECT_EQ(bar->GetHandleCursor(3), nullptr);
    // Q 0.1 puts the edges half the width away, Q 20 a four-hundredth.
    EXPECT_EQ(MakeBar(0.1f)->GetHandlePoint(2).X, 900.0f);
    EXPECT_EQ(MakeBar(20.0f)->GetHandlePoint(2).X, 502.0f);
}

struct DragCase {
    float q;
    int handle;
    float dx;
    float result;
};

class QfactDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(QfactDragTest, ChangesQAndKeepsItInRange)
{
    const DragCase c = GetParam();
    auto bar = MakeBar(c.q);
    bar->MoveTo(c.handle, PointF(c.dx, 13.0f));
    EXPECT_NEAR(Q(*bar), c.result, 1e-5f) << c.q << " " << c.handle << " " << c.dx;
}

// 40 pixels on an 800-pixel bar are one unit of Q.
INSTANTIATE_TEST_SUITE_P(Table, QfactDragTest,
                         ::testing::Values(DragCase{1, 2, 40, 2}, DragCase{1, 1, 40, 0.1f}, DragCase{2, 1, 40, 1},
                                           DragCase{1, 1, -40, 2}, DragCase{0.5f, 2, -40, 0.5f},
                                           DragCase{1, 2, -42, 0.1f}, DragCase{19, 2, 240, 20},
                                           DragCase{1, 0, 400, 1}, DragCase{25, 0, 0, 20},
                                           DragCase{0.05f, 0, 0, 0.1f}, DragCase{-3, 0, 0, 3},
                                           DragCase{kNaN, 2, 40, 0.1f}, DragCase{1, 2, kNaN, 1}));

TEST(QfactBar, ABarWithoutWidthNeitherDividesByZeroNorMoves)
{
    auto bar = MakeBar(2.0f, 0.0f);
    bar->MoveTo(2, PointF(40.0f, 0.0f));
    EXPECT_EQ(Q(*bar), 2.0f);
    EXPECT_EQ(bar->GetHandlePoint(1).X, 500.0f);
    EXPECT_EQ(bar->GetHandlePoint(2).X, 500.0f);
    // A Q of 0 from the chart draws the edges as for the lowest Q.
    auto zero = MakeBar(0.0f);
    EXPECT_EQ(zero->GetHandlePoint(2).X, 900.0f);
    Bitmap bitmap(1000, 400, PixelFormat32bppARGB);
    Graphics g(&bitmap);
    bar->Draw(&g);
    zero->Draw(&g);
}

TEST(QfactBar, HitTestsItsHandles)
{
    auto bar = MakeBar(1.0f);
    struct Case {
        float x, y;
        int mode1, mode0;
    } cases[] = {
        {200, 330, 1, 2},  // left of the left edge
        {459.9f, 330, 1, 2},
        {460, 330, 0, 2},  // between the edges
        {500, 301, 0, 2},
        {540, 330, 2, 2},  // right of the right edge
        {899, 371, 2, 2},
        {50, 330, -1, -1}, // outside the bar
        {500, 380, -1, -1},
    };
    for (const Case& c : cases) {
        PointF p(c.x, c.y);
        EXPECT_EQ(bar->HitTest(p, 1), c.mode1) << c.x << "," << c.y;
        EXPECT_EQ(bar->HitTest(p, 0), c.mode0) << c.x << "," << c.y;
    }
}

TEST(QfactBar, ShowsQWithOneDecimal)
{
    struct Case {
        float q;
        const wchar_t* text;
    } cases[] = {{2.46f, L"2.5"}, {0.5f, L"0.5"}, {20.0f, L"20.0"}, {1.04f, L"1.0"}, {0.15f, L"0.2"}};
    for (const Case& c : cases)
        EXPECT_EQ(MakeBar(c.q)->FormatQText(), CString(c.text)) << c.q;
}

std::vector<Point> Spline(std::vector<Point> in)
{
    std::vector<Point> out;
    MonotoneSpline(in, out);
    return out;
}

TEST(MonotoneSpline, AStraightLineStaysStraight)
{
    const auto out = Spline({Point(0, 0), Point(12, 12)});
    ASSERT_EQ(out.size(), 13u);
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(out[i].X, i);
        EXPECT_EQ(out[i].Y, i);
    }
    EXPECT_TRUE(Spline({Point(3, 4)}).empty());
    EXPECT_TRUE(Spline({}).empty());
}

// The bar's bell: no overshoot past the top, no rise before it, no fall after it.
TEST(MonotoneSpline, ABellRisesAndFallsWithoutOvershoot)
{
    const auto out = Spline({Point(0, 10), Point(10, 0), Point(20, 10)});
    ASSERT_EQ(out.size(), 25u);
    EXPECT_EQ(out.front().X, 0);
    EXPECT_EQ(out.front().Y, 10);
    EXPECT_EQ(out[12].X, 10);
    EXPECT_EQ(out[12].Y, 0);
    EXPECT_EQ(out.back().X, 20);
    EXPECT_EQ(out.back().Y, 10);
    for (size_t i = 1; i < out.size(); ++i) {
        EXPECT_GE(out[i].Y, 0);
        if (i <= 12)
            EXPECT_LE(out[i].Y, out[i - 1].Y) << i;
        else
            EXPECT_GE(out[i].Y, out[i - 1].Y) << i;
    }
    std::vector<double> m;
    MonotoneTangents({0, 10, 20}, {10, 0, 10}, m);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], -1.0);
    EXPECT_EQ(m[1], 0.0);
    EXPECT_EQ(m[2], 1.0);
}

// Points on the same x (a bar too narrow for its Q) give a straight step, no
// division by zero; steep neighbours have their tangents limited.
TEST(MonotoneSpline, EqualNeighboursAreDrawnStraight)
{
    const auto out = Spline({Point(5, 40), Point(5, 1), Point(5, 40)});
    ASSERT_EQ(out.size(), 25u);
    for (const Point& p : out) {
        EXPECT_EQ(p.X, 5);
        EXPECT_GE(p.Y, 1);
        EXPECT_LE(p.Y, 40);
    }
    std::vector<double> m;
    MonotoneTangents({0, 1, 2, 3}, {0, 0, 100, 100}, m);
    for (double v : m)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(m[0], 0.0);
    EXPECT_EQ(m[3], 0.0);
    const auto steep = Spline({Point(0, 0), Point(1, 0), Point(2, 100), Point(3, 100)});
    for (const Point& p : steep) {
        EXPECT_GE(p.Y, 0);
        EXPECT_LE(p.Y, 100);
    }
}

TEST(QfactBarDrawing, DrawsTheBellOnABlackStrip)
{
    const float qs[] = {0.3f, 1.0f, 4.0f, 20.0f};
    std::unique_ptr<CUIObjectButtonQfact> bars[4];
    for (int i = 0; i < 4; ++i) {
        RectF rect(10.0f, 10.0f + i * 82.0f, 600.0f, 72.0f);
        PointF pos(rect.X, rect.Y);
        SizeF size(rect.Width, rect.Height);
        bars[i].reset(new CUIObjectButtonQfact(i, pos, size, DrawShape::Button));
        bars[i]->Init(DrawShape::Button, rect);
        bars[i]->SetTextFontName(viewstest::kTestFont);
        float f = 1000.0f, g = 0.0f, q = qs[i];
        bars[i]->ExchangeValues(f, g, q, TRUE);
        bars[i]->m_ptCentre = PointF(10.0f + 200.0f + i * 60.0f, rect.Y + 20.0f);
    }
    bars[3]->SetButtonState(1);   // the bar draws nothing while down
    viewstest::PaintWindow window(620, 340, [&](Graphics& g) {
        for (auto& bar : bars)
            bar->Draw(&g);
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_qfact_bars"));
    for (int i = 0; i < 3; ++i) {
        const int top = 10 + i * 82;
        const int cx = 210 + i * 60;
        const int edge = static_cast<int>(600.0f / (20.0f * qs[i]));
        // Black inside the box away from the bell, blue in the bell off its centre line.
        EXPECT_TRUE(viewstest::Near(viewstest::PixelAt(*shot, 15, top + 5), 0, 0, 0)) << i;
        const Color inBell = viewstest::PixelAt(*shot, cx + edge / 4 + 1, top + 24);
        EXPECT_GT(inBell.GetB(), 150) << i << " " << inBell.GetValue();
        EXPECT_LT(inBell.GetR(), 120) << i;
        // Outside the bell's feet the strip is black again.
        EXPECT_TRUE(viewstest::Near(viewstest::PixelAt(*shot, cx + edge + 12, top + 8), 0, 0, 0)) << i;
    }
    EXPECT_TRUE(viewstest::IsWhite(viewstest::PixelAt(*shot, 300, 10 + 3 * 82 + 36)));
    EXPECT_EQ(bars[0]->GetFillColor(), 0xFF0000C0u);
    EXPECT_EQ(bars[0]->GetTextFontSize(), 20.0f);
}

} // namespace
