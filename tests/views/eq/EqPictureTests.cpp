// The EQ charts painted through kept pictures of their base (grid, scales)
// and of the bands not being edited: after every edit the layered paint gives
// the same pixels as one drawing of the whole chart, and a kept layer is
// drawn again exactly when something it shows changed (a label's value, a
// band's curve, the selection, the size, the bands, a style) - a kept
// picture that missed one would show a stale number.
#include <cstring>
#include <functional>
#include <vector>

#include "CanvasPicture.h"
#include "EqChartRig.h"
#include "LayeredPictureCheck.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonQfact.h"
#include "UIObjectButtonState.h"

using namespace UXK;
using namespace eqtest;
using Gdiplus::ARGB;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

const int kWidth = 1040, kHeight = 600;

std::vector<ARGB> DrawnWhole(CUIObjectChartEq& chart)
{
    return canvastest::DrawnWhole([&](Gdiplus::Graphics* g) { chart.Draw(g); }, kWidth, kHeight);
}

std::vector<ARGB> DrawnInLayers(CanvasPicture& picture, CUIObjectChartEq& chart)
{
    const std::vector<CanvasPicture::Layer> kept = {
        {chart.BaseKey(), [&](Gdiplus::Graphics* g) { chart.DrawBase(g); }},
        {chart.BandsKey(), [&](Gdiplus::Graphics* g) { chart.DrawBands(g); }}};
    return canvastest::DrawnInLayers(picture, kept, [&](Gdiplus::Graphics* g) { chart.DrawFront(g); }, kWidth,
                                     kHeight);
}

// Which kept layers a paint draws again: none, the bands layer, or the base
// (grid, scales, the Q-factor strip's box) and the bands layer over it.
enum Redraw { None, Bands, All };

struct Step {
    const char* what;
    std::function<void(CUIObjectChartEq&)> change;
    Redraw parametric;
    Redraw graphic;   // the graphic chart draws no Q-factor strip
};

void SetBand(CUIObjectChartEq& chart, int band, int which, float value)
{
    chart.BandParam(band, value, which, TRUE);
}

// The mouse as the canvas hands it to the chart: a press on a knob, moves
// with the button held (the first one starts the drag), the release.
struct Mouse {
    PointF at;
    void Press(CUIObjectChartEq& chart, int band)
    {
        at = chart.GetHandlePoint(band);
        chart.OnLButtonDown(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, At(at.X, at.Y));
        Move(chart, 1, 0);
    }
    void Move(CUIObjectChartEq& chart, float dx, float dy)
    {
        at = PointF(at.X + dx, at.Y + dy);
        chart.OnMouseMove(nullptr, WM_MOUSEMOVE, MK_LBUTTON, At(at.X, at.Y));
    }
    void Release(CUIObjectChartEq& chart) { chart.OnLButtonUp(nullptr, WM_LBUTTONUP, 0, At(at.X, at.Y)); }
};
Mouse g_mouse;

