// Geometry of the drawable objects: rounding, conversions, hit tests,
// handles, moves, resizes and rotations.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "CtrlsTestSupport.h"
#include "UIGeometry.h"
#include "UIObject.h"
#include "UIToolBase.h"

using namespace UXK;
using namespace Gdiplus;
using CtrlsTest::ExpectRect;

namespace {

bool PathHasPoint(GraphicsPath& path, float x, float y)
{
    const INT count = path.GetPointCount();
    std::vector<PointF> points(static_cast<size_t>(count));
    path.GetPathPoints(points.data(), count);
    for (const PointF& p : points) {
        if (std::fabs(p.X - x) < 1e-3f && std::fabs(p.Y - y) < 1e-3f)
            return true;
    }
    return false;
}

} // namespace

TEST(Rounding, HalvesAwayFromZeroAndBoundedConversions)
{
    const struct {
        double in;
        int out;
    } cases[] = {
        {0.5, 1}, {-0.5, -1}, {1.49, 1}, {-1.49, -1}, {1.5, 2}, {-1.5, -2}, {2.5, 3},
        {0.0, 0}, {-0.0, 0}, {0.49999999, 0}, {1e20, INT_MAX}, {-1e20, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(TruncToInt(INFINITY), INT_MAX);
}

TEST(GeometryConversions, RectsAndPoints)
{
    RectF r(0.5f, -0.5f, 1.0f, 1.0f);
    const CRect a = RectAtlFromGdi(r);
    EXPECT_EQ(a.left, 1);
    EXPECT_EQ(a.top, -1);
    EXPECT_EQ(a.right, 2);    // 1.5
    EXPECT_EQ(a.bottom, 1);   // 0.5
    RectF r2(10.4f, 10.6f, 20.0f, 20.0f);
    const CRect b = RectAtlFromGdi(r2);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 11);
    EXPECT_EQ(b.right, 30);
    EXPECT_EQ(b.bottom, 31);

    CRect c(1, 2, 4, 8);
    ExpectRect(RectGdiFromAtl(c), 1.0f, 2.0f, 3.0f, 6.0f);
    PointF p(2.5f, -2.5f);
    const CPoint q = PointAtlFromGdi(p);
    EXPECT_EQ(q.x, 3);
    EXPECT_EQ(q.y, -3);
    CPoint s(-7, 9);
    const PointF t = PointGdiFromAtl(s);
    EXPECT_EQ(t.X, -7.0f);
    EXPECT_EQ(t.Y, 9.0f);
}

TEST(RoundRectPath, LimitsAndTheRuleForTwenty)
{
    GraphicsPath path;
    // Radius 50 on 30 x 40: r = 30; the first arc spans (0, 0, 30, 30).
    EXPECT_EQ(GetRoundRectPath(&path, 0.0f, 0.0f, 30.0f, 40.0f, 50), Ok);
    EXPECT_TRUE(PathHasPoint(path, 0.0f, 15.0f));
    EXPECT_TRUE(PathHasPoint(path, 15.0f, 0.0f));
    EXPECT_TRUE(PathHasPoint(path, 29.0f, 15.0f));   // top-right arc at x = -1

    // Radius 20 on 100 x 100: the last three arcs are 21 wide and the right
    // and bottom ones start at 78.
    EXPECT_EQ(GetRoundRectPath(&path, 0.0f, 0.0f, 100.0f, 100.0f, 20), Ok);
    for (const PointF& p : {PointF(0.0f, 10.0f), PointF(10.0f, 0.0f), PointF(88.5f, 0.0f), PointF(99.0f, 10.5f),
                            PointF(99.0f, 88.5f), PointF(88.5f, 99.0f), PointF(10.5f, 99.0f), PointF(0.0f, 88.5f)})
        EXPECT_TRUE(PathHasPoint(path, p.X, p.Y)) << p.X << "," << p.Y;

    // Radius 19: arcs of 19 starting at 80.
    EXPECT_EQ(GetRoundRectPath(&path, 0.0f, 0.0f, 100.0f, 100.0f, 19), Ok);
    EXPECT_TRUE(PathHasPoint(path, 89.5f, 0.0f));
    EXPECT_TRUE(PathHasPoint(path, 99.0f, 89.5f));
    EXPECT_FALSE(PathHasPoint(path, 88.5f, 0.0f));

    // The object's float variant follows the same rule.
    CUIObject object;
    object.GetRoundRectPath(&path, RectF(0.0f, 0.0f, 100.0f, 100.0f), 20);
    EXPECT_TRUE(PathHasPoint(path, 88.5f, 0.0f));
    EXPECT_TRUE(PathHasPoint(path, 10.5f, 99.0f));
    object.GetRoundRectPath(&path, RectF(5.0f, 5.0f, 30.0f, 40.0f), 50);
    EXPECT_TRUE(PathHasPoint(path, 5.0f, 20.0f));   // diameter limited to 30
    EXPECT_EQ(GetRoundRectPath(nullptr, 0, 0, 1, 1, 1), InvalidParameter);
}

TEST(ObjectGeometry, EmptyArea)
{
    const struct {
        RectF r;
        BOOL empty;
    } cases[] = {
        {RectF(0, 0, 0, 10), TRUE},  {RectF(0, 0, 10, 0), TRUE},   {RectF(0, 0, -5, 10), TRUE},
        {RectF(0, 0, 1e-8f, 5), TRUE}, {RectF(0, 0, 1, 1), FALSE}, {RectF(-5, -5, 0.001f, 0.001f), FALSE},
    };
    for (const auto& c : cases) {
        CUIObject o(c.r, DrawShape::Rectangle);
        EXPECT_EQ(o.IsEmptyArea(), c.empty) << c.r.Width << " x " << c.r.Height;
    }
}

TEST(ObjectGeometry, HitTests)
{
    CUIObject small(RectF(0, 0, 10, 10), DrawShape::Rectangle);
    const struct {
        PointF p;
        int mode;
        int handle;
    } cases[] = {
        {PointF(5, 5), 0, 8}, {PointF(9, 5), 0, -1}, {PointF(0.5f, 5), 0, -1}, {PointF(1, 1), 0, 8},
        {PointF(0, 0), 1, 0}, {PointF(5, 5), 1, 8}, {PointF(20, 20), 1, -1},
    };
    for (const auto& c : cases) {
        PointF p = c.p;
        EXPECT_EQ(small.HitTest(p, c.mode), c.handle) << p.X << "," << p.Y << " mode " << c.mode;
    }

    // Each handle of a larger box; corner and edge handles win over the body.
    CUIObject box(RectF(0, 0, 100, 60), DrawShape::Rectangle);
    const PointF handles[] = {PointF(0, 0),   PointF(100, 0),  PointF(100, 60), PointF(0, 60),
                              PointF(50, 0),  PointF(100, 30), PointF(50, 60),  PointF(0, 30)};
    for (int h = 0; h < 8; ++h) {
        PointF p(handles[h].X + 3.0f, handles[h].Y - 3.5f);
        EXPECT_EQ(box.HitTest(p, 1), h);
    }
    PointF inside(3.0f, 3.0f);   // near the corner: its handle, not the body
    EXPECT_EQ(box.HitTest(inside, 2), 0);

    // Rectangle containment: both corners inside, right and bottom exclusive.
    RectF probe(0, 0, 99, 59);
    EXPECT_TRUE(box.HitTest(probe));
    RectF edge(0, 0, 100, 10);
    EXPECT_FALSE(box.HitTest(edge));
}

TEST(ObjectGeometry, HandlesOfMirroredRectangles)
{
    const int mirrorX[9] = {1, 0, 3, 2, 4, 7, 6, 5, 8};
    const int mirrorY[9] = {3, 2, 1, 0, 6, 5, 4, 7, 8};
    const int mirrorXY[9] = {2, 3, 0, 1, 6, 7, 4, 5, 8};
    CUIObject plain(RectF(10, 10, 40, 20), DrawShape::Rectangle);
    CUIObject negW(RectF(50, 10, -40, 20), DrawShape::Rectangle);
    CUIObject negH(RectF(10, 30, 40, -20), DrawShape::Rectangle);
    CUIObject negBoth(RectF(50, 30, -40, -20), DrawShape::Rectangle);
    for (int h = 0; h < 9; ++h) {
        EXPECT_EQ(plain.NormalizeHandle(h), h);
        EXPECT_EQ(negW.NormalizeHandle(h), mirrorX[h]);
        EXPECT_EQ(negH.NormalizeHandle(h), mirrorY[h]);
        EXPECT_EQ(negBoth.NormalizeHandle(h), mirrorXY[h]);
    }
    for (int h : {-1, 9, 100}) {
        EXPECT_EQ(negBoth.NormalizeHandle(h), h);
        EXPECT_EQ(negBoth.GetHandlePoint(h).X, 0.0f);
    }
    // Handle 0 of a rectangle of negative width is the visually leftmost
    // top corner (X + W, Y), with the cursor of a top-right corner.
    const PointF p = negW.GetHandlePoint(0);
    EXPECT_EQ(p.X, 10.0f);
    EXPECT_EQ(p.Y, 10.0f);
    EXPECT_EQ(negW.GetHandleCursor(0), ::LoadCursorW(nullptr, IDC_SIZENESW));
    EXPECT_EQ(plain.GetHandleCursor(0), ::LoadCursorW(nullptr, IDC_SIZENWSE));
    EXPECT_EQ(plain.GetHandleCursor(5), ::LoadCursorW(nullptr, IDC_SIZEWE));
    EXPECT_EQ(plain.GetHandleCursor(6), ::LoadCursorW(nullptr, IDC_SIZENS));
    EXPECT_EQ(plain.GetHandleCursor(8), ::LoadCursorW(nullptr, IDC_CROSS));
    EXPECT_EQ(plain.GetHandleCursor(12), ::LoadCursorW(nullptr, IDC_CROSS));

    // Hit rectangles: 8 x 8 around a handle, the body shrunk by one.
    const RectF h2 = plain.GetHandleRect(2);
    ExpectRect(h2, 46, 26, 8, 8);
    ExpectRect(plain.GetHandleRect(8), 11, 11, 38, 18);
}

TEST(ObjectGeometry, MovesAndResizesByHandle)
{
    const struct {
        int handle;
        float x, y, w, h;
    } cases[] = {
        {0, 13, 6, 17, 24}, {1, 10, 6, 23, 24}, {2, 10, 10, 23, 16}, {3, 13, 10, 17, 16},
        {4, 10, 6, 20, 24}, {5, 10, 10, 23, 20}, {6, 10, 10, 20, 16}, {7, 13, 10, 17, 20},
        {8, 13, 6, 20, 20}, {9, 10, 10, 20, 20}, {-1, 10, 10, 20, 20},
    };
    for (const auto& c : cases) {
        CUIObject o(RectF(10, 10, 20, 20), DrawShape::Rectangle);
        o.MoveTo(c.handle, PointF(3.9f, -4.2f));   // truncated to (3, -4) for the handles
        const RectF r = o.GetPosition();
        if (c.handle == 8)
            ExpectRect(r, 13.9f, 5.8f, 20, 20, 1e-5f);   // the body keeps fractions
        else
            ExpectRect(r, c.x, c.y, c.w, c.h);
    }

    CUIObject a(RectF(10.25f, 0, 5, 5), DrawShape::Rectangle);
    a.MoveTo(8, PointF(2.5f, 0));
    EXPECT_EQ(a.GetPosition().X, 12.75f);

    CUIObject b(RectF(10.4f, 10.6f, 20, 20), DrawShape::Rectangle);
    b.MoveTo(2, PointF(2.9f, -1.9f));
    ExpectRect(b.GetPosition(), 10, 11, 22, 19);

    // A zero delta, or a cleared movable flag: exactly as it was.
    CUIObject c(RectF(10.4f, 10.6f, 20.3f, 20.7f), DrawShape::Rectangle);
    c.MoveTo(2, PointF(0, 0));
    ExpectRect(c.GetPosition(), 10.4f, 10.6f, 20.3f, 20.7f);
    c.m_bMovable = FALSE;
    c.MoveTo(8, PointF(5, 5));
    c.MoveTo(0, PointF(5, 5));
    ExpectRect(c.GetPosition(), 10.4f, 10.6f, 20.3f, 20.7f);

    // A resize may turn the rectangle inside out; the handles then mirror.
    CUIObject d(RectF(0, 0, 10, 10), DrawShape::Rectangle);
    d.MoveTo(2, PointF(-15, 0));
    ExpectRect(d.GetPosition(), 0, 0, -5, 10);
    EXPECT_EQ(d.NormalizeHandle(2), 3);
}

TEST(ObjectGeometry, Rotations)
{
    CUIObject o(RectF(0, 0, 40, 20), DrawShape::Rectangle);
    o.Rotate(90.0f);
    ExpectRect(o.GetPosition(), 10, -10, 20, 40, 1e-4f);
    EXPECT_EQ(o.GetRotateAngle(), 45.0f);   // the record's angle is not touched

    CUIObject p(RectF(0, 0, 10, 10), DrawShape::Rectangle);
    const RectF turned = p.RotateRect(45.0f, RectF(0, 0, 10, 10));
    EXPECT_NEAR(turned.Width, 14.1421f, 1e-3f);
    EXPECT_NEAR(turned.X + turned.Width / 2, 5.0f, 1e-4f);
    ExpectRect(p.GetPosition(), 0, 0, 10, 10);   // RotateRect leaves the object alone

    RectF r(0, 0, 10, 10);
    PointF about(0, 0);
    p.Rotate(90.0f, r, about);   // clockwise on a y-down surface
    ExpectRect(r, -10, 0, 10, 10, 1e-4f);
    RectF s(0, 0, 40, 20);
    p.Rotate(180.0f, s);
    ExpectRect(s, 0, 0, 40, 20, 1e-4f);

    EXPECT_EQ(p.RotatePoint(90.0f, PointF(20, 20), RectF(0, 0, 10, 10)).X, 0.0f);
    const PointF inside = p.RotatePoint(90.0f, PointF(10 - 1, 5), RectF(0, 0, 10, 10));
    EXPECT_NEAR(inside.X, 5.0f, 1e-4f);
    EXPECT_NEAR(inside.Y, 9.0f, 1e-4f);

    CUIObject q(RectF(10, 10, 20, 30), DrawShape::Rectangle);
    q.Invert(1);
    ExpectRect(q.GetPosition(), 30, 10, -20, 30);
    q.Invert(0);
    ExpectRect(q.GetPosition(), 30, 40, -20, -30);
}

TEST(ObjectGeometry, ItemRectResetColorAndRelease)
{
    auto* o = new CUIObject(RectF(1, 2, 3, 4), DrawShape::Rectangle);
    RectF out;
    o->GetItemRect(&out);
    ExpectRect(out, 1, 2, 3, 4);
    o->SetFillColor(0x01020304);
    o->SetLineColor(0x05060708);
    o->SetTextColor(0x0A0B0C0D);
    o->ResetColor();
    EXPECT_EQ(o->GetFillColor(), 0x800000FFu);
    EXPECT_EQ(o->GetLineColor(), 0x800000FFu);
    EXPECT_EQ(o->GetTextColor(), 0x0A0B0C0Du);   // only fill and line colour
    EXPECT_EQ(o->ControlHandle(0, out), 0);
    o->Release();
}

TEST(ToolGeometry, MoveControlAngles)
{
    const struct {
        CPoint in, out;
    } cases[] = {
        {CPoint(10, 2), CPoint(10, 0)},   {CPoint(2, 10), CPoint(0, 10)},  {CPoint(10, 9), CPoint(9, 9)},
        {CPoint(-10, 8), CPoint(-8, 8)},  {CPoint(10, -7), CPoint(7, -7)}, {CPoint(0, 0), CPoint(0, 0)},
        {CPoint(-6, -6), CPoint(-6, -6)},
    };
    for (const auto& c : cases) {
        CPoint p = c.in;
        CUIToolBase::MoveControl(CPoint(0, 0), p);
        EXPECT_EQ(p.x, c.out.x) << c.in.x << "," << c.in.y;
        EXPECT_EQ(p.y, c.out.y) << c.in.x << "," << c.in.y;
    }
    CPoint q(50, -5);
    CUIToolBase::MoveControl(CRect(0, 0, 20, 20), q);
    EXPECT_EQ(q.x, 20);
    EXPECT_EQ(q.y, 0);
}
