// Real gestures on a real canvas window under Xvfb: mouse messages posted to
// the canvas and pumped through the framework's loop, handled by the
// registered tools; the objects' rectangles afterwards compared as tables.
#include "CanvasFixture.h"

#include <set>

#include "UIDownUpTool.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectPolyLine.h"
#include "UIObjectRectangle.h"
#include "UISelectTool.h"

using namespace canvas2test;
using namespace Gdiplus;
using UXK::CUIObject;
using UXK::CUIToolBase;
using UXK::DrawShape;

namespace {

class GestureTest : public CanvasFixture {};

// An object that records what the symbol tool hands it.
class RelayProbe : public UXK::CUIObjectRectangle {
public:
    explicit RelayProbe(const RectF& rect) : CUIObjectRectangle(rect, DrawShape::Rectangle) {}
    void RelayEvent(UXK::CUICanvas*, UINT message, WPARAM, LPARAM lParam) override
    {
        messages.push_back(message);
        points.push_back(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
    }
    std::vector<UINT> messages;
    std::vector<CPoint> points;
};

} // namespace

TEST_F(GestureTest, EachPressDragKindIsDrawnWithItsTool)
{
    struct Case {
        DrawShape kind;
        const char* name;
    };
    const Case cases[] = {
        {DrawShape::Rectangle, "Rectangle1"},
        {DrawShape::Ellipse, "Ellipse1"},
        {DrawShape::TextEdit, "TextEdit1"},
        {DrawShape::List, "List1"},
    };
    int row = 0;
    for (const Case& c : cases) {
        CUIToolBase::run_drawshape = c.kind;
        const CPoint from(20 + row * 110, 30);
        Drag(from, CPoint(from.x + 80, from.y + 50));
        ASSERT_FALSE(Objects().empty());
        CUIObject* made = Objects().back();
        EXPECT_EQ(made->m_nKind, c.kind);
        EXPECT_EQ(CStringA(made->GetShapeName()), CStringA(c.name));
        EXPECT_EQ(CStringA(made->GetText()), CStringA(c.name));
        EXPECT_EQ(RectText(made), RectText(RectF(static_cast<REAL>(from.x), 30.0f, 80.0f, 50.0f))) << c.name;
        EXPECT_TRUE(Canvas()->IsSelected(made));
        EXPECT_EQ(Canvas()->m_selection.size(), 1u);
        EXPECT_EQ(CUIToolBase::run_drawshape, c.kind);   // the tool stays current
        EXPECT_EQ(::GetCapture(), nullptr);
        ++row;
    }
    EXPECT_EQ(Objects().size(), 4u);
    // The list made by the tool is the document's to free.
    EXPECT_TRUE(Document()->IsAdopted(Objects().back()));
}

TEST_F(GestureTest, APressWithoutADragAbandonsTheShape)
{
    CUIToolBase::run_drawshape = DrawShape::Rectangle;
    Press(CPoint(100, 100));
    EXPECT_EQ(Objects().size(), 1u);
    Release(CPoint(102, 101));
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(Canvas()->m_selection.empty());
    EXPECT_EQ(CUIToolBase::run_drawshape, DrawShape::Select);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(GestureTest, LinesAndPolylinesArePlacedPointByPoint)
{
    // A line: a press, then a second press that ends it.
    CUIToolBase::run_drawshape = DrawShape::Line;
    Press(CPoint(50, 60));
    Release(CPoint(50, 60));
    Press(CPoint(150, 110));
    Release(CPoint(150, 110));
    ASSERT_EQ(Objects().size(), 1u);
    auto* line = dynamic_cast<UXK::CUIObjectLine*>(Objects()[0]);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->m_points.size(), 2u);
    EXPECT_EQ(RectText(RectF(line->m_points[1].X, line->m_points[1].Y, 0, 0)), "150,110,0,0");
    EXPECT_EQ(CUIToolBase::run_drawshape, DrawShape::Select);
    EXPECT_EQ(CUIToolBase::run_handle, -1);

    // A line by a press-drag: the release more than 5 pixels away places the end.
    CUIToolBase::run_drawshape = DrawShape::Line;
    Press(CPoint(300, 300));
    Move(CPoint(303, 302));
    Move(CPoint(306, 300));
    Release(CPoint(306, 300));
    ASSERT_EQ(Objects().size(), 2u);
    auto* dragged = dynamic_cast<UXK::CUIObjectLine*>(Objects()[1]);
    ASSERT_NE(dragged, nullptr);
    ASSERT_EQ(dragged->m_points.size(), 2u);
    EXPECT_FLOAT_EQ(dragged->m_points[1].X, 306.0f);
    EXPECT_EQ(CUIToolBase::run_drawshape, DrawShape::Select);

    // A polyline: two clicks and a double click; the last point comes twice.
    CUIToolBase::run_drawshape = DrawShape::PolyLine;
    Press(CPoint(20, 200));
    Release(CPoint(20, 200));
    Press(CPoint(80, 260));
    Release(CPoint(80, 260));
    DoubleClick(CPoint(140, 200));
    ASSERT_EQ(Objects().size(), 3u);
    auto* poly = dynamic_cast<UXK::CUIObjectPolyLine*>(Objects()[2]);
    ASSERT_NE(poly, nullptr);
    std::vector<std::string> points;
    for (const PointF& p : poly->m_points)
        points.push_back(RectText(RectF(p.X, p.Y, 0, 0)));
    const std::vector<std::string> expected = {"20,200,0,0", "80,260,0,0", "140,200,0,0", "140,200,0,0"};
    EXPECT_EQ(points, expected);
    EXPECT_EQ(CUIToolBase::run_drawshape, DrawShape::Select);
    EXPECT_EQ(::GetCapture(), nullptr);
}

// What a symbol file brings onto the canvas counts when the next objects
// are named: nothing drawn afterwards takes a name it holds, and a name the
// file holds twice is made unique.
TEST_F(GestureTest, ShapesDrawnAfterASymbolFileTakeNamesTheFileDoesNotHold)
{
    UXK::CUIObject* rect = AddRect(DrawShape::Rectangle, 300, 20, 40, 30);
    rect->SetShapeName(CString(L"Rectangle1"));
    for (int i = 0; i < 2; ++i) {
        UXK::CUIObject* poly = CUIToolBase::CreateUIObject(RectF(10.0f + 40 * i, 10, 0, 0), DrawShape::PolyLine);
        ASSERT_NE(poly, nullptr);
        Document()->AppendObject(poly, Canvas());   // named "PolyLine" by its class, like a file's older records
    }
    wchar_t folder[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, folder);
    CString path;
    path.Format(L"%sgesture-names-%lu.cbf", folder, ::GetCurrentProcessId());
    ASSERT_TRUE(Document()->Save(path));
    ASSERT_TRUE(Document()->Load(path));
    ::DeleteFileW(path);
    ASSERT_EQ(Objects().size(), 3u);
    EXPECT_EQ(CStringA(Objects()[0]->GetShapeName()), "Rectangle1");
    EXPECT_EQ(CStringA(Objects()[1]->GetShapeName()), "PolyLine");

    CUIToolBase::run_drawshape = DrawShape::PolyLine;
    Press(CPoint(20, 200));
    Release(CPoint(20, 200));
    DoubleClick(CPoint(140, 200));
    CUIToolBase::run_drawshape = DrawShape::Rectangle;
    Drag(CPoint(200, 120), CPoint(260, 170));
    ASSERT_EQ(Objects().size(), 5u);
    std::set<std::string> names;
    for (UXK::CUIObject* object : Objects()) {
        CString name = object->GetShapeName();
        name.MakeLower();
        EXPECT_TRUE(names.insert(std::string(CStringA(name))).second) << "twice: " << CStringA(name);
    }
    EXPECT_EQ(CStringA(Objects()[3]->GetShapeName()).Left(8), "PolyLine");
    EXPECT_EQ(CStringA(Objects()[4]->GetShapeName()), "Rectangle2");
}

TEST_F(GestureTest, SymbolToolsRelayTheMouseToTheFrontObject)
{
    const DrawShape kinds[] = {DrawShape::Symbol, DrawShape::Button, DrawShape::ButtonBand, DrawShape::ChartPEQ};
    for (DrawShape kind : kinds) {
        RelayProbe* probe = new RelayProbe(RectF(10, 10, 50, 50));
        Document()->AppendObject(probe, Canvas());
        Canvas()->Select(probe, 0);
        CUIToolBase::run_drawshape = kind;
        Press(CPoint(30, 31));
        Move(CPoint(33, 34));
        Release(CPoint(35, 36));
        Post(WM_LBUTTONDBLCLK, MK_LBUTTON, CPoint(37, 38));
        const std::vector<UINT> expected = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
        EXPECT_EQ(probe->messages, expected) << static_cast<int>(kind);
        ASSERT_EQ(probe->points.size(), 4u);
        EXPECT_EQ(probe->points[0], CPoint(30, 31));
        EXPECT_EQ(probe->points[3], CPoint(37, 38));
    }
}

TEST_F(GestureTest, ClickShiftClickAndRubberBandSelect)
{
    CUIToolBase::run_drawshape = DrawShape::Select;
    CUIObject* a = AddRect(DrawShape::Rectangle, 20, 20, 60, 40);
    CUIObject* b = AddRect(DrawShape::Rectangle, 120, 20, 60, 40);
    CUIObject* c = AddRect(DrawShape::Ellipse, 220, 20, 60, 40);

    // A click selects without moving, even when the mouse moves before release.
    Press(CPoint(40, 30));
    Move(CPoint(44, 33));
    Release(CPoint(44, 33));
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({a}));
    EXPECT_EQ(RectText(a), "20,20,60,40");

