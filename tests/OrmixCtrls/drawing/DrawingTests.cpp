// Every object kind drawn in each of its states into bitmaps: a few pixels
// that must differ between the states are checked, and each sheet is saved
// as a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "CtrlsTestSupport.h"
#include "UIGeometry.h"
#include "UIObjectButtonEllipse.h"
#include "UIObjectButtonRect.h"
#include "UIObjectButtonRectRound.h"
#include "UIObjectChartBase.h"
#include "UIObjectEllipse.h"
#include "UIObjectLine.h"
#include "UIObjectOle.h"
#include "UIObjectPolyLine.h"
#include "UIObjectRectangle.h"
#include "UIObjectTextEdit.h"
#include "UIToolBase.h"
#include "../../support/PngFile.h"

using namespace UXK;
using namespace Gdiplus;

namespace {

const float kCell = 120.0f;

// A white sheet of cells.
class Sheet {
public:
    Sheet(int columns, int rows)
        : m_bitmap(new Bitmap(columns * static_cast<int>(kCell), rows * static_cast<int>(kCell), PixelFormat32bppARGB)),
          m_graphics(new Graphics(m_bitmap.get()))
    {
        m_graphics->Clear(Color(255, 255, 255, 255));
    }
    Graphics* g() { return m_graphics.get(); }
    // The object's rectangle inside cell (column, row), inset by 20.
    static RectF Cell(int column, int row, float inset = 20.0f)
    {
        return RectF(column * kCell + inset, row * kCell + inset, kCell - 2 * inset, kCell - 2 * inset);
    }
    Color At(float x, float y)
    {
        Color c;
        m_bitmap->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
        return c;
    }
    bool IsWhite(float x, float y)
    {
        const Color c = At(x, y);
        return c.GetR() > 245 && c.GetG() > 245 && c.GetB() > 245;
    }
    // Non-white pixels in a row from x, to the right, until the first white one.
    int RunRight(float x, float y)
    {
        int n = 0;
        while (!IsWhite(x + static_cast<float>(n), y) && n < 50)
            ++n;
        return n;
    }
    int RunDown(float x, float y)
    {
        int n = 0;
        while (!IsWhite(x, y + static_cast<float>(n)) && n < 50)
            ++n;
        return n;
    }
    void Save(const wchar_t* name) { EXPECT_TRUE(CtrlsTest::SaveScreenshot(*m_bitmap, name)) << "screenshot"; }

private:
    std::unique_ptr<Bitmap> m_bitmap;
    std::unique_ptr<Graphics> m_graphics;
};

bool Near(const Color& c, int r, int g, int b, int tolerance = 12)
{
    return std::abs(c.GetR() - r) <= tolerance && std::abs(c.GetG() - g) <= tolerance &&
           std::abs(c.GetB() - b) <= tolerance;
}

std::string Describe(const Color& c)
{
    char text[32];
    std::snprintf(text, sizeof(text), "(%d,%d,%d,%d)", c.GetA(), c.GetR(), c.GetG(), c.GetB());
    return text;
}

// The main program's buttons paint in the state painters; these paint one
// colour per state so that a draw shows which painter ran.
const ARGB kStateColors[6] = {0xFF808080, 0xFF203080, 0xFFD0D0D0, 0xFFF0C000, 0xFFE03030, 0xFF20A040};

template <typename Base>
class PaintedButton : public Base {
public:
    using Base::Base;
    void DrawNormal(Graphics* g) override { Paint(g, 0); }
    void DrawDown(Graphics* g) override { Paint(g, 1); }
    void DrawDisabled(Graphics* g) override { Paint(g, 2); }
    void DrawOver(Graphics* g) override { Paint(g, 3); }
    void DrawFocus(Graphics* g) override { Paint(g, 4); }
    void DrawChecked(Graphics* g, int) override { Paint(g, 5); }

private:
    void Paint(Graphics* g, int state)
    {
        SolidBrush brush{Color(kStateColors[state])};
        const RectF r = this->GetPosition();
        if (std::is_base_of<CUIObjectButtonEllipse, Base>::value) {
            g->FillEllipse(&brush, r);
        } else if (std::is_base_of<CUIObjectButtonRectRound, Base>::value) {
            GraphicsPath path;
            this->GetRoundRectPath(&path, r, 20);
            g->FillPath(&brush, &path);
        } else {
            g->FillRectangle(&brush, r);
        }
    }
};

// A small picture for the image fill modes: red and black squares.
std::wstring MakePicture()
{
    static std::wstring path;
    if (!path.empty())
        return path;
    Bitmap picture(16, 16, PixelFormat32bppARGB);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color(255, 0, 0, 0) : Color(255, 255, 0, 0));
    path = CtrlsTest::TempFolder(L"Drawing") + L"picture.png";
    EXPECT_TRUE(SavePng(picture, path));
    return path;
}

