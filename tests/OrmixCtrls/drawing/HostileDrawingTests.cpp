// Records a damaged file or a hostile clipboard may hold: sizes, positions,
// pen widths, font sizes and point counts far outside what a canvas shows.
// Drawing any of them ends in bounded time and never crashes. The bound per
// record below is a guard against a hang, not a measure of speed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CtrlsTestSupport.h"
#include "UICanvas.h"
#include "UIDocument.h"
#include "UIObjectButtonRectRound.h"
#include "UIObjectEllipse.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectPolyLine.h"
#include "UIObjectRectangle.h"
#include "UIObjectSymbol.h"
#include "UIObjectTextEdit.h"
#include "UIToolBase.h"

using namespace UXK;
using namespace Gdiplus;
using CtrlsTest::Bytes;

namespace {

const ULONGLONG kGuardMs = 10000;   // far beyond what any record needs
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// A small surface like a canvas window's: 200 x 200 pixels.
class Surface {
public:
    Surface() : m_bitmap(200, 200, PixelFormat32bppARGB), m_graphics(&m_bitmap)
    {
        m_graphics.Clear(Color(255, 255, 255, 255));
    }
    Graphics* g() { return &m_graphics; }
    Bitmap& bitmap() { return m_bitmap; }
    bool IsWhite(int x, int y)
    {
        Color c;
        m_bitmap.GetPixel(x, y, &c);
        return c.GetR() > 245 && c.GetG() > 245 && c.GetB() > 245;
    }

private:
    Bitmap m_bitmap;
    Graphics m_graphics;
};

// Everything a canvas does with an object: draw it, its tracker, its drag
// image and its plain contents, and hit-test it. Returns the milliseconds
// it took.
ULONGLONG Exercise(CUIObject* object, Graphics* graphics)
{
    const ULONGLONG start = ::GetTickCount64();
    object->Draw(graphics);
    object->DrawTracker(graphics);
    object->DrawDragImage(graphics, PointF(3, 3));
    if (auto* rectangle = dynamic_cast<CUIObjectRectangle*>(object))
        rectangle->DrawContents(graphics);
    if (auto* ellipse = dynamic_cast<CUIObjectEllipse*>(object)) {
        PointF offset(3, 3);
        ellipse->DrawContents(graphics);
        ellipse->DrawDragImage(graphics, offset);
    }
    if (auto* text = dynamic_cast<CUIObjectTextEdit*>(object))
        text->DrawContents(graphics);
    PointF probe(50, 50);
    object->HitTest(probe, 0);
    object->HitTest(probe, 1);
    return ::GetTickCount64() - start;
}

struct Geometry {
    const char* what;
    RectF rect;
};

const Geometry kGeometries[] = {
    {"ordinary", RectF(20, 20, 100, 80)},
    {"huge, covering the surface", RectF(-5e8f, -5e8f, 1e9f, 1e9f)},
    {"huge, one corner visible", RectF(50, 50, 1e9f, 1e9f)},
    {"beyond float's reach", RectF(10, 10, 3e38f, 3e38f)},
    {"thin and endless across", RectF(-1e9f, 60, 2e9f, 1)},
    {"thin and endless down", RectF(60, -1e9f, 1, 2e9f)},
    {"tiny", RectF(40, 40, 1e-30f, 1e-30f)},
    {"negative size", RectF(150, 150, -1e9f, -1e9f)},
    {"far away", RectF(1e9f, 1e9f, 10, 10)},
    {"far away and huge", RectF(-3e38f, -3e38f, 1e30f, 1e30f)},
    {"not a number", RectF(kNaN, 10, 50, 50)},
    {"infinite", RectF(10, 10, kInf, 50)},
};

struct PenWidth {
    const char* what;
    float width;
};

const PenWidth kPens[] = {
    {"1", 1.0f}, {"0", 0.0f}, {"tiny", 1e-30f}, {"wide", 400.0f}, {"huge", 1e6f},
    {"beyond float's reach", 3e38f}, {"negative", -5.0f}, {"not a number", kNaN}, {"infinite", kInf},
};

// One object of each kind the reader makes, at the rectangle; lines and
// polylines through its corners.
std::vector<std::unique_ptr<CUIObject>> ObjectsAt(const RectF& r)
{
    std::vector<std::unique_ptr<CUIObject>> objects;
    RectF empty(0, 0, 0, 0);
    objects.emplace_back(new CUIObjectRectangle(r, DrawShape::Rectangle));
    objects.emplace_back(new CUIObjectEllipse(r, DrawShape::Ellipse));
    objects.emplace_back(new CUIObjectTextEdit(r, DrawShape::TextEdit));
    objects.emplace_back(new CUIObjectButtonRectRound(r, DrawShape::Button));
    PointF corners[4] = {PointF(r.X, r.Y), PointF(r.X + r.Width, r.Y + r.Height), PointF(r.X + r.Width, r.Y),
                         PointF(r.X, r.Y + r.Height)};
    auto* line = new CUIObjectLine(empty, DrawShape::Line);
    line->Init(DrawShape::Line, empty);
    line->AddPoint(corners[0]);
    line->AddPoint(corners[1]);
    objects.emplace_back(line);
    auto* loose = new CUIObjectLine(empty, DrawShape::Line);   // one point and a loose end
    loose->Init(DrawShape::Line, empty);
    loose->AddPoint(corners[0]);
    loose->m_ptFloating = PointF(r.Width, r.Height);
    objects.emplace_back(loose);
    auto* poly = new CUIObjectPolyLine(empty, DrawShape::PolyLine);
    poly->Init(DrawShape::PolyLine, empty);
    for (PointF& p : corners)
        poly->AddPoint(p);
    objects.emplace_back(poly);
    auto* group = new CUIObjectList(RectF(r.X, r.Y, 10, 10), DrawShape::List);
    group->MakeGroup(new CUIObjectRectangle(r, DrawShape::Rectangle));
    group->MakeGroup(new CUIObjectEllipse(r, DrawShape::Ellipse));
    objects.emplace_back(group);
    return objects;
}

void Free(std::unique_ptr<CUIObject>& object)
{
    if (auto* group = dynamic_cast<CUIObjectList*>(object.get()))
        group->Release();   // the members; the shell goes with the pointer
}

} // namespace

