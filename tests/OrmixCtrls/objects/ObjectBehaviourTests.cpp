// Buttons, groups, point objects and the elliptic shapes: state dispatch,
// hit tests, grouping, moves and rotations.
#include <gtest/gtest.h>

#include <string>

#include "CtrlsTestSupport.h"
#include "UIObjectButtonEllipse.h"
#include "UIObjectButtonRect.h"
#include "UIObjectEllipse.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectPolyLine.h"
#include "UIObjectRectangle.h"
#include "UIObjectTextEdit.h"
#include "UIToolBase.h"

using namespace UXK;
using namespace Gdiplus;
using CtrlsTest::ExpectRect;

namespace {

// Records which painters a draw called, as the main program's buttons would
// paint in them.
template <typename Base>
class PainterLog : public Base {
public:
    using Base::Base;
    std::string calls;
    void DrawNormal(Graphics*) override { calls += "N"; }
    void DrawDown(Graphics*) override { calls += "D"; }
    void DrawDisabled(Graphics*) override { calls += "X"; }
    void DrawOver(Graphics*) override { calls += "O"; }
    void DrawFocus(Graphics*) override { calls += "F"; }
    void DrawChecked(Graphics*, int param) override { calls += "C" + std::to_string(param); }
    std::string Draw(UINT state)
    {
        calls.clear();
        this->SetButtonState(state);
        Base::Draw(nullptr);
        return calls;
    }
};

// A child that notes where it was drawn and whether it was destroyed.
class Probe : public CUIObjectRectangle {
public:
    Probe(const RectF& r, bool* destroyed = nullptr) : CUIObjectRectangle(r, DrawShape::Rectangle), m_destroyed(destroyed) {}
    ~Probe() override
    {
        if (m_destroyed)
            *m_destroyed = true;
    }
    void Draw(Graphics*) override { drawnAt.push_back(GetPosition()); }
    std::vector<RectF> drawnAt;
    bool* m_destroyed;
};

class DestroyFlagList : public CUIObjectList {
public:
    DestroyFlagList(const RectF& r, bool* destroyed) : CUIObjectList(r, DrawShape::List), m_destroyed(destroyed) {}
    ~DestroyFlagList() override { *m_destroyed = true; }
    bool* m_destroyed;
};

} // namespace

TEST(Buttons, DrawTurnsTheStateIntoPainters)
{
    RectF r(0, 0, 40, 40);
    PainterLog<CUIObjectButtonEllipse> b(r, DrawShape::ButtonBand);
    b.Init(DrawShape::ButtonBand, r);
    EXPECT_EQ(b.Draw(0), "N");
    EXPECT_EQ(b.Draw(1), "D");
    EXPECT_EQ(b.Draw(2), "X");
    EXPECT_EQ(b.Draw(3), "O");
    EXPECT_TRUE(b.GetOver());
    EXPECT_EQ(b.Draw(4), "F");
    EXPECT_EQ(b.Draw(5), "C0");
    EXPECT_TRUE(b.GetChecked());
    // A state above 5 keeps the flags of the draw before.
    EXPECT_EQ(b.Draw(9), "C0");
    // Checked set by hand is rewritten by a draw in state 0.
    b.SetChecked(TRUE);
    EXPECT_EQ(b.Draw(0), "N");
    EXPECT_FALSE(b.GetChecked());
    EXPECT_EQ(b.GetType(), -1);
    EXPECT_STREQ(static_cast<LPCWSTR>(b.GetShapeName()), L"ButtonBand");   // Init names it after its kind

    // A rectangular button that was only initialised has every painter flag
    // set: a state above 5 calls all five state painters.
    PainterLog<CUIObjectButtonRect> rect(r, DrawShape::StatePeq);
    rect.Init(DrawShape::StatePeq, r);
    EXPECT_EQ(rect.Draw(7), "NDXOF");
    EXPECT_TRUE(rect.m_bDrawSpare);
    rect.m_bDrawSpare = FALSE;
    rect.Draw(2);
    EXPECT_FALSE(rect.m_bDrawSpare);   // no draw touches the spare flag
}