bool IsPictureColor(const Color& c)
{
    return Near(c, 255, 0, 0, 60) || Near(c, 0, 0, 0, 60) || (c.GetR() > 150 && c.GetG() < 90 && c.GetB() < 90);
}

} // namespace

TEST(Drawing, ButtonsInEachState)
{
    Sheet sheet(6, 3);
    std::unique_ptr<CUIObjectButton> rows[3];
    for (int row = 0; row < 3; ++row) {
        for (int state = 0; state < 6; ++state) {
            RectF r = Sheet::Cell(state, row);
            std::unique_ptr<CUIObjectButton> b;
            if (row == 0)
                b.reset(new PaintedButton<CUIObjectButtonEllipse>(r, DrawShape::ButtonBand));
            else if (row == 1)
                b.reset(new PaintedButton<CUIObjectButtonRect>(r, DrawShape::StatePeq));
            else
                b.reset(new PaintedButton<CUIObjectButtonRectRound>(r, DrawShape::ButtonDevice));
            b->Init(b->m_nKind, r);
            b->SetButtonState(static_cast<UINT>(state));
            b->Draw(sheet.g());
            const Color centre = sheet.At(r.X + r.Width / 2, r.Y + r.Height / 2);
            const Color expected(kStateColors[state]);
            EXPECT_TRUE(Near(centre, expected.GetR(), expected.GetG(), expected.GetB(), 2))
                << "row " << row << " state " << state << " " << Describe(centre);
        }
    }
    // The shapes differ where they should: the ellipse leaves its corner
    // white, the rectangle fills it, the rounded one cuts it.
    const RectF e = Sheet::Cell(0, 0), r = Sheet::Cell(0, 1), q = Sheet::Cell(0, 2);
    EXPECT_TRUE(sheet.IsWhite(e.X + 3, e.Y + 3));
    EXPECT_FALSE(sheet.IsWhite(r.X + 3, r.Y + 3));
    EXPECT_TRUE(sheet.IsWhite(q.X + 1, q.Y + 1));
    EXPECT_FALSE(sheet.IsWhite(q.X + 10, q.Y + 10));
    sheet.Save(L"OrmixCtrls_buttons");
}

namespace {

enum BoxState { Solid, SolidAlpha, Gradient, Texture, Stretched, NoFill, LineOff, DragImage, Tracker, BoxStateCount };

template <typename Shape>
void DrawBoxStates(Sheet& sheet, int row)
{
    const std::wstring picture = MakePicture();
    for (int state = 0; state < BoxStateCount; ++state) {
        const RectF r = Sheet::Cell(state, row);
        Shape shape(r, Shape().m_nKind);
        shape.SetText(L" ");
        shape.m_coordinate.m_text.m_bEnabled = FALSE;
        shape.SetFillColor(0xFF0000FF);
        shape.SetLineColor(0xFF000000);
        shape.m_coordinate.m_fill.m_strImageFile = picture.c_str();
        switch (state) {
        case Solid: break;
        case SolidAlpha:
            shape.SetFillShapeMode(2);
            shape.SetFillAlpha(200.0f);
            break;
        case Gradient:
            shape.SetFillShapeMode(3);
            shape.SetFillColor(0xFFFF0000);
            shape.m_coordinate.m_fill.m_crGradientColor = 0xFF0000FF;
            break;
        case Texture: shape.SetFillShapeMode(4); break;
        case Stretched: shape.SetFillShapeMode(6); break;
        case NoFill: shape.SetFillShapeMode(7); break;
        case LineOff: shape.m_coordinate.m_lineColor.m_bEnabled = FALSE; break;
        default: break;
        }
        if (state == DragImage) {
            shape.SetLineWidth(1.0f);
            PointF offset(300.0f, 300.0f);
            shape.DrawDragImage(sheet.g(), offset);
        } else if (state == Tracker) {
            shape.SetFillShapeMode(7);
            shape.Draw(sheet.g());
            shape.DrawTracker(sheet.g());
        } else {
            shape.Draw(sheet.g());
        }
    }
}

} // namespace

