// A grid path stroked figure by figure gives the pixels of one stroke of the
// whole path: the charts' grids (open lines in an opaque pen, closed lines in
// a translucent one), anti-aliased, at fractions of a pixel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "PathFigures.h"

using namespace UXK;
using namespace Gdiplus;

namespace {

const int kWidth = 400, kHeight = 240;

std::vector<ARGB> Stroked(const std::function<void(Graphics&)>& stroke)
{
    std::vector<ARGB> pixels(kWidth * kHeight, 0xFF000000);
    Bitmap bitmap(kWidth, kHeight, kWidth * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    Graphics g(&bitmap);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    stroke(g);
    return pixels;
}

struct GridCase {
    const char* name;
    ARGB colour;
    float width;
    bool closed;
};

} // namespace

TEST(PathFigures, GridStrokedFigureByFigureIsTheWholePathStroked)
{
    const GridCase cases[] = {
        {"open lines, opaque 1.2 px", 0xFF4B4B4B, 1.2f, false},
        {"closed lines, translucent 1.2 px", 0xDE323334, 1.2f, true},
        {"border, opaque 1 px", 0xFFEBEBEB, 1.0f, true},
    };
    for (const GridCase& c : cases) {
        GraphicsPath rows, columns;
        for (int i = 0; i < 9; ++i) {
            rows.StartFigure();
            rows.AddLine(PointF(20.3f, 12.0f + 24.6f * i), PointF(380.7f, 12.0f + 24.6f * i));
            if (c.closed)
                rows.CloseFigure();
        }
        for (int i = 0; i < 14; ++i) {
            columns.StartFigure();
            columns.AddLine(PointF(20.3f + 26.1f * i, 12.0f), PointF(20.3f + 26.1f * i, 208.8f));
            if (c.closed)
                columns.CloseFigure();
        }
        Pen pen(Color(c.colour), c.width);
        const std::vector<ARGB> whole = Stroked([&](Graphics& g) {
            g.DrawPath(&pen, &rows);
            g.DrawPath(&pen, &columns);
        });
        const std::vector<ARGB> figures = Stroked([&](Graphics& g) {
            StrokeFigures(g, pen, rows);
            StrokeFigures(g, pen, columns);
        });
        size_t differing = 0, inked = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            differing += whole[i] != figures[i] ? 1 : 0;
            inked += whole[i] != 0xFF000000 ? 1 : 0;
        }
        EXPECT_GT(inked, 5000u) << c.name;
        EXPECT_EQ(differing, 0u) << c.name;
    }
}