TEST(Buttons, EllipticHitTestWidenedByTheLineWidth)
{
    RectF r(0, 0, 100, 100);
    CUIObjectButtonEllipse knob(r, DrawShape::ButtonBand);
    knob.Init(DrawShape::ButtonBand, r);
    CUIObjectButtonRect label(r, DrawShape::StatePeq);
    label.Init(DrawShape::StatePeq, r);
    for (CUIObjectButton* b : {static_cast<CUIObjectButton*>(&knob), static_cast<CUIObjectButton*>(&label)}) {
        b->SetLineWidth(2.0f);
        PointF corner(5, 5), centre(50, 50), edge(1, 50), outside(-10, 50);
        EXPECT_EQ(b->HitTest(corner, 0), -1);
        EXPECT_EQ(b->HitTest(centre, 0), 8);
        EXPECT_EQ(b->HitTest(edge, 0), 8);
        EXPECT_EQ(b->HitTest(outside, 0), -1);
    }
    // The caller's probe comes back larger by half the width plus one, hit or miss.
    RectF probe(10, 10, 4, 4);
    knob.SetLineWidth(6.0f);
    knob.HitTest(probe);
    ExpectRect(probe, 6, 6, 12, 12);
    RectF distant(500, 500, 1, 1);
    EXPECT_FALSE(knob.HitTest(distant));
    ExpectRect(distant, 496, 496, 9, 9);
    // A wide line lets a probe just outside the circle hit.
    knob.SetLineWidth(30.0f);
    PointF above(50, -10);
    EXPECT_EQ(knob.HitTest(above, 0), 8);
}

TEST(Groups, MakeGroupNormalizeDrawAndHitTest)
{
    CUIObjectList group(RectF(100, 50, 200, 100), DrawShape::List);
    auto* child = new Probe(RectF(120, 70, 10, 10));
    group.MakeGroup(child);
    group.MakeGroup(nullptr);
    ASSERT_EQ(group.m_children.size(), 1u);
    ExpectRect(child->GetPosition(), 20, 20, 10, 10);
    RectF rel(20, 20, 10, 10);
    group.NormalizeRect(rel);
    ExpectRect(rel, 120, 70, 10, 10);

    group.Draw(nullptr);
    group.Draw(nullptr);
    ASSERT_EQ(child->drawnAt.size(), 2u);
    ExpectRect(child->drawnAt[0], 120, 70, 10, 10);
    ExpectRect(child->drawnAt[1], 120, 70, 10, 10);
    ExpectRect(child->GetPosition(), 20, 20, 10, 10);

    PointF on(125, 75), off(20, 20);
    EXPECT_EQ(group.HitTest(on, 0), 8);
    EXPECT_EQ(group.HitTest(off, 0), -1);
    ExpectRect(child->GetPosition(), 20, 20, 10, 10);
    group.Release();

    // A group without children is never hit.
    CUIObjectList empty(RectF(0, 0, 50, 50), DrawShape::List);
    PointF middle(25, 25);
    EXPECT_EQ(empty.HitTest(middle, 0), -1);
}

TEST(Groups, AButtonChildWidensTheProbeForTheChildrenAfterIt)
{
    CUIObjectList group(RectF(0, 0, 300, 100), DrawShape::List);
    RectF k(0, 0, 20, 20);
    auto* knob = new CUIObjectButtonEllipse(k, DrawShape::ButtonBand);
    knob->Init(DrawShape::ButtonBand, k);
    knob->SetLineWidth(10.0f);   // widens by 6 on each side
    group.MakeGroup(knob);
    group.MakeGroup(new CUIObjectRectangle(RectF(100, 0, 50, 50), DrawShape::Rectangle));
    RectF probe(110, 10, 1, 1);
    EXPECT_TRUE(group.HitTest(probe));
    ExpectRect(probe, 104, 4, 13, 13);
    group.Release();
}