TEST(Drawing, RectanglesAndEllipsesInEachState)
{
    Sheet sheet(BoxStateCount, 2);
    DrawBoxStates<CUIObjectRectangle>(sheet, 0);
    DrawBoxStates<CUIObjectEllipse>(sheet, 1);

    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row == 0 ? "rectangle" : "ellipse");
        auto centre = [&](int state) {
            const RectF r = Sheet::Cell(state, row);
            return sheet.At(r.X + r.Width / 2, r.Y + r.Height / 2);
        };
        // Mode 1 ignores nothing of the colour but takes the record's alpha (128).
        EXPECT_TRUE(Near(centre(Solid), 127, 127, 255)) << Describe(centre(Solid));
        EXPECT_TRUE(Near(centre(SolidAlpha), 55, 55, 255)) << Describe(centre(SolidAlpha));
        const RectF g = Sheet::Cell(Gradient, row);
        const Color top = sheet.At(g.X + g.Width / 2, g.Y + 4), bottom = sheet.At(g.X + g.Width / 2, g.Y + g.Height - 4);
        EXPECT_GT(top.GetR(), bottom.GetR()) << Describe(top) << Describe(bottom);
        EXPECT_LT(top.GetB(), bottom.GetB());
        EXPECT_TRUE(IsPictureColor(centre(Texture))) << Describe(centre(Texture));
        EXPECT_TRUE(IsPictureColor(centre(Stretched))) << Describe(centre(Stretched));
        EXPECT_TRUE(sheet.IsWhite(Sheet::Cell(NoFill, row).X + 40, Sheet::Cell(NoFill, row).Y + 40));
        // The outline's outer half lies outside the fill: black with the
        // line colour on, white with it off.
        const RectF on = Sheet::Cell(Solid, row), off = Sheet::Cell(LineOff, row);
        EXPECT_TRUE(Near(sheet.At(on.X - 1, on.Y + on.Height / 2), 0, 0, 0, 40));
        EXPECT_TRUE(sheet.IsWhite(off.X - 2, off.Y + off.Height / 2));
        EXPECT_FALSE(sheet.IsWhite(off.X + 40, off.Y + off.Height / 2));
    }

    // The rectangle's corner is filled, the ellipse's is not, except in the
    // stretched-image mode, which covers the whole rectangle for both.
    const RectF rs = Sheet::Cell(Solid, 0), es = Sheet::Cell(Solid, 1), ei = Sheet::Cell(Stretched, 1);
    EXPECT_FALSE(sheet.IsWhite(rs.X + 3, rs.Y + 3));
    EXPECT_TRUE(sheet.IsWhite(es.X + 3, es.Y + 3));
    EXPECT_TRUE(IsPictureColor(sheet.At(ei.X + 2, ei.Y + 2))) << Describe(sheet.At(ei.X + 2, ei.Y + 2));

    // Drag images: at the object's place whatever the offset, without fill in
    // mode 1; the rectangle's outline twice the line width, the ellipse's not.
    const RectF rd = Sheet::Cell(DragImage, 0), ed = Sheet::Cell(DragImage, 1);
    EXPECT_TRUE(sheet.IsWhite(rd.X + 40, rd.Y + 40));
    const int rectRun = sheet.RunRight(rd.X - 3, rd.Y + 40) == 0 ? sheet.RunRight(rd.X - 1, rd.Y + 40) : -1;
    const int ellipseRun = sheet.RunRight(ed.X - 1, ed.Y + ed.Height / 2) > 0 ? sheet.RunRight(ed.X - 1, ed.Y + ed.Height / 2)
                                                                            : sheet.RunRight(ed.X, ed.Y + ed.Height / 2);
    EXPECT_EQ(rectRun, 2);
    EXPECT_EQ(ellipseRun, 1);

    // Trackers: sky-blue handles at the corners and edge middles.
    for (int row = 0; row < 2; ++row) {
        const RectF t = Sheet::Cell(Tracker, row);
        for (const PointF& p : {PointF(t.X, t.Y), PointF(t.X + t.Width, t.Y + t.Height), PointF(t.X + t.Width / 2, t.Y),
                                PointF(t.X, t.Y + t.Height / 2)})
            EXPECT_TRUE(Near(sheet.At(p.X, p.Y), 0x87, 0xCE, 0xEB, 3)) << Describe(sheet.At(p.X, p.Y));
        EXPECT_TRUE(sheet.IsWhite(t.X + t.Width / 2, t.Y + t.Height / 2));
    }
    sheet.Save(L"OrmixCtrls_rectangles_ellipses");
}

