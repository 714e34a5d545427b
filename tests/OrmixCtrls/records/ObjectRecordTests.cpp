// Object records: construction defaults and the serialised record of every
// object class, against bytes written from the field lists.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "CtrlsTestSupport.h"
#include "UIArchive.h"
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

using namespace UXK;
using namespace Gdiplus;
using CtrlsTest::ByteWriter;
using CtrlsTest::Bytes;
using CtrlsTest::Hex;

namespace {

// The head of every object record: kind, name, record flag, coordinate.
ByteWriter& ObjectHead(ByteWriter& w, int32_t kind, const std::wstring& name, const RectF& r, int32_t flag = 1)
{
    w.i32(kind).str(name).i32(flag);
    CtrlsTest::DefaultCoordinate(w, r.X, r.Y, r.Width, r.Height);
    return w;
}

// Destroys an object made with new as its owner would: a group releases
// its children and is deleted by its owner; other objects release themselves.
template <typename T>
void Destroy(T* object)
{
    object->Release();
    if constexpr (std::is_base_of_v<CUIObjectList, T>)
        delete object;
}

template <typename T>
void ExpectRecord(T& object, const Bytes& expected)
{
    const Bytes stored = CtrlsTest::Store(object);
    EXPECT_EQ(Hex(stored), Hex(expected));
    T* loaded = new T;
    size_t left = 99;
    EXPECT_EQ(CtrlsTest::Load(*loaded, stored, &left), -1);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(Hex(CtrlsTest::Store(*loaded)), Hex(expected));
    Destroy(loaded);
}

} // namespace

TEST(ObjectConstruction, NamesKindsAndTypes)
{
    const RectF r(1.0f, 2.0f, 30.0f, 40.0f);
    struct Case {
        std::unique_ptr<CUIObject> object;
        const wchar_t* name;
        DrawShape kind;
        int type;
    };
    Case cases[] = {
        {std::make_unique<CUIObject>(r, DrawShape::Arc), L"Arc", DrawShape::Arc, -1},
        {std::make_unique<CUIObject>(), L"", DrawShape::Unknown, -1},
        {std::make_unique<CUIObjectOle>(r, DrawShape::Ole), L"Ole", DrawShape::Ole, -1},
        {std::make_unique<CUIObjectButton>(r, DrawShape::ButtonBand), L"Button", DrawShape::ButtonBand, -1},
        {std::make_unique<CUIObjectButton>(), L"Button", DrawShape::Ellipse, -1},
        {std::make_unique<CUIObjectButtonRect>(r, DrawShape::StatePeq), L"ButtonRect", DrawShape::StatePeq, -1},
        {std::make_unique<CUIObjectButtonRect>(), L"ButtonRect", DrawShape::Ellipse, -1},
        {std::make_unique<CUIObjectButtonRectRound>(r, DrawShape::Button), L"ButtonRectRound", DrawShape::Button, -1},
        {std::make_unique<CUIObjectButtonEllipse>(r, DrawShape::ButtonBand), L"ButtonEllipse", DrawShape::ButtonBand, -1},
        {std::make_unique<CUIObjectButtonEllipse>(), L"ButtonEllipse", DrawShape::Ellipse, -1},
        {std::make_unique<CUIObjectList>(r, DrawShape::Group), L"List", DrawShape::Group, 15},
        {std::make_unique<CUIObjectList>(), L"List", DrawShape::List, 18},
        {std::make_unique<CUIObjectSymbol>(r, DrawShape::ChartPEQ), L"Symbol", DrawShape::ChartPEQ, 20},
        {std::make_unique<CUIObjectSymbol>(), L"Symbol", DrawShape::Symbol, 14},
        {std::make_unique<CUIObjectChartBase>(r, DrawShape::ChartDevice), L"ChartBase", DrawShape::ChartDevice, 22},
        {std::make_unique<CUIObjectChartBase>(), L"ChartBase", DrawShape::Symbol, 14},
        {std::make_unique<CUIObjectRectangle>(r, DrawShape::Rectangle), L"Rectangle", DrawShape::Rectangle, 3},
        {std::make_unique<CUIObjectRectangle>(), L"Rectangle", DrawShape::Rectangle, 3},
        {std::make_unique<CUIObjectEllipse>(), L"Ellipse", DrawShape::Ellipse, 4},
        {std::make_unique<CUIObjectTextEdit>(), L"TextEdit", DrawShape::TextEdit, 13},
        {std::make_unique<CUIObjectLine>(r, DrawShape::Line), L"Line", DrawShape::Line, 1},
        {std::make_unique<CUIObjectPolyLine>(r, DrawShape::PolyLine), L"PolyLine", DrawShape::PolyLine, 2},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<LPCWSTR>(CString(c.name)));
        EXPECT_STREQ(static_cast<LPCWSTR>(c.object->GetShapeName()), c.name);
        EXPECT_EQ(c.object->m_nKind, c.kind);
        EXPECT_EQ(c.object->GetType(), c.type);
        EXPECT_TRUE(c.object->m_bMovable);
        EXPECT_TRUE(c.object->m_bRecord);
        EXPECT_FALSE(c.object->m_bRemoved);
        EXPECT_FALSE(c.object->m_bEditing);
        EXPECT_EQ(c.object->GetDocument(), nullptr);
        EXPECT_EQ(c.object->GetCanvas(), nullptr);
    }

    // A group's rounded sizes, halves away from zero.
    CUIObjectChartBase chart(RectF(0.0f, 0.0f, 10.5f, 20.49f), DrawShape::Symbol);
    EXPECT_EQ(chart.m_nRoundWidth, 11);
    EXPECT_EQ(chart.m_nRoundHeight, 20);
    EXPECT_TRUE(chart.m_bGroup);
    EXPECT_EQ(chart.GetPosition().Width, 10.5f);

    // Buttons hold defined fields before Init: those Init gives.
    CUIObjectButtonEllipse knob(r, DrawShape::ButtonBand);
    EXPECT_EQ(knob.m_nButtonState, 0u);
    EXPECT_TRUE(knob.m_bTracking);
    EXPECT_TRUE(knob.m_bDrawNormal);
    EXPECT_FALSE(knob.m_bDrawDown);
    EXPECT_TRUE(knob.m_bDrawSpare);
    EXPECT_TRUE(knob.GetTooltip().IsEmpty());
}