TEST(HostileDrawing, EveryKindAtEverySizeAndPenWidthEndsInBoundedTime)
{
    Surface surface;
    for (const Geometry& geometry : kGeometries) {
        for (const PenWidth& pen : kPens) {
            for (int fill : {1, 3}) {
                auto objects = ObjectsAt(geometry.rect);
                for (auto& object : objects) {
                    object->SetLineWidth(pen.width);
                    object->SetFillShapeMode(fill);
                    object->SetText(CString(L"Label"));
                    object->SetTextFontSize(geometry.rect.Width);
                    const ULONGLONG ms = Exercise(object.get(), surface.g());
                    EXPECT_LT(ms, kGuardMs) << geometry.what << ", pen " << pen.what << ", fill " << fill
                                            << ", kind " << static_cast<int>(object->m_nKind);
                    Free(object);
                }
            }
        }
    }
    CtrlsTest::SaveScreenshot(surface.bitmap(), L"OrmixCtrls_hostile_table");
}

TEST(HostileDrawing, LabelsOfEveryFontSizeAndUnitEndInBoundedTime)
{
    Surface surface;
    const float sizes[] = {12.0f, 0.0f, -12.0f, 1e-30f, 5000.0f, 1e6f, 3e38f, kNaN, kInf};
    for (int unit = 0; unit <= 7; ++unit) {
        for (float size : sizes) {
            CUIObjectRectangle label(RectF(10, 10, 180, 180), DrawShape::Rectangle);
            label.SetText(CString(L"Label 글자"));
            label.SetTextFontSize(size);
            label.SetTextUnit(unit);
            const ULONGLONG ms = Exercise(&label, surface.g());
            EXPECT_LT(ms, kGuardMs) << "unit " << unit << ", size " << size;
        }
    }
}