TEST(Drawing, TextureAtTheImagesOwnBounds)
{
    // Mode 5 fills the shape placed at the picture's own bounds (its origin),
    // not at the object's rectangle.
    Sheet sheet(2, 1);
    CUIObjectRectangle r(RectF(150, 30, 60, 60), DrawShape::Rectangle);
    r.m_coordinate.m_text.m_bEnabled = FALSE;
    r.SetFillShapeMode(5);
    r.m_coordinate.m_fill.m_strImageFile = MakePicture().c_str();
    r.Draw(sheet.g());
    EXPECT_TRUE(IsPictureColor(sheet.At(2, 2))) << Describe(sheet.At(2, 2));
    EXPECT_TRUE(sheet.IsWhite(180, 60));
    // A missing picture is no error: nothing is filled.
    CUIObjectRectangle missing(RectF(20, 30, 60, 30), DrawShape::Rectangle);
    missing.SetFillShapeMode(6);
    missing.m_coordinate.m_fill.m_strImageFile = L"C:\\no such folder\\none.png";
    missing.Draw(sheet.g());
    EXPECT_TRUE(sheet.IsWhite(50, 45));
    sheet.Save(L"OrmixCtrls_texture_mode5");
}

TEST(Drawing, LinesAndPolylinesInEachState)
{
    Sheet sheet(7, 1);
    const DrawShape saved = CUIToolBase::run_drawshape;
    auto makeLine = [](int column, int points) {
        const RectF c = Sheet::Cell(column, 0);
        RectF empty(c.X, c.Y, 0, 0);
        auto line = std::make_unique<CUIObjectLine>(empty, DrawShape::Line);
        line->Init(DrawShape::Line, empty);
        line->SetLineColor(0xFF000000);
        PointF a(c.X, c.Y + 40), b(c.X + 80, c.Y + 40);
        line->AddPoint(a);
        if (points > 1)
            line->AddPoint(b);
        return line;
    };
    // 0: a finished line: three times the line width (2 -> 6 pixels).
    auto done = makeLine(0, 2);
    done->Draw(sheet.g());
    const RectF c0 = Sheet::Cell(0, 0);
    int run = 0;
    for (float y = c0.Y + 30; y < c0.Y + 50; ++y)
        run += sheet.IsWhite(c0.X + 40, y) ? 0 : 1;
    EXPECT_EQ(run, 6);
    // 1: a line being drawn: one point and the loose end.
    auto drawing = makeLine(1, 1);
    CUIToolBase::run_drawshape = DrawShape::Line;
    drawing->MoveHandleTo(1, PointF(60, 0));
    drawing->Draw(sheet.g());
    const RectF c1 = Sheet::Cell(1, 0);
    EXPECT_FALSE(sheet.IsWhite(c1.X + 50, c1.Y + 40));
    EXPECT_TRUE(sheet.IsWhite(c1.X + 75, c1.Y + 40));
    // 2: a finished line ignores its loose end.
    auto finished = makeLine(2, 2);
    finished->m_ptFloating = PointF(0, 30);
    finished->Draw(sheet.g());
    const RectF c2 = Sheet::Cell(2, 0);
    EXPECT_TRUE(sheet.IsWhite(c2.X + 80, c2.Y + 60));
    // 3: line colour with its alpha (mode 2) is lighter; mode 3 draws nothing.
    auto faint = makeLine(3, 2);
    faint->SetLineShapeMode(2);
    faint->SetLineAlpha(100.0f);
    faint->Draw(sheet.g());
    const RectF c3 = Sheet::Cell(3, 0);
    const Color light = sheet.At(c3.X + 40, c3.Y + 40);
    EXPECT_GT(light.GetR(), 100);
    EXPECT_LT(light.GetR(), 200);
    auto none = makeLine(3, 2);
    none->SetLineShapeMode(3);
    none->m_points[0].Y += 30;
    none->m_points[1].Y += 30;
    none->Draw(sheet.g());
    EXPECT_TRUE(sheet.IsWhite(c3.X + 40, c3.Y + 70));
    // 4: a polyline of three points: the pen is the line width itself, and
    // the loose end is drawn as long as the polyline is open.
    const RectF c4 = Sheet::Cell(4, 0);
    RectF empty4(c4.X, c4.Y, 0, 0);
    CUIObjectPolyLine poly(empty4, DrawShape::PolyLine);
    poly.Init(DrawShape::PolyLine, empty4);
    poly.SetLineColor(0xFF000000);
    PointF p0(c4.X, c4.Y + 70), p1(c4.X + 40, c4.Y), p2(c4.X + 80, c4.Y + 70);
    poly.AddPoint(p0);
    poly.AddPoint(p1);
    poly.AddPoint(p2);
    poly.m_ptFloating = PointF(0, 10);
    poly.Draw(sheet.g());
    int polyRun = 0;
    for (float x = c4.X + 10; x < c4.X + 30; ++x)
        polyRun += sheet.IsWhite(x, c4.Y + 35) ? 0 : 1;
    EXPECT_GE(polyRun, 1);
    EXPECT_LE(polyRun, 3);
    EXPECT_FALSE(sheet.IsWhite(c4.X + 80, c4.Y + 76));   // the loose end
    EXPECT_TRUE(sheet.IsWhite(c4.X + 40, c4.Y + 70));    // not closed
    // 5: its drag image is the closed polygon.
    const RectF c5 = Sheet::Cell(5, 0);
    CUIObjectPolyLine closed = poly;
    for (PointF& p : closed.m_points)
        p.X += kCell;
    closed.DrawDragImage(sheet.g(), PointF(500, 500));
    EXPECT_FALSE(sheet.IsWhite(c5.X + 40, c5.Y + 70));
    // 6: point trackers in point mode; the box tracker in rectangle mode.
    const RectF c6 = Sheet::Cell(6, 0);
    CUIObjectPolyLine tracked = poly;
    for (PointF& p : tracked.m_points)
        p.X += 2 * kCell;
    tracked.RecalcBounds();
    tracked.Draw(sheet.g());
    tracked.DrawTracker(sheet.g());
    EXPECT_TRUE(Near(sheet.At(c6.X + 40, c6.Y), 0x87, 0xCE, 0xEB, 3));
    EXPECT_TRUE(Near(sheet.At(c6.X + 1, c6.Y + 69), 0x87, 0xCE, 0xEB, 3));
    tracked.RectMode();
    Graphics* g = sheet.g();
    tracked.DrawTracker(g);   // corner handles of the bounds now
    EXPECT_TRUE(Near(sheet.At(c6.X, c6.Y), 0x87, 0xCE, 0xEB, 3)) << Describe(sheet.At(c6.X, c6.Y));
    CUIToolBase::run_drawshape = saved;
    sheet.Save(L"OrmixCtrls_lines");
}

