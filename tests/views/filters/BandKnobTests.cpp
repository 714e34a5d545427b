// The band knob and the value label: names, moves, hit tests, the label's
// texts, and both drawn in their states in a real window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PaintWindow.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonState.h"

using namespace Gdiplus;
using namespace UXK;
using viewstest::PaintWindow;

namespace {

// A band object as the charts make it: constructed small, then Init on its rectangle.
template <typename Object>
std::unique_ptr<Object> MakeBandObject(int index, RectF rect, DrawShape shape, ARGB fill)
{
    PointF pos(rect.X, rect.Y);
    SizeF size(10.0f, 10.0f);
    std::unique_ptr<Object> object(new Object(index, pos, size, shape));
    object->Init(shape, rect);
    object->SetFillColor(fill);
    object->SetTextFontName(viewstest::kTestFont);
    return object;
}

std::unique_ptr<CUIObjectButtonBand> MakeKnob(int index, RectF rect, ARGB fill = 0x9B4F5E80)
{
    return MakeBandObject<CUIObjectButtonBand>(index, rect, DrawShape::ButtonBand, fill);
}

std::unique_ptr<CUIObjectButtonState> MakeLabel(int index, RectF rect, ARGB fill = 0x7D2E5A96)
{
    return MakeBandObject<CUIObjectButtonState>(index, rect, DrawShape::StatePeq, fill);
}

std::string Narrow(const CString& text)
{
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text[i]);
    return out;
}

TEST(BandKnob, IsNamedAndNumberedAfterItsBand)
{
    PointF pos(5.0f, 6.0f);
    SizeF size(10.0f, 10.0f);
    CUIObjectButtonBand knob(2, pos, size, DrawShape::ButtonBand);
    EXPECT_EQ(Narrow(knob.GetShapeName()), "ButtonBand3");
    EXPECT_EQ(Narrow(knob.GetText()), "3");
    EXPECT_EQ(knob.m_nIndex, 2);
    EXPECT_EQ(knob.m_ptPosition.X, 5.0f);
    EXPECT_EQ(knob.m_szSize.Width, 10.0f);
    RectF rect(40.0f, 50.0f, 30.0f, 30.0f);
    knob.Init(DrawShape::ButtonBand, rect);
    EXPECT_EQ(knob.GetTextFontSize(), 16.0f);
    EXPECT_EQ(knob.GetPosition().X, 40.0f);
    EXPECT_EQ(knob.GetPosition().Width, 30.0f);

    CUIObjectButtonState label(0, pos, size, DrawShape::StatePeq);
    EXPECT_EQ(Narrow(label.GetShapeName()), "ButtonBand1");
    float f = 0, g = 0, q = 0;
    label.ExchangeValues(f, g, q, FALSE);
    EXPECT_EQ(f, 100.0f);
    EXPECT_EQ(g, 6.0f);
    EXPECT_EQ(q, 1.4f);
    EXPECT_EQ(label.GetBypass(), -1);
    f = 250.0f, g = -3.0f, q = 0.7f;
    label.ExchangeValues(f, g, q, TRUE);
    float f2 = 0, g2 = 0, q2 = 0;
    label.ExchangeValues(f2, g2, q2, FALSE);
    EXPECT_EQ(f2, 250.0f);
    EXPECT_EQ(g2, -3.0f);
    EXPECT_EQ(q2, 0.7f);
}

// A chart moving band n passes n to every child: only that band's knob and label follow.
TEST(BandKnob, OnlyItsOwnBandMovesItAndTheLabelOnlySideways)
{
    struct Case {
        int handle;
        float knobX, knobY, labelX, labelY;
    } cases[] = {
        {1, 110.0f, 95.0f, 110.0f, 200.0f},
        {0, 100.0f, 100.0f, 100.0f, 200.0f},
        {2, 100.0f, 100.0f, 100.0f, 200.0f},
        {-1, 100.0f, 100.0f, 100.0f, 200.0f},
    };
    for (const Case& c : cases) {
        auto knob = MakeKnob(1, RectF(100.0f, 100.0f, 30.0f, 30.0f));
        auto label = MakeLabel(1, RectF(100.0f, 200.0f, 60.0f, 60.0f));
        const PointF delta(10.0f, -5.0f);
        knob->MoveTo(c.handle, delta);
        label->MoveTo(c.handle, delta);
        EXPECT_EQ(knob->GetPosition().X, c.knobX) << c.handle;
        EXPECT_EQ(knob->GetPosition().Y, c.knobY) << c.handle;
        EXPECT_EQ(label->GetPosition().X, c.labelX) << c.handle;
        EXPECT_EQ(label->GetPosition().Y, c.labelY) << c.handle;
    }
}