TEST(HostileDrawing, PointCountsBeyondAnyCanvasEndInBoundedTime)
{
    Surface surface;
    RectF empty(0, 0, 0, 0);
    CUIObjectPolyLine poly(empty, DrawShape::PolyLine);
    poly.Init(DrawShape::PolyLine, empty);
    // Zigzags across the surface and far beyond it, more points than the
    // polyline's limit.
    for (int i = 0; i < 200000; ++i) {
        PointF p(i % 2 ? -1e7f : 1e7f, static_cast<float>(i % 200));
        poly.m_points.push_back(p);
    }
    PointF last(100, 100);
    poly.AddPoint(last);
    poly.SetLineWidth(3.0f);
    EXPECT_LT(Exercise(&poly, surface.g()), kGuardMs);
    EXPECT_FALSE(surface.IsWhite(100, 51));   // the visible part is drawn
    CtrlsTest::SaveScreenshot(surface.bitmap(), L"OrmixCtrls_hostile_points");
}

TEST(HostileDrawing, ClampedShapesLookAsTheyWouldUnclamped)
{
    // A rectangle far larger than the surface, with two edges inside it:
    // those edges are drawn where they are, the rest of the outline lies
    // outside; a line from far away crosses the surface where it would.
    Surface surface;
    CUIObjectRectangle big(RectF(50, 60, 1e9f, 1e9f), DrawShape::Rectangle);
    big.SetLineColor(0xFF0000FF);
    big.SetLineWidth(4.0f);
    big.m_coordinate.m_fill.m_bEnabled = FALSE;
    big.m_coordinate.m_text.m_bEnabled = FALSE;
    big.Draw(surface.g());
    EXPECT_FALSE(surface.IsWhite(50, 150));    // left edge
    EXPECT_FALSE(surface.IsWhite(150, 60));    // top edge
    EXPECT_TRUE(surface.IsWhite(150, 150));    // inside, no fill

    RectF empty(0, 0, 0, 0);
    CUIObjectLine line(empty, DrawShape::Line);
    line.Init(DrawShape::Line, empty);
    PointF from(-1e9f, 180), to(1e9f, 180);
    line.AddPoint(from);
    line.AddPoint(to);
    line.SetLineWidth(1.0f);
    line.Draw(surface.g());
    EXPECT_FALSE(surface.IsWhite(10, 180));
    EXPECT_FALSE(surface.IsWhite(190, 180));
    CtrlsTest::SaveScreenshot(surface.bitmap(), L"OrmixCtrls_hostile_clamped");
}

namespace {

// Special values the fuzz loop writes over a record's words.
const float kSpecials[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e9f, -1e9f, 1e30f, -1e30f, 3.4e38f, 1e-30f, 65536.0f,
                           16385.0f, kNaN, kInf, -kInf};

// The record bytes of one valid object of each kind the reader restores,
// with their styles filled in.
std::vector<Bytes> SeedRecords()
{
    std::vector<Bytes> records;
    const RectF r(10, 20, 120, 90);
    RectF empty(0, 0, 0, 0);
    CUIObjectRectangle rectangle(r, DrawShape::Rectangle);
    rectangle.SetText(CString(L"Rectangle1"));
    rectangle.SetFillShapeMode(3);
    records.push_back(CtrlsTest::Store(rectangle));
    CUIObjectEllipse ellipse(r, DrawShape::Ellipse);
    ellipse.SetText(CString(L"Ellipse1"));
    records.push_back(CtrlsTest::Store(ellipse));
    CUIObjectTextEdit text(r, DrawShape::TextEdit);
    records.push_back(CtrlsTest::Store(text));
    CUIObjectLine line(r, DrawShape::Line);
    records.push_back(CtrlsTest::Store(line));
    CUIObjectPolyLine poly(r, DrawShape::PolyLine);
    records.push_back(CtrlsTest::Store(poly));
    CUIObjectSymbol symbol(r, DrawShape::Symbol);
    records.push_back(CtrlsTest::Store(symbol));
    CUIObjectList group(r, DrawShape::List);
    group.MakeGroup(new CUIObjectRectangle(RectF(30, 30, 40, 40), DrawShape::Rectangle));
    group.MakeGroup(new CUIObjectEllipse(RectF(50, 50, 40, 40), DrawShape::Ellipse));
    records.push_back(CtrlsTest::Store(group));
    group.Release();
    return records;
}

unsigned long EnvNumber(const char* name, unsigned long fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 0) : fallback;
}