// Each step starts where the one before left the chart.
const Step kSteps[] = {
    {"first paint", [](CUIObjectChartEq&) {}, All, All},
    {"a paint with nothing changed", [](CUIObjectChartEq&) {}, None, None},
    {"a press on band 9's knob selects it", [](CUIObjectChartEq& c) { g_mouse.Press(c, 8); }, Bands, Bands},
    {"drag it up and left over its neighbour's label", [](CUIObjectChartEq& c) { g_mouse.Move(c, -60, -23); },
     None, None},
    {"drag it on, down past the zero line", [](CUIObjectChartEq& c) { g_mouse.Move(c, -4, 60); }, None, None},
    {"the device changes the dragged band's Q",
     [](CUIObjectChartEq& c) { SetBand(c, 8, CUIObjectChartEq::ParamQ, 3.5f); }, None, None},
    // The row makes room for the dropped label; the graphic knob moved up and down only.
    {"drop it", [](CUIObjectChartEq& c) { g_mouse.Release(c); }, Bands, None},
    {"the device changes band 3's gain",
     [](CUIObjectChartEq& c) { SetBand(c, 2, CUIObjectChartEq::ParamGain, 4.5f); }, Bands, Bands},
    {"band 5's frequency", [](CUIObjectChartEq& c) { SetBand(c, 4, CUIObjectChartEq::ParamFrequency, 180.0f); },
     Bands, Bands},
    {"band 12's Q", [](CUIObjectChartEq& c) { SetBand(c, 11, CUIObjectChartEq::ParamQ, 9.0f); }, Bands, Bands},
    {"only band 14's label value",
     [](CUIObjectChartEq& c) {
         float f = 0, g = 0, q = 0;
         c.Bands()[13].Label->ExchangeValues(f, g, q, FALSE);
         g += 0.1f;
         c.Bands()[13].Label->ExchangeValues(f, g, q, TRUE);
     },
     Bands, Bands},
    {"band 7's bypass toggled", [](CUIObjectChartEq& c) { c.SetBandBypass(6, c.IsBandBypassed(6) ? 0 : 1); }, Bands,
     Bands},
    {"band 11's label colour", [](CUIObjectChartEq& c) { c.Bands()[10].Label->SetFillColor(0x80FF8000); }, Bands,
     Bands},
    {"band 2's knob shown pressed without being current",
     [](CUIObjectChartEq& c) { c.Bands()[1].Knob->SetButtonState(1); }, Bands, Bands},
    {"the selected band's gain", [](CUIObjectChartEq& c) { SetBand(c, 8, CUIObjectChartEq::ParamGain, -6.0f); },
     None, None},
    {"the Q strip moved", [](CUIObjectChartEq& c) {
         RectF r = c.Bands()[8].QBar->GetPosition();
         r.Y -= 3;
         c.Bands()[8].QBar->SetPosition(r);
     },
     All, None},
    {"a smaller chart",
     [](CUIObjectChartEq& c) {
         const RectF rect(0, 0, 900, 470);
         c.Create(DrawShape::ChartPEQ, rect, PointF(0, 0), PointF(40, 80), 6, 5);
     },
     All, All},
    {"a press on band 15's knob", [](CUIObjectChartEq& c) { g_mouse.Press(c, 14); }, Bands, Bands},
    {"drag it far left and up", [](CUIObjectChartEq& c) { g_mouse.Move(c, -200, -40); }, None, None},
    {"drag it again", [](CUIObjectChartEq& c) { g_mouse.Move(c, -15, 5); }, None, None},
    {"drop it", [](CUIObjectChartEq& c) { g_mouse.Release(c); }, Bands, None},
    {"no bands left", [](CUIObjectChartEq& c) { c.ClearBands(); }, All, Bands},
};

class EqPictureTest : public ::testing::TestWithParam<bool> {};

TEST_P(EqPictureTest, LayeredPaintEqualsOneDrawingAndRedrawsALayerOnlyWhenItChanged)
{
    const bool graphic = GetParam();
    auto chart = graphic ? MakeChart<CUIObjectChartGeq>(15) : MakeChart<CUIObjectChartPEQ>(17);
    for (int b = 0; b < 15; ++b)
        SetBand(*chart, b, CUIObjectChartEq::ParamGain, static_cast<float>(b % 7) - 3.0f);
    CanvasPicture picture;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        step.change(*chart);
        const unsigned base = picture.Rebuilds(0), bands = picture.Rebuilds(1);
        const std::vector<ARGB> layered = DrawnInLayers(picture, *chart);
        const Redraw expected = graphic ? step.graphic : step.parametric;
        EXPECT_EQ(picture.Rebuilds(0) - base, expected == All ? 1u : 0u) << "base";
        EXPECT_EQ(picture.Rebuilds(1) - bands, expected != None ? 1u : 0u) << "bands";
        EXPECT_EQ(canvastest::FirstDifference(DrawnWhole(*chart), layered, kWidth), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ParametricAndGraphic, EqPictureTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Graphic" : "Parametric");
                         });

} // namespace
