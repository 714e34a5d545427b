// The canvas's editing commands: clipboard (bytes read back through the
// clipboard API), delete, order, alignment, grouping and the insert-object
// dialog.
#include "CanvasFixture.h"

#include "ArchiveBytes.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectOle.h"

using namespace canvas2test;
using namespace Gdiplus;
using UXK::CUICanvas;
using UXK::CUIObject;
using UXK::CUIToolBase;
using UXK::DrawShape;

namespace {

class CommandTest : public CanvasFixture {
protected:
    // The clipboard's bytes in the canvas format, through the plain API.
    bool ClipboardBytes(Bytes& bytes)
    {
        bytes.clear();
        if (!::OpenClipboard(m_parent))
            return false;
        HANDLE data = ::GetClipboardData(CUICanvas::m_cfObject);
        bool ok = data != nullptr;
        if (ok) {
            const SIZE_T size = ::GlobalSize(data);
            const BYTE* p = size > 0 ? static_cast<const BYTE*>(::GlobalLock(data)) : nullptr;
            if (p != nullptr) {
                bytes.assign(p, p + size);
                ::GlobalUnlock(data);
            }
        }
        ::CloseClipboard();
        return ok;
    }

    Bytes Records(const std::deque<CUIObject*>& objects)
    {
        return Store([&](CArchive& ar) {
            for (CUIObject* object : objects)
                object->Serialize(ar);
        });
    }

    std::string Order()
    {
        std::string text;
        for (CUIObject* object : Objects())
            text += CStringA(object->GetShapeName()).GetString() + std::string(" ");
        return text;
    }
};

} // namespace

TEST_F(CommandTest, CopyPutsTheSelectedRecordsFrontFirstOnTheClipboard)
{
    CUIObject* a = AddRect(DrawShape::Rectangle, 10, 10, 40, 30);
    CUIObject* b = AddRect(DrawShape::Ellipse, 80, 10, 40, 30);
    b->SetText(CString(L"타원"));
    CUIObject* group = AddRect(DrawShape::List, 0, 0, 200, 200);
    static_cast<UXK::CUIObjectList*>(group)->MakeGroup(
        CUIToolBase::CreateUIObject(RectF(150, 150, 20, 20), DrawShape::Rectangle));
    Canvas()->Select(a, 0);
    Canvas()->Select(group, 1);
    Canvas()->Select(b, 1);   // front: b, then the group, then a
    Canvas()->OnEditObjectCopy();

    Bytes bytes;
    ASSERT_TRUE(ClipboardBytes(bytes));
    EXPECT_EQ(ToHex(bytes), ToHex(Records({b, group, a})));
    EXPECT_EQ(ToHex(Bytes(bytes.begin(), bytes.begin() + 4)), "04 00 00 00");   // the ellipse's kind first

    // Paste: new objects from the records, appended in selection order and
    // selected; the clipboard then holds the same bytes again.
    Canvas()->OnEditObjectPaste();
    ASSERT_EQ(Objects().size(), 6u);
    EXPECT_EQ(Canvas()->m_selection.size(), 3u);
    EXPECT_EQ(Canvas()->m_selection[0], Objects()[3]);
    EXPECT_EQ(Objects()[3]->m_nKind, DrawShape::Ellipse);
    EXPECT_EQ(Objects()[3]->GetText(), CString(L"타원"));
    EXPECT_EQ(Objects()[4]->m_nKind, DrawShape::List);
    EXPECT_TRUE(Document()->IsAdopted(Objects()[4]));
    EXPECT_EQ(static_cast<UXK::CUIObjectList*>(Objects()[4])->m_children.size(), 1u);
    EXPECT_EQ(RectText(Objects()[5]), "10,10,40,30");
    EXPECT_TRUE(Document()->GetModifiedFlag());
    // The copies are named as new objects are, never as the originals.
    EXPECT_EQ(Order(), "Rectangle1 Ellipse1 List1 Ellipse2 List2 Rectangle2 ");
    // The clipboard then holds the pasted objects' records, front first.
    Bytes again;
    ASSERT_TRUE(ClipboardBytes(again));
    EXPECT_EQ(ToHex(again), ToHex(Records(Canvas()->m_selection)));
    // Pasting again gives every copy a name of its own once more.
    Canvas()->OnEditObjectPaste();
    EXPECT_EQ(Order(), "Rectangle1 Ellipse1 List1 Ellipse2 List2 Rectangle2 Ellipse3 List3 Rectangle3 ");
    for (int i = 0; i < 3; ++i)
        Document()->RemoveObject(Objects()[6], 1);
    Canvas()->m_selection.clear();

    // Cut: copied, then marked removed (still in the list, not drawn).
    Canvas()->Select(a, 0);
    Canvas()->OnEditObjectCut();
    ASSERT_TRUE(ClipboardBytes(again));
    EXPECT_EQ(again, Records({a}));
    EXPECT_TRUE(a->m_bRemoved);
    EXPECT_EQ(Objects().size(), 6u);
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({a}));
}