// Input `index` of the loop seeded with `seed`: one or two records, a few of
// their words overwritten with special values or their bytes changed.
Bytes FuzzInput(const std::vector<Bytes>& seeds, unsigned long seed, unsigned long index)
{
    std::seed_seq sequence{seed, index};
    std::mt19937 random(sequence);
    Bytes input;
    const int count = 1 + static_cast<int>(random() % 2);
    for (int i = 0; i < count; ++i) {
        const Bytes& record = seeds[random() % seeds.size()];
        input.insert(input.end(), record.begin(), record.end());
    }
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < changes; ++i) {
        const size_t at = random() % input.size();
        switch (random() % 4) {
        case 0:
        case 1: {
            // Most words of a record are floats of the geometry and styles.
            const size_t word = at & ~static_cast<size_t>(3);
            const float value = kSpecials[random() % (sizeof(kSpecials) / sizeof(kSpecials[0]))];
            if (word + 4 <= input.size())
                std::memcpy(&input[word], &value, 4);
            break;
        }
        case 2:
            input[at] = static_cast<uint8_t>(random());
            break;
        default:
            input.resize(at + (input.size() - at) / 2);   // cut
            if (input.empty())
                input.push_back(0);
            break;
        }
    }
    return input;
}

} // namespace

TEST(HostileDrawing, SeededFuzzedRecordsReadAndDrawInBoundedTime)
{
    // ORMIX_FUZZ_SEED and ORMIX_FUZZ_INDEX replay one input of a failure.
    const unsigned long seed = EnvNumber("ORMIX_FUZZ_SEED", 0x12A0C7);
    const unsigned long only = EnvNumber("ORMIX_FUZZ_INDEX", ~0ul);
    const unsigned long count = EnvNumber("ORMIX_FUZZ_COUNT", 3000);
    const std::vector<Bytes> seeds = SeedRecords();

    CUIDocument* document = new CUIDocument;
    CUICanvas canvas(document);
    document->AppendCanvas(&canvas);
    Surface surface;
    int read = 0;
    for (unsigned long index = 0; index < count; ++index) {
        if (only != ~0ul && index != only)
            continue;
        const Bytes input = FuzzInput(seeds, seed, index);
        const ULONGLONG start = ::GetTickCount64();
        CUIObjectQueue objects;
        try {
            document->ReadRecords(input.data(), input.size(), objects);
        } catch (CException* e) {
            e->Delete();
        }
        for (CUIObject* object : objects) {
            document->AppendObject(object, &canvas);
            document->AdoptReadTree(object);
            Exercise(object, surface.g());
            ++read;
        }
        document->DrawCanvas(surface.g(), &canvas);
        document->ClearCanvasObject(&canvas);
        document->AppendCanvas(&canvas);
        EXPECT_LT(::GetTickCount64() - start, kGuardMs) << "seed " << seed << " index " << index;
    }
    EXPECT_GT(read, 0);   // the loop reached the drawing, not only the reader's refusals
    document->Release();
}
