// The parametric EQ chart of a 1040 x 600 canvas, its 17 bands with curves,
// labels, Q-factor bar, composite and knobs, painted as the canvas paints it:
// the base (grid, scales, the Q strip's box) and the bands not being edited
// kept in pictures, the front (the current band, composite, knobs) drawn on a
// copy, the result blitted. Beside the floor (one BitBlt of the chart's size
// from a kept picture): the whole chart drawn at every paint (as before the
// pictures were kept), a first paint (every layer, knob and glyph made afresh), a repaint after
// another band's value changed (the bands layer drawn), a repaint with both
// kept, and a drag step of the current band's knob as the mouse makes it
// (move, rebuild its response, repaint).
#include <winsock2.h>
#include <windows.h>

#include <cstdio>

#include "ChartBench.h"
#include "GlyphText.h"
#include "KeptPicture.h"
#include "UIObjectChartPEQ.h"

using namespace Gdiplus;
using namespace UXK;
using namespace chartbench;

int main()
{
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, nullptr) != Ok) {
        std::printf("GDI+ did not start\n");
        return 1;
    }
    {
        const RectF rect(0, 0, 1028, 530);
        CUIObjectChartPEQ* chart = new CUIObjectChartPEQ(rect, DrawShape::ChartPEQ, 17, nullptr);
        chart->Create(DrawShape::ChartPEQ, rect, PointF(0, 0), PointF(40, 80), 6, 5);
        for (int b = 0; b < 17; ++b) {
            float gain = static_cast<float>(b % 7) - 3.0f;
            chart->BandParam(b, gain, CUIObjectChartEq::ParamGain, TRUE);
        }
        // A press on band 9's knob and a first move: the drag has begun (the
        // band is the current one, its label follows its knob).
        PointF at = chart->GetHandlePoint(8);
        chart->OnLButtonDown(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
        at.X += 1;
        chart->OnMouseMove(nullptr, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.X, at.Y));

        Canvas canvas(1040, 600);
        Surface floorTarget(1040, 600);
        Canvas whole(1040, 600);
        if (!canvas.surface.Ok() || !canvas.screen.Ok() || !floorTarget.Ok() || !whole.surface.Ok()) {
            std::printf("no DIB section\n");
            return 1;
        }
        const ARGB black = 0xFF000000;
        auto paint = [&] {
            const std::vector<CanvasPicture::Layer> kept = {
                {chart->BaseKey(), [&](Graphics* g) { chart->DrawBase(g); }},
                {chart->BandsKey(), [&](Graphics* g) { chart->DrawBands(g); }}};
            canvas.Paint(black, kept, [&](Graphics* g) { chart->DrawFront(g); });
        };
        paint();

        std::vector<Figure> figures;
        figures.push_back({"floor: one BitBlt of 1028 x 530", FloorRound(canvas.surface, floorTarget, 1028, 530)});
        figures.push_back({"whole chart drawn at every paint", [&](long long) {
                               CKeptPicture::ForgetAll();
                               ForgetGlyphs();
                               whole.Paint(black, {}, [&](Graphics* g) { chart->Draw(g); });
                           }});
        figures.push_back({"first paint, every layer drawn", [&](long long) {
                               canvas.picture.Forget();
                               CKeptPicture::ForgetAll();
                               ForgetGlyphs();
                               paint();
                           }});
        figures.push_back({"repaint after band 3 changed", [&](long long round) {
                               float gain = round % 2 == 0 ? 2.5f : -1.5f;
                               chart->BandParam(2, gain, CUIObjectChartEq::ParamGain, TRUE);
                               paint();
                           }});
        figures.push_back({"repaint, layers kept", [&](long long) { paint(); }});
        figures.push_back({"drag step", [&](long long round) {
                               at.Y += (round / 20) % 2 == 0 ? -3.0f : 3.0f;
                               at.X += 1.0f - 2.0f * static_cast<float>((round / 40) % 2);
                               chart->OnMouseMove(nullptr, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
                               paint();
                           }});
        Measure(figures);
        Print("parametric EQ chart, 17 bands, 1028 x 530 on a 1040 x 600 canvas, 5 runs", figures);
        PrintGoal(figures[5], 0.5);
        PrintGoal(figures[2], 1.0);
        PrintGoal(figures[3], 1.0);
        chart->Abandon();
    }
    GdiplusShutdown(token);
    return 0;
}