TEST_F(CommandTest, AnEmptySelectionCopiesAnEmptyPayload)
{
    AddRect(DrawShape::Rectangle, 10, 10, 40, 30);
    Canvas()->OnEditObjectCopy();
    Bytes bytes{1, 2, 3};
    ClipboardBytes(bytes);
    EXPECT_TRUE(bytes.empty());
    // Pasting it adds nothing.
    Canvas()->OnEditObjectPaste();
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_TRUE(Canvas()->m_selection.empty());
}

TEST_F(CommandTest, OrderCommandsExchangeTheFrontObjectWithItsTarget)
{
    struct Case {
        void (CUICanvas::*command)();
        int selected;
        const char* after;
    };
    const Case cases[] = {
        {&CUICanvas::OnToolsPositionBack, 2, "Rectangle3 Rectangle2 Rectangle1 Rectangle4 "},
        {&CUICanvas::OnToolsPositionBack, 0, "Rectangle1 Rectangle2 Rectangle3 Rectangle4 "},
        {&CUICanvas::OnToolsPositionFront, 1, "Rectangle1 Rectangle4 Rectangle3 Rectangle2 "},
        {&CUICanvas::OnToolsPositionFront, 3, "Rectangle1 Rectangle2 Rectangle3 Rectangle4 "},
        {&CUICanvas::OnToolsPositionBackward, 2, "Rectangle1 Rectangle3 Rectangle2 Rectangle4 "},
        {&CUICanvas::OnToolsPositionBackward, 0, "Rectangle1 Rectangle2 Rectangle3 Rectangle4 "},
        {&CUICanvas::OnToolsPositionForward, 1, "Rectangle1 Rectangle3 Rectangle2 Rectangle4 "},
        {&CUICanvas::OnToolsPositionForward, 3, "Rectangle1 Rectangle2 Rectangle3 Rectangle4 "},
    };
    for (int i = 0; i < 4; ++i)
        AddRect(DrawShape::Rectangle, 10.0f + 30 * i, 10, 40, 40);
    const UXK::CUIObjectQueue start = Objects();
    for (const Case& c : cases) {
        Objects() = start;
        Canvas()->Select(start[c.selected], 0);
        (Canvas()->*c.command)();
        EXPECT_EQ(Order(), c.after) << "selected " << c.selected;
    }
    // With nothing selected, nothing moves.
    Objects() = start;
    Canvas()->Select(nullptr, 0);
    Canvas()->OnToolsPositionBack();
    EXPECT_EQ(Order(), "Rectangle1 Rectangle2 Rectangle3 Rectangle4 ");
}