TEST(ObjectRecords, BaseObjectAndOleGolden)
{
    const RectF r(1.5f, -2.0f, 30.0f, 40.25f);
    CUIObject object(r, DrawShape::Arc);
    object.SetShapeName(CString(L"호 1"));
    object.m_bRecord = FALSE;
    object.m_bMovable = FALSE;   // not part of the record
    ByteWriter w;
    ObjectHead(w, 5, L"호 1", r, 0);
    ExpectRecord(object, w.bytes());

    CUIObjectOle ole(r, DrawShape::Ole);
    ole.m_nValue1 = 7;
    ole.m_nValue2 = -8;
    ByteWriter wo;
    ObjectHead(wo, 19, L"Ole", r).i32(7).i32(-8);
    ExpectRecord(ole, wo.bytes());
}

TEST(ObjectRecords, ButtonGoldenForEachButtonClass)
{
    const RectF r(10.0f, 20.0f, 64.0f, 32.0f);
    auto fill = [](CUIObjectButton& b) {
        b.m_nButtonStyle = 1;
        b.m_nRadioGroup = 2;
        b.m_nButtonState = 3;
        b.m_bChecked = TRUE;
        b.m_bTracking = FALSE;
        b.m_strTooltip = L"볼륨 조절";
        b.m_bDrawNormal = TRUE;
        b.m_bDrawDown = FALSE;
        b.m_bDrawDisabled = TRUE;
        b.m_bDrawSpare = FALSE;
        b.m_bOver = TRUE;
        b.m_bDrawFocus = FALSE;
        b.m_bBorder = TRUE;
        b.m_nDrawStyle = 7;
    };
    auto expected = [&](int32_t kind, const wchar_t* name) {
        ByteWriter w;
        ObjectHead(w, kind, name, r)
            .i32(1).i32(2).i32(3).i32(1).i32(0).str(L"볼륨 조절")
            .i32(1).i32(0).i32(1).i32(0).i32(1).i32(0)
            .i32(1).i32(1).i32(7);
        return w.bytes();
    };
    CUIObjectButton button(r, DrawShape::Button);
    fill(button);
    ExpectRecord(button, expected(17, L"Button"));
    CUIObjectButtonRect rect(r, DrawShape::StatePeq);
    fill(rect);
    ExpectRecord(rect, expected(28, L"ButtonRect"));
    CUIObjectButtonRectRound round(r, DrawShape::ButtonDevice);
    fill(round);
    ExpectRecord(round, expected(23, L"ButtonRectRound"));
    CUIObjectButtonEllipse ellipse(r, DrawShape::ButtonBand);
    fill(ellipse);
    ExpectRecord(ellipse, expected(21, L"ButtonEllipse"));
}