TEST(Groups, UnGroupReleaseAndRotate)
{
    bool destroyed = false;
    auto* group = new DestroyFlagList(RectF(100, 50, 200, 100), &destroyed);
    std::deque<CUIObject*> out;
    out.push_back(nullptr);
    group->MakeUnGroup(&out);   // no children: nothing at all
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(out.size(), 1u);

    auto* a = new Probe(RectF(120, 70, 10, 10));
    auto* b = new Probe(RectF(150.5f, 60.25f, 5, 5));
    group->MakeGroup(a);
    group->MakeGroup(b);
    group->MakeUnGroup(&out);
    EXPECT_TRUE(destroyed);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], a);
    EXPECT_EQ(out[2], b);
    ExpectRect(a->GetPosition(), 120, 70, 10, 10);
    ExpectRect(b->GetPosition(), 150.5f, 60.25f, 5, 5);

    // Release destroys the children, not the group.
    bool childGone = false, groupGone = false;
    DestroyFlagList owner(RectF(0, 0, 10, 10), &groupGone);
    owner.MakeGroup(a);
    owner.MakeGroup(new Probe(RectF(1, 1, 1, 1), &childGone));
    owner.MakeGroup(b);
    owner.Release();
    EXPECT_TRUE(childGone);
    EXPECT_FALSE(groupGone);
    EXPECT_TRUE(owner.m_children.empty());

    CUIObjectList turned(RectF(0, 0, 100, 100), DrawShape::List);
    auto* c = new CUIObjectRectangle(RectF(0, 0, 40, 20), DrawShape::Rectangle);
    turned.MakeGroup(c);
    turned.Rotate(90.0f);
    ExpectRect(turned.GetPosition(), 0, 0, 100, 100);
    ExpectRect(c->GetPosition(), 80, 0, 20, 40, 1e-4f);
    turned.Release();
}

TEST(PointObjects, LineHandlesPointsAndHitBand)
{
    RectF r(0, 0, 0, 0);
    CUIObjectLine line(r, DrawShape::Line);
    line.Init(DrawShape::Line, r);
    EXPECT_FALSE(line.IsRectMode());
    EXPECT_EQ(line.GetHandleCount(), 3);
    PointF a(0, 50), b(100, 50);
    PointF probe(0, 0);
    EXPECT_EQ(line.AddPoint(a), 1);
    EXPECT_FALSE(line.LastPoint(probe, 0));
    EXPECT_TRUE(line.LastPoint(probe, 1));
    line.AddPoint(b);
    EXPECT_TRUE(line.LastPoint(probe, 0));
    ExpectRect(line.GetPosition(), 0, 50, 100, 0);
    EXPECT_EQ(line.GetHandlePoint(1).X, 100.0f);
    ExpectRect(line.GetHandleRect(0), -4, 46, 8, 8);
    ExpectRect(line.GetHandleRect(2), 1, 51, 98, -2);
    EXPECT_EQ(line.GetHandleCursor(2), ::LoadCursorW(nullptr, IDC_CROSS));
    EXPECT_EQ(line.GetHandleCursor(3), ::LoadCursorW(nullptr, IDC_ARROW));
    CUIToolBase::run_last = CPoint(7, 8);
    EXPECT_EQ(line.GetHandlePoint(2).X, 7.0f);   // the body handle is the gesture's last point

    // Line width 4: h = 3, a band of width 8 around the line.
    line.SetLineWidth(4.0f);
    const struct {
        float y;
        bool hit;
    } cases[] = {{50, true}, {53, true}, {47.5f, true}, {55, false}, {44, false}};
    for (const auto& c : cases) {
        RectF p(50, c.y, 0, 0);
        EXPECT_EQ(line.HitTest(p) != FALSE, c.hit) << c.y;
    }
    PointF onLine(50, 51);
    EXPECT_EQ(line.HitTest(onLine, 0), 2);

    // Rectangle mode: the object behaves as a plain box.
    line.RectMode();
    EXPECT_FALSE(line.IsRectMode());   // a line always ends in point mode
    CUIObjectPolyLine poly(r, DrawShape::PolyLine);
    poly.Init(DrawShape::PolyLine, r);
    poly.RectMode();
    EXPECT_TRUE(poly.IsRectMode());
    EXPECT_EQ(poly.GetHandleCount(), 9);
    poly.RectMode();
    EXPECT_FALSE(poly.IsRectMode());
    EXPECT_EQ(poly.GetHandleCount(), 0x10001);
    // Fewer than two points: no hit.
    RectF any(0, 0, 0, 0);
    EXPECT_FALSE(poly.HitTest(any));
}