TEST_F(CommandTest, AlignmentFollowsTheFrontObject)
{
    struct Case {
        void (CUICanvas::*command)();
        const char* first;
        const char* second;
    };
    // Reference (front): (10, 20, 50, 31) -> right 60, bottom 51, cx 35, cy 35.
    const Case cases[] = {
        {&CUICanvas::OnToolsAlignLeft, "10,100,20,10", "10,200,30,30"},
        {&CUICanvas::OnToolsAlignRight, "40,100,20,10", "30,200,30,30"},
        {&CUICanvas::OnToolsAlignTop, "100,20,20,10", "300,20,30,30"},
        {&CUICanvas::OnToolsAlignBottom, "100,41,20,10", "300,21,30,30"},
        {&CUICanvas::OnToolsAlignVCenter, "25,100,20,10", "20,200,30,30"},
        {&CUICanvas::OnToolsAlignHCenter, "100,30,20,10", "300,20,30,30"},
        {&CUICanvas::OnToolsAlignCenter, "25,30,20,10", "20,20,30,30"},
    };
    CUIObject* first = AddRect(DrawShape::Rectangle, 100, 100, 20, 10);
    CUIObject* second = AddRect(DrawShape::Ellipse, 300, 200, 30, 30);
    CUIObject* reference = AddRect(DrawShape::Rectangle, 10, 20, 50, 31);
    for (const Case& c : cases) {
        first->SetPosition(RectF(100, 100, 20, 10));
        second->SetPosition(RectF(300, 200, 30, 30));
        Canvas()->Select(first, 0);
        Canvas()->Select(second, 1);
        Canvas()->Select(reference, 1);
        (Canvas()->*c.command)();
        EXPECT_EQ(RectText(first), c.first);
        EXPECT_EQ(RectText(second), c.second);
        EXPECT_EQ(RectText(reference), "10,20,50,31");   // the front object stays
    }
}

TEST_F(CommandTest, GroupingTakesTheOriginIntoItsRectangle)
{
    CUIObject* a = AddRect(DrawShape::Rectangle, 100, 100, 40, 40);
    CUIObject* b = AddRect(DrawShape::Rectangle, 150, 160, 50, 40);
    CUIObject* outside = AddRect(DrawShape::Ellipse, 400, 300, 10, 10);
    Canvas()->Select(a, 0);
    Canvas()->Select(b, 1);
    Canvas()->OnToolsMakeGroup();
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Objects()[0], outside);
    CUIObject* group = Objects()[1];
    EXPECT_EQ(RectText(group), "0,0,200,200");
    auto& children = static_cast<UXK::CUIObjectList*>(group)->m_children;
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], b);   // front of the selection first
    EXPECT_EQ(RectText(b), "150,160,50,40");   // relative to a group at the origin

    // A group of groups: ungrouping the outer one hands back the inner.
    Canvas()->Select(group, 0);
    Canvas()->Select(outside, 1);
    Canvas()->OnToolsMakeGroup();
    ASSERT_EQ(Objects().size(), 1u);
    Canvas()->OnToolsMakeUngroup();
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_TRUE(Document()->IsAdopted(group));

    // Delete marks the selected objects removed and keeps the selection.
    Canvas()->Select(group, 0);
    Canvas()->OnEditObjectDelete();
    EXPECT_TRUE(group->m_bRemoved);
    EXPECT_EQ(Canvas()->m_selection, std::deque<CUIObject*>({group}));
    CPoint inside(120, 120);
    EXPECT_EQ(Document()->ObjectAt(inside), nullptr);
}

TEST_F(CommandTest, ModeCommandsSetTheModeOnly)
{
    CUIObject* a = AddRect(DrawShape::Rectangle, 10, 10, 10, 10);
    Canvas()->Select(a, 0);
    const struct {
        void (CUICanvas::*command)();
        int mode;
    } cases[] = {{&CUICanvas::OnModePoly, 1}, {&CUICanvas::OnModeText, 2}, {&CUICanvas::OnModeProperty, 3},
                 {&CUICanvas::OnModeRunning, 4}, {&CUICanvas::OnModeDraw, 0}};
    for (const auto& c : cases) {
        (Canvas()->*c.command)();
        EXPECT_EQ(Canvas()->m_nMode, c.mode);
        EXPECT_EQ(Canvas()->m_selection.size(), 1u);
    }
}

// Wine's insert-object dialog is a stub that returns at once unconfirmed,
// so only this path can run here.
TEST_F(CommandTest, CancellingTheInsertObjectDialogAddsNothing)
{
    CDialogCloser closer;
    Canvas()->OnInsertOleObject();
    EXPECT_TRUE(Objects().empty());
    EXPECT_TRUE(Canvas()->m_selection.empty());
}