    // Shift-click adds, and on a selected object removes.
    Press(CPoint(130, 30), MK_SHIFT);
    Release(CPoint(130, 30), MK_SHIFT);
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({b, a}));
    Press(CPoint(40, 30), MK_SHIFT);
    Release(CPoint(40, 30), MK_SHIFT);
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({b}));

    // A band with the left Shift key takes the objects wholly inside it.
    SetKey(VK_LSHIFT, true);
    Drag(CPoint(10, 10), CPoint(200, 70));
    SetKey(VK_LSHIFT, false);
    EXPECT_EQ(Canvas()->m_selection.size(), 2u);
    EXPECT_TRUE(Canvas()->IsSelected(a));
    EXPECT_TRUE(Canvas()->IsSelected(b));
    EXPECT_FALSE(Canvas()->IsSelected(c));

    // Dragged up and to the left the band is not normalised: nothing inside.
    SetKey(VK_LSHIFT, true);
    Drag(CPoint(300, 90), CPoint(10, 10));
    SetKey(VK_LSHIFT, false);
    EXPECT_TRUE(Canvas()->m_selection.empty());

    // Without the left Shift key the objects' own hit test decides: a
    // rectangle is hit by a band inside it, the ellipse by one touching it.
    Drag(CPoint(230, 10), CPoint(240, 45));
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({c}));
    Drag(CPoint(125, 25), CPoint(150, 40));
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({b}));
    // A click on empty canvas clears the selection.
    Press(CPoint(400, 300));
    Release(CPoint(400, 300));
    EXPECT_TRUE(Canvas()->m_selection.empty());
}