TEST(BandKnob, HitTestsTheDiscAndTheLabelItsRoundedBox)
{
    auto knob = MakeKnob(0, RectF(100.0f, 100.0f, 30.0f, 30.0f));
    auto label = MakeLabel(0, RectF(100.0f, 100.0f, 30.0f, 30.0f));
    struct Case {
        float x, y;
        BOOL knob, label;
    } cases[] = {
        {115, 115, TRUE, TRUE},    // centre
        {96, 96, FALSE, FALSE},    // outside the corner
        {101, 101, FALSE, TRUE},   // inside the box, outside the disc
        {115, 99, TRUE, TRUE},     // just above the top edge: the probe is widened
        {115, 140, FALSE, FALSE},  // well below
    };
    for (const Case& c : cases) {
        RectF probe(c.x, c.y, 0.0f, 0.0f);
        EXPECT_EQ(knob->HitTest(probe), c.knob) << c.x << "," << c.y;
        RectF probe2(c.x, c.y, 0.0f, 0.0f);
        EXPECT_EQ(label->HitTest(probe2), c.label) << c.x << "," << c.y;
    }
    // The widened probe stays in the caller's variable: line width 2 widens by 2.
    knob->SetLineWidth(2.0f);
    RectF probe(115.0f, 115.0f, 0.0f, 0.0f);
    knob->HitTest(probe);
    EXPECT_EQ(probe.X, 113.0f);
    EXPECT_EQ(probe.Width, 4.0f);
    // A point on the body answers the base's body handle.
    PointF centre(115.0f, 115.0f);
    EXPECT_EQ(knob->HitTest(centre, 0), 8);
}

struct TextCase {
    float f, g, q;
    int bypass;
    BOOL down;
    const char* value;
    const char* state;
};

class LabelTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(LabelTextTest, ShowsTheBandsValues)
{
    const TextCase c = GetParam();
    auto label = MakeLabel(0, RectF(0, 0, 60, 60));
    float f = c.f, g = c.g, q = c.q;
    label->ExchangeValues(f, g, q, TRUE);
    label->SetBypass(c.bypass);
    EXPECT_EQ(Narrow(label->FormatValueText(c.down)), c.value);
    EXPECT_EQ(Narrow(label->FormatStateText()), c.state);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelTextTest,
    ::testing::Values(TextCase{99.5f, 3.0f, 1.44f, 0, FALSE, "  100\n3.0\n1.4", ""},
                      TextCase{1000.0f, 3.0f, 2.46f, -1, TRUE, " 1000\n 3.0\n 2.5", ""},
                      TextCase{1000.0f, -3.04f, 0.5f, 1, FALSE, " 1000\n-3.0\n0.5", "Bypass"},
                      TextCase{1000.0f, -3.04f, 0.5f, 1, TRUE, " 1000\n-3.0\n 0.5", "Bypass"},
                      TextCase{50.0f, 0.0f, 0.0f, 1, FALSE, "   50\n\n", ""},
                      TextCase{50.0f, 0.0f, 0.0f, 1, TRUE, "   50\n\n", ""},
                      TextCase{10000.0f, 3.0f, 0.0f, -1, FALSE, "10000\n\n3.0\n", ""},
                      TextCase{10000.0f, 3.0f, 0.0f, -1, TRUE, "10000\n\n3.0\n", ""},
                      TextCase{20000.0f, -5.0f, 0.0f, -1, FALSE, "20000\n\n", ""}));

// Cells of 80 x 80; each object drawn in the middle of its cell.
RectF Cell(int column, int row, float size = 30.0f)
{
    const float x = column * 80.0f + (80.0f - size) / 2.0f;
    const float y = row * 80.0f + (80.0f - size) / 2.0f;
    return RectF(x, y, size, size);
}