TEST_F(CommandTest, AFailedCopyKeepsWhatTheClipboardHeld)
{
    CUIObject* a = AddRect(DrawShape::Rectangle, 10, 10, 40, 30);
    CUIObject* b = AddRect(DrawShape::Ellipse, 80, 10, 40, 30);
    Canvas()->Select(a, 0);
    Canvas()->OnEditObjectCopy();
    ::OleFlushClipboard();   // the data stays on the clipboard without OLE
    Bytes held;
    ASSERT_TRUE(ClipboardBytes(held));

    // Without OLE the data source cannot reach the clipboard: the copy
    // fails inside, is logged and swallowed.
    ::OleUninitialize();
    Canvas()->Select(b, 0);
    Canvas()->OnEditObjectCopy();
    ::OleInitialize(nullptr);
    Bytes after;
    ASSERT_TRUE(ClipboardBytes(after));
    EXPECT_EQ(after, held);
    EXPECT_EQ(after, Records({a}));
}

TEST_F(CommandTest, RotatingSeveralObjectsTurnsGroupMembersAndLinePointsAboutTheCommonCentre)
{
    // A line (100,100)-(140,100), a rectangle and a group with one member;
    // their common rectangle runs from the origin to (240,190), centre
    // (120,95). A quarter turn right takes (x, y) to (215 - y, x - 25).
    RectF empty(0, 0, 0, 0);
    auto* line = static_cast<UXK::CUIObjectLine*>(CUIToolBase::CreateUIObject(empty, DrawShape::Line));
    line->Init(DrawShape::Line, empty);
    PointF a(100, 100), b(140, 100);
    line->AddPoint(a);
    line->AddPoint(b);
    Document()->AppendObject(line, Canvas());
    CUIObject* rectangle = AddRect(DrawShape::Rectangle, 160, 150, 40, 40);
    auto* group = static_cast<UXK::CUIObjectList*>(AddRect(DrawShape::List, 200, 50, 40, 40));
    CUIObject* member = CUIToolBase::CreateUIObject(RectF(210, 60, 20, 10), DrawShape::Rectangle);
    group->MakeGroup(member);
    Canvas()->Select(line, 0);
    Canvas()->Select(rectangle, 1);
    Canvas()->Select(group, 1);

    Canvas()->OnToolsRotateRight();
    ASSERT_EQ(line->m_points.size(), 2u);
    EXPECT_EQ(RectText(RectF(line->m_points[0].X, line->m_points[0].Y, 0, 0)), "115,75,0,0");
    EXPECT_EQ(RectText(RectF(line->m_points[1].X, line->m_points[1].Y, 0, 0)), "115,115,0,0");
    EXPECT_EQ(RectText(line), "115,75,0,40");
    EXPECT_EQ(RectText(rectangle), "25,135,40,40");
    EXPECT_EQ(RectText(group), "125,175,40,40");
    // The member turned with its group: absolute (145,185,10,20).
    RectF absolute = member->GetPosition();
    group->NormalizeRect(absolute);
    EXPECT_EQ(RectText(absolute), "145,185,10,20");

    // Turning back about the new common rectangle keeps every object whole:
    // the member still lies where the group's turn put it, relative to it.
    Canvas()->OnToolsRotateLeft();
    RectF back = member->GetPosition();
    group->NormalizeRect(back);
    const RectF own = group->GetPosition();
    EXPECT_NEAR(back.X - own.X, 10.0f, 1e-3f);
    EXPECT_NEAR(back.Y - own.Y, 10.0f, 1e-3f);
    EXPECT_NEAR(line->m_points[1].Y - line->m_points[0].Y, 0.0f, 1e-3f);   // horizontal again

    // One line alone turns about its own centre.
    Canvas()->Select(line, 0);
    const RectF before = line->GetPosition();
    Canvas()->OnToolsRotateRight();
    const PointF centre(before.X + before.Width / 2, before.Y + before.Height / 2);
    EXPECT_NEAR(line->m_points[0].X, centre.X, 1e-3f);
    EXPECT_NEAR(line->m_points[1].X, centre.X, 1e-3f);
    EXPECT_NEAR(line->m_points[1].Y - line->m_points[0].Y, 40.0f, 1e-3f);
}