TEST(ObjectRecords, ButtonKeepsTheLaterCheckedFlagAndALongTooltip)
{
    const RectF r(0.0f, 0.0f, 10.0f, 10.0f);
    const std::wstring tooltip(300, L'가');   // a three-byte length prefix
    ByteWriter w;
    ObjectHead(w, 17, L"Button", r)
        .i32(0).i32(0).i32(0).i32(0).i32(1).str(tooltip)
        .i32(1).i32(0).i32(0).i32(1).i32(0).i32(0)
        .i32(1).i32(0).i32(0);
    CUIObjectButton b;
    ASSERT_EQ(CtrlsTest::Load(b, w.bytes()), -1);
    EXPECT_TRUE(b.GetChecked());
    EXPECT_EQ(b.GetTooltip().GetLength(), 300);
    EXPECT_EQ(Hex(CtrlsTest::Store(b)).size(), Hex(w.bytes()).size());
}

TEST(ObjectRecords, ShapesWriteTheObjectRecordOnly)
{
    const RectF r(5.0f, 6.0f, 70.0f, 80.0f);
    CUIObjectRectangle rectangle(r, DrawShape::Rectangle);
    ByteWriter wr;
    ObjectHead(wr, 3, L"Rectangle", r);
    ExpectRecord(rectangle, wr.bytes());

    CUIObjectEllipse ellipse(r, DrawShape::Ellipse);
    ByteWriter we;
    ObjectHead(we, 4, L"Ellipse", r);
    ExpectRecord(ellipse, we.bytes());

    CUIObjectTextEdit text(r, DrawShape::TextEdit);
    text.SetText(L"메모");
    ByteWriter wt;
    wt.i32(13).str(L"TextEdit").i32(1);
    CtrlsTest::ByteWriter coordinate;
    CtrlsTest::DefaultCoordinate(coordinate, r.X, r.Y, r.Width, r.Height);
    // The same coordinate with the text "메모" in place of "Text".
    Bytes c = coordinate.bytes();
    const Bytes oldText = ByteWriter().str(L"Text").bytes();
    const Bytes newText = ByteWriter().str(L"메모").bytes();
    auto at = std::search(c.begin(), c.end(), oldText.begin(), oldText.end());
    ASSERT_NE(at, c.end());
    at = c.erase(at, at + static_cast<long>(oldText.size()));
    c.insert(at, newText.begin(), newText.end());
    wt.raw(c);
    ExpectRecord(text, wt.bytes());
}

TEST(ObjectRecords, PointObjectsAppendFourWords)
{
    const RectF r(1.0f, 2.0f, 300.7f, 70000.0f);
    CUIObjectLine line(r, DrawShape::Line);
    line.m_nReserved = 0x12345;
    PointF a(1.0f, 2.0f), b(40.0f, 60.0f);
    line.AddPoint(a);
    line.AddPoint(b);   // the points are not written
    ByteWriter wl;
    ObjectHead(wl, 1, L"Line", RectF(1.0f, 2.0f, 39.0f, 58.0f))
        .u16(300).u16(70000 & 0xFFFF).u16(2).u16(0x2345);
    EXPECT_EQ(Hex(CtrlsTest::Store(line)), Hex(wl.bytes()));

    CUIObjectLine readLine;
    ASSERT_EQ(CtrlsTest::Load(readLine, wl.bytes()), -1);
    EXPECT_TRUE(readLine.m_points.empty());
    EXPECT_EQ(readLine.m_nPointLimit, 2u);
    EXPECT_EQ(readLine.m_nCreateWidth, 300);
    EXPECT_EQ(readLine.m_nCreateHeight, 70000 & 0xFFFF);

    // A polyline's limit 65536 is written as the word 0 and reads back as 0.
    const RectF pr(0.0f, 0.0f, 20.0f, 10.0f);
    CUIObjectPolyLine poly(pr, DrawShape::PolyLine);
    ByteWriter wp;
    ObjectHead(wp, 2, L"PolyLine", pr).u16(20).u16(10).u16(0).u16(0);
    EXPECT_EQ(Hex(CtrlsTest::Store(poly)), Hex(wp.bytes()));
    CUIObjectPolyLine readPoly;
    ASSERT_EQ(CtrlsTest::Load(readPoly, wp.bytes()), -1);
    EXPECT_EQ(readPoly.m_nPointLimit, 0u);
}