TEST(Drawing, TextLabelsGroupsAndObjectsThatDrawNothing)
{
    Sheet sheet(6, 1);
    // 0: the label, centred, in the record's font and colour.
    const RectF c0 = Sheet::Cell(0, 0, 10);
    CUIObjectOle label(c0, DrawShape::Ole);
    label.SetText(L"한글 A");
    label.SetTextFontName(L"NanumGothic");
    label.SetTextFontSize(20.0f);
    label.SetTextColor(0xFF000000);
    const TextRenderingHint before = TextRenderingHintSingleBitPerPixel;
    sheet.g()->SetTextRenderingHint(before);
    label.Draw(sheet.g());
    EXPECT_EQ(sheet.g()->GetTextRenderingHint(), before);
    int dark = 0;
    for (float y = c0.Y + c0.Height / 2 - 10; y < c0.Y + c0.Height / 2 + 10; ++y)
        for (float x = c0.X; x < c0.X + c0.Width; ++x)
            dark += sheet.At(x, y).GetR() < 100 ? 1 : 0;
    EXPECT_GT(dark, 20);
    // 1: a text wider than the object is not drawn at all.
    const RectF c1 = Sheet::Cell(1, 0, 50);
    CUIObject wide(c1, DrawShape::Rectangle);
    wide.SetText(L"너무 긴 글자는 그리지 않는다");
    wide.SetTextFontName(L"NanumGothic");
    wide.SetTextColor(0xFF000000);
    wide.Draw(sheet.g());
    int inked = 0;
    for (float x = 1 * kCell; x < 2 * kCell; ++x)
        inked += sheet.IsWhite(x, c1.Y + c1.Height / 2) ? 0 : 1;
    EXPECT_EQ(inked, 0);
    // 2: a group draws its children at their absolute places and its drag
    // image at its own rectangle, whatever point it is given.
    const RectF c2 = Sheet::Cell(2, 0, 10);
    CUIObjectList group(c2, DrawShape::List);
    auto* a = new CUIObjectRectangle(RectF(c2.X + 10, c2.Y + 10, 30, 30), DrawShape::Rectangle);
    auto* b = new CUIObjectEllipse(RectF(c2.X + 50, c2.Y + 50, 40, 40), DrawShape::Ellipse);
    for (CUIObject* child : {static_cast<CUIObject*>(a), static_cast<CUIObject*>(b)}) {
        child->m_coordinate.m_text.m_bEnabled = FALSE;
        child->SetFillColor(0xFF00A000);
        group.MakeGroup(child);
    }
    group.Draw(sheet.g());
    group.Draw(sheet.g());
    EXPECT_FALSE(sheet.IsWhite(c2.X + 25, c2.Y + 25));
    EXPECT_FALSE(sheet.IsWhite(c2.X + 70, c2.Y + 70));
    EXPECT_TRUE(sheet.IsWhite(c2.X + 45, c2.Y + 20));
    group.DrawDragImage(sheet.g(), POINT{600, 10});
    EXPECT_TRUE(Near(sheet.At(c2.X, c2.Y + 50), 0, 0, 0, 10));
    group.Release();
    // 3: a chart base draws nothing of its own, not even its children.
    const RectF c3 = Sheet::Cell(3, 0, 10);
    CUIObjectChartBase chart(c3, DrawShape::Symbol);
    chart.MakeGroup(new CUIObjectRectangle(RectF(c3.X + 10, c3.Y + 10, 50, 50), DrawShape::Rectangle));
    chart.Draw(sheet.g());
    EXPECT_TRUE(sheet.IsWhite(c3.X + 30, c3.Y + 30));
    chart.Release();
    // 4: a text object draws nothing; its contents are an ellipse outline.
    const RectF c4 = Sheet::Cell(4, 0, 10);
    CUIObjectTextEdit text(c4, DrawShape::TextEdit);
    text.Draw(sheet.g());
    EXPECT_TRUE(sheet.IsWhite(c4.X + c4.Width / 2, c4.Y + 1));
    text.DrawContents(sheet.g());
    EXPECT_TRUE(Near(sheet.At(c4.X + c4.Width / 2, c4.Y), 0, 0, 0, 10));
    EXPECT_TRUE(sheet.IsWhite(c4.X + c4.Width / 2, c4.Y + c4.Height / 2));
    // 5: the rounded-rectangle path of the library, as the main program draws it.
    const RectF c5 = Sheet::Cell(5, 0, 10);
    GraphicsPath path;
    EXPECT_EQ(GetRoundRectPath(&path, c5.X, c5.Y, c5.Width, c5.Height, 20), Ok);
    SolidBrush brush{Color(255, 60, 60, 160)};
    sheet.g()->FillPath(&brush, &path);
    EXPECT_TRUE(sheet.IsWhite(c5.X + 1, c5.Y + 1));
    EXPECT_FALSE(sheet.IsWhite(c5.X + 50, c5.Y + 50));
    sheet.Save(L"OrmixCtrls_text_groups");
}