TEST_F(GestureTest, DraggingTheBodyMovesAndEachHandleResizes)
{
    CUIToolBase::run_drawshape = DrawShape::Select;
    CUIObject* box = AddRect(DrawShape::Rectangle, 100, 100, 80, 60);
    Press(CPoint(140, 130));
    Release(CPoint(140, 130));
    ASSERT_TRUE(Canvas()->IsSelected(box));

    // The body: press on the selected object and drag.
    Drag(CPoint(140, 130), CPoint(170, 110));
    EXPECT_EQ(RectText(box), "130,80,80,60");

    struct Case {
        int handle;
        CPoint delta;
        const char* after;
    };
    // Each handle of (130, 80, 80, 60) dragged by the delta, from a fresh
    // rectangle each time.
    const Case cases[] = {
        {0, CPoint(-10, -20), "120,60,90,80"}, {1, CPoint(15, -5), "130,75,95,65"},
        {2, CPoint(20, 10), "130,80,100,70"},  {3, CPoint(-5, 25), "125,80,85,85"},
        {4, CPoint(7, -12), "130,68,80,72"},   {5, CPoint(-30, 9), "130,80,50,60"},
        {6, CPoint(3, 14), "130,80,80,74"},    {7, CPoint(11, -6), "141,80,69,60"},
    };
    for (const Case& c : cases) {
        box->SetPosition(RectF(130, 80, 80, 60));
        Canvas()->Invalidate(FALSE);
        PointF handle = box->GetHandlePoint(c.handle);
        const CPoint start(static_cast<int>(handle.X), static_cast<int>(handle.Y));
        Drag(start, start + c.delta);
        EXPECT_EQ(RectText(box), c.after) << "handle " << c.handle;
        EXPECT_EQ(Canvas()->m_selection.size(), 1u);
    }

    // Undo keeps nothing: the rectangle stays as the last drag left it.
    Canvas()->OnEditUndo();
    PumpMessages();
    EXPECT_EQ(RectText(box), "141,80,69,60");
}