TEST(BandKnobDrawing, EachStateDrawsItsOwnKnob)
{
    // States 0 to 5 of a numbered knob, on a dark page so the white ring of state 1 shows.
    std::unique_ptr<CUIObjectButtonBand> knobs[6];
    for (int s = 0; s < 6; ++s) {
        knobs[s] = MakeKnob(s, Cell(s, 0));
        knobs[s]->SetButtonState(static_cast<UINT>(s));
        knobs[s]->SetLineColor(0xFF000000);
        knobs[s]->m_coordinate.m_fill.m_crGradientColor = 0xFFFFFF00;
        knobs[s]->SetTextColor(0xFFFFFFFF);
    }
    PaintWindow window(480, 80, [&](Graphics& g) {
        g.Clear(Color(0xFF303030));
        for (auto& knob : knobs)
            knob->Draw(&g);
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_band_knob_states"));
    auto at = [&](const RectF& r, float dx, float dy) {
        return viewstest::PixelAt(*shot, static_cast<int>(r.X + dx), static_cast<int>(r.Y + dy));
    };

    // States 0 and 1 fill with the colour made opaque; 1 adds a white ring outside the knob.
    for (int s : {0, 1}) {
        const Color c = at(Cell(s, 0), 4, 15);
        EXPECT_TRUE(viewstest::Near(c, 0x4F, 0x5E, 0x80)) << s << " " << c.GetValue();
    }
    EXPECT_TRUE(viewstest::Near(at(Cell(0, 0), -3, 15), 0x30, 0x30, 0x30));
    EXPECT_TRUE(viewstest::IsWhite(at(Cell(1, 0), -3, 15)));
    // States 2 to 4: a gradient from the fill colour (alpha kept) to the gradient colour.
    for (int s : {2, 3, 4}) {
        const Color edge = at(Cell(s, 0), 2, 15);
        EXPECT_GT(edge.GetR(), 200) << s;
        EXPECT_GT(edge.GetG(), 200) << s;
        EXPECT_LT(edge.GetB(), 120) << s;
    }
    // State 5 draws nothing.
    EXPECT_TRUE(viewstest::Near(at(Cell(5, 0), 15, 15), 0x30, 0x30, 0x30));
    EXPECT_TRUE(viewstest::Near(at(Cell(5, 0), 4, 15), 0x30, 0x30, 0x30));
    // The number is drawn on a knob wide enough for it.
    int light = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 10; x < 20; ++x)
            if (at(Cell(0, 0), static_cast<float>(x), static_cast<float>(y)).GetR() > 200)
                ++light;
    EXPECT_GT(light, 5);
}

TEST(BandKnobDrawing, AKnobNarrowerThanItsTextLeavesTheTextOut)
{
    auto wide = MakeKnob(0, RectF(20, 20, 16, 16));
    wide->SetText(L"12345678");
    wide->SetTextColor(0xFFFFFFFF);
    auto bare = MakeKnob(0, RectF(20, 20, 16, 16));
    bare->SetText(L"1");
    bare->SetTextColor(0x00FFFFFF);   // a fully transparent number
    PaintWindow window(60, 60, [&](Graphics& g) { wide->Draw(&g); });
    auto withWide = window.Capture();
    window.SetPainter([&](Graphics& g) { bare->Draw(&g); });
    auto withBare = window.Capture();
    EXPECT_EQ(viewstest::DifferentPixels(*withWide, *withBare), 0);
}

TEST(ValueLabelDrawing, DrawsInStatesZeroAndOneOnly)
{
    std::unique_ptr<CUIObjectButtonState> labels[6];
    for (int s = 0; s < 6; ++s) {
        labels[s] = MakeLabel(s, RectF(s * 90.0f + 10.0f, 10.0f, 70.0f, 90.0f), 0xFF2E5A96);
        labels[s]->SetButtonState(static_cast<UINT>(s));
        float f = 1000.0f, g = -3.5f, q = 2.46f;
        labels[s]->ExchangeValues(f, g, q, TRUE);
        labels[s]->SetBypass(s == 1 ? 1 : 0);
    }
    PaintWindow window(540, 110, [&](Graphics& g) {
        for (auto& label : labels)
            label->Draw(&g);
    });
    auto shot = window.Capture();
    EXPECT_TRUE(window.Screenshot(L"views_value_label_states"));
    for (int s = 0; s < 6; ++s) {
        const int x = s * 90 + 10;
        const Color upper = viewstest::PixelAt(*shot, x + 3, 14);
        const Color lower = viewstest::PixelAt(*shot, x + 3, 10 + 70);
        if (s <= 1) {
            EXPECT_TRUE(viewstest::Near(upper, 0x2E, 0x5A, 0x96)) << s;
            EXPECT_TRUE(viewstest::Near(lower, 0x2E, 0x5A, 0x96)) << s;
        } else {
            EXPECT_TRUE(viewstest::IsWhite(upper)) << s;
            EXPECT_TRUE(viewstest::IsWhite(lower)) << s;
        }
    }
    // The gap between the boxes stays unfilled.
    EXPECT_FALSE(viewstest::Near(viewstest::PixelAt(*shot, 13, 10 + 65), 0x2E, 0x5A, 0x96));
    // The painters leave their text style in the record.
    EXPECT_EQ(labels[0]->GetTextFontSize(), 12.0f);
    EXPECT_EQ(labels[1]->GetTextFontSize(), 14.0f);
    EXPECT_EQ(labels[1]->GetTextColor(), 0xFFFFFFFFu);
}

} // namespace