TEST(Drawing, ValuesFromOutsideNeverCrashTheDrawing)
{
    // Records read from a file or the clipboard may carry NaN, infinities and
    // enumeration values GDI+ does not know: such objects draw nothing (or
    // what is still sound) and hit tests stay defined.
    Sheet sheet(3, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    CUIObjectRectangle a(RectF(nan, 10, 50, 50), DrawShape::Rectangle);
    CUIObjectEllipse b(RectF(10, 10, inf, 50), DrawShape::Ellipse);
    CUIObjectEllipse huge(RectF(-5e8f, -5e8f, 1e9f, 1e9f), DrawShape::Ellipse);
    huge.SetTextFontSize(1e30f);
    CUIObjectRectangle c(RectF(130, 10, 60, 60), DrawShape::Rectangle);
    c.SetTextFontSize(nan);
    c.SetLineWidth(inf);
    c.SetFillAlpha(1e9f);        // beyond 255: taken as 255
    c.SetTextUnit(77);
    c.SetTextFontStyle(-1);
    c.SetTextRenderHint(99);
    for (CUIObject* o : {static_cast<CUIObject*>(&a), static_cast<CUIObject*>(&b), static_cast<CUIObject*>(&huge),
                         static_cast<CUIObject*>(&c)}) {
        o->Draw(sheet.g());
        o->DrawTracker(sheet.g());
        PointF p(20, 20);
        o->HitTest(p, 0);
        o->HitTest(p, 1);
    }
    EXPECT_TRUE(Near(sheet.At(160, 40), 0, 0, 255, 3)) << Describe(sheet.At(160, 40));

    // Ellipses far larger than any canvas, as a damaged record may give:
    // their outlines are left out (GDI+ would overflow the stack flattening
    // them), what else they draw stays.
    CUIObjectEllipse tall(RectF(1, 2, 30, -2.1e38f), DrawShape::Ellipse);
    CUIObjectEllipse wide(RectF(0, 0, 32767.0f, 32767.0f), DrawShape::Ellipse);
    CUIObjectTextEdit text(RectF(-5e8f, -5e8f, 1e9f, 1e9f), DrawShape::TextEdit);
    PointF offset(0, 0);
    for (CUIObjectEllipse* e : {&tall, &wide}) {
        e->Draw(sheet.g());
        e->DrawDragImage(sheet.g(), offset);
        e->DrawContents(sheet.g());
    }
    text.DrawContents(sheet.g());

    PointF inside(0, 0);
    EXPECT_EQ(huge.HitTest(inside, 0), 8);

    // The huge ellipse above fills the whole sheet: start the rest on white.
    sheet.g()->Clear(Color(255, 255, 255, 255));
    RectF empty(0, 0, 0, 0);
    CUIObjectLine line(empty, DrawShape::Line);
    line.Init(DrawShape::Line, empty);
    PointF p0(250, 20), p1(nan, 60);
    line.AddPoint(p0);
    line.AddPoint(p1);
    line.SetLineStartCap(12345);
    line.Draw(sheet.g());
    line.DrawTracker(sheet.g());
    RectF probe(250, 20, 0, 0);
    EXPECT_FALSE(line.HitTest(probe));
    EXPECT_TRUE(sheet.IsWhite(250, 20));

    // An image path in the device or network namespace is not opened, even
    // when it names a file that exists.
    CUIObjectRectangle picture(RectF(250, 70, 40, 40), DrawShape::Rectangle);
    picture.m_coordinate.m_text.m_bEnabled = FALSE;
    picture.m_coordinate.m_lineColor.m_bEnabled = FALSE;
    picture.SetFillShapeMode(6);
    picture.m_coordinate.m_fill.m_strImageFile = (L"\\\\?\\" + MakePicture()).c_str();
    picture.Draw(sheet.g());
    EXPECT_TRUE(sheet.IsWhite(270, 90));
    picture.m_coordinate.m_fill.m_strImageFile = MakePicture().c_str();
    picture.Draw(sheet.g());
    EXPECT_TRUE(IsPictureColor(sheet.At(270, 90)));
}