TEST(ObjectRecords, GroupGoldenWithChildren)
{
    CUIObjectList group(RectF(100.0f, 50.0f, 200.0f, 100.0f), DrawShape::List);
    group.MakeGroup(new CUIObjectRectangle(RectF(120.0f, 70.0f, 10.0f, 10.0f), DrawShape::Rectangle));
    group.MakeGroup(new CUIObjectLine(RectF(150.0f, 60.0f, 8.0f, 4.0f), DrawShape::Line));
    ByteWriter w;
    ObjectHead(w, 18, L"List", RectF(100.0f, 50.0f, 200.0f, 100.0f)).i32(2).u16(1);
    w.i32(3);
    ObjectHead(w, 3, L"Rectangle", RectF(20.0f, 20.0f, 10.0f, 10.0f));
    w.i32(1);
    ObjectHead(w, 1, L"Line", RectF(50.0f, 10.0f, 8.0f, 4.0f)).u16(8).u16(4).u16(2).u16(0);
    ExpectRecord(group, w.bytes());

    CUIObjectSymbol symbol(RectF(0.0f, 0.0f, 10.0f, 10.0f), DrawShape::Symbol);
    ByteWriter ws;
    ObjectHead(ws, 14, L"Symbol", RectF(0.0f, 0.0f, 10.0f, 10.0f)).i32(0).u16(1);
    ExpectRecord(symbol, ws.bytes());

    CUIObjectChartBase chart(RectF(0.0f, 0.0f, 10.0f, 10.0f), DrawShape::ChartLevel);
    chart.m_bGroup = 0x10001;   // only the low 16 bits are written
    ByteWriter wc;
    ObjectHead(wc, 24, L"ChartBase", RectF(0.0f, 0.0f, 10.0f, 10.0f)).i32(0).u16(1);
    EXPECT_EQ(Hex(CtrlsTest::Store(chart)), Hex(wc.bytes()));
    group.Release();
}

TEST(ObjectRecords, GroupReadsChildrenByTheFactory)
{
    CUIObjectList group(RectF(0.0f, 0.0f, 300.0f, 300.0f), DrawShape::List);
    group.MakeGroup(new CUIObjectRectangle(RectF(1.0f, 1.0f, 5.0f, 5.0f), DrawShape::Rectangle));
    group.MakeGroup(new CUIObjectEllipse(RectF(2.0f, 2.0f, 5.0f, 5.0f), DrawShape::Ellipse));
    auto* inner = new CUIObjectList(RectF(10.0f, 10.0f, 50.0f, 50.0f), DrawShape::List);
    inner->MakeGroup(new CUIObjectTextEdit(RectF(20.0f, 20.0f, 5.0f, 5.0f), DrawShape::TextEdit));
    group.MakeGroup(inner);
    const Bytes stored = CtrlsTest::Store(group);

    CUIObjectList back;
    ASSERT_EQ(CtrlsTest::Load(back, stored), -1);
    ASSERT_EQ(back.m_children.size(), 3u);
    EXPECT_NE(dynamic_cast<CUIObjectRectangle*>(back.m_children[0]), nullptr);
    EXPECT_NE(dynamic_cast<CUIObjectEllipse*>(back.m_children[1]), nullptr);
    auto* innerBack = dynamic_cast<CUIObjectList*>(back.m_children[2]);
    ASSERT_NE(innerBack, nullptr);
    ASSERT_EQ(innerBack->m_children.size(), 1u);
    EXPECT_NE(dynamic_cast<CUIObjectTextEdit*>(innerBack->m_children[0]), nullptr);
    EXPECT_EQ(innerBack->m_children[0]->GetPosition().X, 10.0f);
    EXPECT_EQ(Hex(CtrlsTest::Store(back)), Hex(stored));
    back.Release();
    group.Release();

    // A count below 1 reads no children.
    ByteWriter none;
    ObjectHead(none, 18, L"List", RectF(0.0f, 0.0f, 1.0f, 1.0f)).i32(-5).u16(0);
    CUIObjectList empty;
    size_t left = 99;
    ASSERT_EQ(CtrlsTest::Load(empty, none.bytes(), &left), -1);
    EXPECT_TRUE(empty.m_children.empty());
    EXPECT_FALSE(empty.m_bGroup);
    EXPECT_EQ(left, 0u);
}