TEST(PointObjects, MovesDependOnTheCurrentTool)
{
    RectF r(0, 0, 0, 0);
    const DrawShape saved = CUIToolBase::run_drawshape;
    CUIObjectPolyLine poly(r, DrawShape::PolyLine);
    poly.Init(DrawShape::PolyLine, r);
    PointF p0(10, 10), p1(30, 20), p2(50, 60);
    poly.AddPoint(p0);
    poly.AddPoint(p1);
    poly.AddPoint(p2);
    const int body = poly.GetHandleCount() - 1;

    CUIToolBase::run_drawshape = DrawShape::Select;
    poly.MoveTo(body, PointF(5, -5));
    EXPECT_EQ(poly.m_points[0].X, 15.0f);
    EXPECT_EQ(poly.m_points[2].Y, 55.0f);
    ExpectRect(poly.GetPosition(), 15, 5, 40, 50);
    poly.MoveTo(1, PointF(100, 0));
    EXPECT_EQ(poly.m_points[1].X, 135.0f);
    ExpectRect(poly.GetPosition(), 15, 5, 120, 50);

    // With a drawing shape current only the loose end moves.
    CUIToolBase::run_drawshape = DrawShape::PolyLine;
    poly.MoveTo(body, PointF(3, 4));
    EXPECT_EQ(poly.m_points[0].X, 15.0f);
    EXPECT_EQ(poly.m_ptFloating.X, 3.0f);
    EXPECT_EQ(poly.m_ptFloating.Y, 4.0f);
    CUIToolBase::run_drawshape = DrawShape::Select;
    poly.MoveTo(-1, PointF(1, 1));   // a negative handle moves the loose end too
    EXPECT_EQ(poly.m_ptFloating.X, 4.0f);
    poly.MoveTo(1, PointF(0, 0));    // a zero delta does nothing
    EXPECT_EQ(poly.m_points[1].X, 135.0f);

    // Rotation turns the rectangle by 90 whatever the angle; the points stay.
    RectF rect = poly.GetPosition();
    poly.Rotate(30.0f, rect);
    EXPECT_NEAR(rect.Width, 50.0f, 1e-4f);
    EXPECT_NEAR(poly.m_szRotate.Height, 120.0f, 1e-4f);
    EXPECT_EQ(poly.m_points[1].X, 135.0f);
    CUIToolBase::run_drawshape = saved;
}

TEST(EllipticShapes, TextObjectAndEllipseHitTests)
{
    RectF r(0, 0, 100, 60);
    CUIObjectTextEdit text(r, DrawShape::TextEdit);
    text.Init(DrawShape::TextEdit, r);
    EXPECT_STREQ(static_cast<LPCWSTR>(text.GetShapeName()), L"TextEdit");
    RectF centre(50, 30, 0, 0);
    EXPECT_TRUE(text.HitTest(centre));
    ExpectRect(centre, 48, 28, 4, 4);   // widened by 2 / 2 + 1
    RectF corner(3, 3, 0, 0);
    EXPECT_FALSE(text.HitTest(corner));

    CUIObjectEllipse ellipse(r, DrawShape::Ellipse);
    RectF inside(50, 5, 0, 0), cornerProbe(2, 2, 0, 0);
    EXPECT_TRUE(ellipse.HitTest(inside));
    EXPECT_FALSE(ellipse.HitTest(cornerProbe));
    // The rectangle uses the plain containment test: its corner hits.
    CUIObjectRectangle rectangle(r, DrawShape::Rectangle);
    PointF rc(3, 3);
    EXPECT_EQ(rectangle.HitTest(rc, 0), 8);
}