TEST_F(GestureTest, ControlHeldKeepsADraggedHandleOnALineThroughItsNeighbour)
{
    CUIToolBase::run_drawshape = DrawShape::Select;
    CUIObject* box = AddRect(DrawShape::Rectangle, 100, 100, 100, 100);
    Canvas()->Select(box, 0);
    // Handle 2 (bottom-right, at 200,200) anchored at handle 1 (200,100):
    // a drag to (230,205) is put on the line through (200,100).
    Drag(CPoint(200, 200), CPoint(230, 205), MK_CONTROL);
    EXPECT_EQ(RectText(box), "100,100,100,105");
}

TEST_F(GestureTest, ADisabledCanvasAndPropertyModeIgnoreTheMouse)
{
    CUIToolBase::run_drawshape = DrawShape::Rectangle;
    Canvas()->m_nMode = UXK::CanvasModeProperty;
    Drag(CPoint(10, 10), CPoint(100, 100));
    EXPECT_TRUE(Objects().empty());

    Canvas()->m_nMode = UXK::CanvasModeDraw;
    CSize size(0, 0);
    EXPECT_TRUE(Canvas()->Init(0, size));
    EXPECT_EQ(Canvas()->m_size.cx, ::GetSystemMetrics(SM_CXSCREEN));
    Drag(CPoint(10, 10), CPoint(100, 100));
    EXPECT_TRUE(Objects().empty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(GestureTest, RotateGroupUngroupAndUndoThroughTheCommands)
{
    CUIToolBase::run_drawshape = DrawShape::Select;
    CUIObject* a = AddRect(DrawShape::Rectangle, 100, 100, 40, 20);
    CUIObject* b = AddRect(DrawShape::Ellipse, 160, 150, 40, 40);

    // One object turns about itself.
    Press(CPoint(110, 110));
    Release(CPoint(110, 110));
    Canvas()->OnToolsRotateRight();
    EXPECT_EQ(RectText(a), "110,90,20,40");
    Canvas()->OnToolsRotateLeft();
    EXPECT_EQ(RectText(a), "100,100,40,20");

    // Two turn together about their common rectangle (0,0)-(200,190),
    // centre (100,95).
    Press(CPoint(170, 160), MK_SHIFT);
    Release(CPoint(170, 160), MK_SHIFT);
    ASSERT_EQ(Canvas()->m_selection.size(), 2u);
    Canvas()->OnToolsRotateRight();
    EXPECT_EQ(RectText(a), "75,95,20,40");
    EXPECT_EQ(RectText(b), "5,155,40,40");
    // Turning back goes about the new common rectangle (0,0)-(95,195).
    Canvas()->OnToolsRotateLeft();
    EXPECT_EQ(RectText(a), "45,50,40,20");
    EXPECT_EQ(RectText(b), "105,100,40,40");

    // Grouping: the group's rectangle runs from the origin.
    Canvas()->OnToolsMakeGroup();
    ASSERT_EQ(Objects().size(), 1u);
    CUIObject* group = Objects()[0];
    EXPECT_EQ(group->m_nKind, DrawShape::List);
    EXPECT_EQ(RectText(group), "0,0,145,140");
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({group}));
    EXPECT_TRUE(Document()->IsAdopted(group));

    // The group moves as one by its body.
    Drag(CPoint(120, 110), CPoint(130, 115));
    EXPECT_EQ(RectText(group), "10,5,145,140");

    // Ungrouping puts the members back at their absolute places, in the
    // order they were grouped (front of the selection first).
    Canvas()->OnToolsMakeUngroup();
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_FALSE(Document()->IsAdopted(group));
    EXPECT_EQ(Objects()[0], b);
    EXPECT_EQ(RectText(Objects()[0]), "115,105,40,40");
    EXPECT_EQ(RectText(Objects()[1]), "55,55,40,20");
    EXPECT_EQ(Canvas()->m_selection.size(), 2u);

    // Ungrouping something that is not a group does nothing.
    Canvas()->Select(Objects()[0], 0);
    Canvas()->OnToolsMakeUngroup();
    EXPECT_EQ(Objects().size(), 2u);
    EXPECT_FALSE(Objects()[0]->m_bRemoved);

    Canvas()->OnEditUndo();
    Canvas()->OnEditRedo();
    EXPECT_EQ(RectText(Objects()[0]), "115,105,40,40");
}

TEST_F(GestureTest, ScreenshotsOfEveryKindSelectedAndNot)
{
    AddRect(DrawShape::Rectangle, 20, 20, 120, 80);
    AddRect(DrawShape::Ellipse, 170, 20, 120, 80);
    CUIObject* text = AddRect(DrawShape::TextEdit, 320, 20, 140, 80);
    text->SetText(CString(L"글자 Text"));
    CUIObject* list = AddRect(DrawShape::List, 480, 20, 140, 80);
    static_cast<UXK::CUIObjectList*>(list)->MakeGroup(
        CUIToolBase::CreateUIObject(RectF(490, 30, 50, 30), DrawShape::Rectangle));
    static_cast<UXK::CUIObjectList*>(list)->MakeGroup(
        CUIToolBase::CreateUIObject(RectF(560, 50, 50, 40), DrawShape::Ellipse));
    CUIObject* symbol = AddRect(DrawShape::Symbol, 20, 140, 120, 80);
    static_cast<UXK::CUIObjectList*>(symbol)->MakeGroup(
        CUIToolBase::CreateUIObject(RectF(30, 150, 100, 60), DrawShape::Ellipse));

    CUIToolBase::run_drawshape = DrawShape::Line;
    Press(CPoint(170, 150));
    Release(CPoint(170, 150));
    Press(CPoint(290, 220));
    Release(CPoint(290, 220));
    CUIToolBase::run_drawshape = DrawShape::PolyLine;
    Press(CPoint(320, 220));
    Release(CPoint(320, 220));
    Press(CPoint(380, 150));
    Release(CPoint(380, 150));
    DoubleClick(CPoint(440, 220));
    ASSERT_EQ(Objects().size(), 7u);

    // The canvas paints through Draw into an off-screen bitmap; drawn the
    // same way here, the picture does not depend on what other windows of
    // a parallel test run cover on the shared display.
    auto render = [&](const wchar_t* name) {
        CRect client;
        Canvas()->GetClientRect(&client);
        std::unique_ptr<Bitmap> bitmap(new Bitmap(client.Width(), client.Height(), PixelFormat32bppPARGB));
        {
            Graphics graphics(bitmap.get());
            Canvas()->Draw(&graphics, client.Width(), client.Height());
        }
        EXPECT_TRUE(SaveScreenshot(*bitmap, name));
        return bitmap;
    };
    Canvas()->Select(nullptr, 0);
    std::unique_ptr<Bitmap> plain = render(L"canvas2_kinds_unselected.png");
    for (CUIObject* object : Objects())
        Canvas()->Select(object, 1);
    std::unique_ptr<Bitmap> selected = render(L"canvas2_kinds_selected.png");

    // The background is black; a tracker handle (sky blue inside) appears
    // only when selected: at the rectangle's top-middle handle (80, 20).
    Color background, handleOff, handleOn;
    plain->GetPixel(5, 300, &background);
    plain->GetPixel(80, 20, &handleOff);
    selected->GetPixel(80, 20, &handleOn);
    EXPECT_EQ(background.GetValue() & 0xFFFFFF, 0u);
    EXPECT_NE(handleOff.GetValue(), handleOn.GetValue());
    EXPECT_EQ(handleOn.GetValue() & 0xFFFFFF, 0x87CEEBu);
}