TEST(ObjectRecords, GroupRecordsFromOutsideAreBounded)
{
    const RectF r(0.0f, 0.0f, 1.0f, 1.0f);
    Bytes child;
    {
        ByteWriter c;
        c.i32(3);
        ObjectHead(c, 3, L"Rectangle", r);
        child = c.bytes();
    }
    ASSERT_GE(child.size(), sizeof(int32_t) + kMinObjectRecordBytes);

    // A count far beyond what the bytes can hold: refused at once.
    {
        ByteWriter w;
        ObjectHead(w, 18, L"List", r).i32(0x7FFFFFFF).u16(1).raw(child);
        CUIObjectList g;
        EXPECT_EQ(CtrlsTest::Load(g, w.bytes()), CArchiveException::endOfFile);
        EXPECT_TRUE(g.m_children.empty());
    }
    // A child of a kind outside the table: refused; the children read before stay.
    {
        ByteWriter w;
        ObjectHead(w, 18, L"List", r).i32(2).u16(1).raw(child).i32(0xFF01).raw(child);
        CUIObjectList g;
        EXPECT_EQ(CtrlsTest::Load(g, w.bytes()), CArchiveException::badIndex);
        EXPECT_EQ(g.m_children.size(), 1u);
        g.Release();
    }
    // A child cut short: the children before it stay, the cut one is dropped.
    {
        ByteWriter w;
        ObjectHead(w, 18, L"List", r).i32(2).u16(1).raw(child).raw(Bytes(child.begin(), child.end() - 3));
        CUIObjectList g;
        EXPECT_EQ(CtrlsTest::Load(g, w.bytes()), CArchiveException::endOfFile);
        EXPECT_EQ(g.m_children.size(), 1u);
        g.Release();
    }
    // An object record of a kind outside the table.
    {
        ByteWriter w;
        ObjectHead(w, 99, L"List", r);
        CUIObject o;
        EXPECT_EQ(CtrlsTest::Load(o, w.bytes()), CArchiveException::badIndex);
    }
    // Groups nested deeper than the reader allows: refused, not a stack overflow.
    {
        const int depth = kMaxGroupNesting + 2;
        ByteWriter w;
        for (int i = 0; i < depth; ++i) {
            if (i > 0)
                w.i32(18);
            ObjectHead(w, 18, L"List", r).i32(1).u16(1);
        }
        w.raw(child);
        CUIObjectList g;
        EXPECT_EQ(CtrlsTest::Load(g, w.bytes()), CArchiveException::badSchema);
        g.Release();
    }
    // Nesting within the bound reads.
    {
        ByteWriter w;
        for (int i = 0; i < 8; ++i) {
            if (i > 0)
                w.i32(18);
            ObjectHead(w, 18, L"List", r).i32(1).u16(1);
        }
        w.raw(child);
        CUIObjectList g;
        EXPECT_EQ(CtrlsTest::Load(g, w.bytes()), -1);
        g.Release();
    }
}

TEST(ObjectRecords, ArchiveInTheWrongModeRaises)
{
    CUIObjectRectangle rectangle(RectF(0.0f, 0.0f, 5.0f, 5.0f), DrawShape::Rectangle);
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    int cause = -1;
    try {
        // Loading from an empty file: the end-of-file exception.
        rectangle.Serialize(ar);
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    ar.Abort();
}
