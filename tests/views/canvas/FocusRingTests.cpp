// The focus ring fills every pixel of the ring between its two rounded
// rectangles once, in its colour, and nothing else: on a maximised page, on a
// small one, with the limiter's offset rectangles and with a hole far inside.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "PageCanvasFrame.h"

using namespace UXK;
using namespace Gdiplus;

namespace {

struct RingCase {
    const char* name;
    CRect outer, inner;
};

} // namespace

TEST(FocusRing, FillsEachPixelOfTheRingOnceAndNothingElse)
{
    const RingCase cases[] = {
        {"maximised page", CRect(0, 0, 1914, 960), CRect(1, 2, 1912, 957)},
        {"small page", CRect(0, 0, 90, 70), CRect(1, 2, 88, 67)},
        {"limiter's rectangles", CRect(0, 2, 520, 600), CRect(1, 3, 518, 598)},
        {"hole far inside", CRect(0, 0, 400, 300), CRect(60, 50, 340, 250)},
    };
    const ARGB behind = 0xFF000000;
    for (const RingCase& c : cases) {
        const int w = c.outer.right + 2, h = c.outer.bottom + 2;
        std::vector<ARGB> pixels(static_cast<size_t>(w) * h, behind);
        Bitmap bitmap(w, h, w * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
        {
            Graphics g(&bitmap);
            DrawFocusRing(&g, c.outer, c.inner, true);
        }
        HRGN ring = ::CreateRoundRectRgn(c.outer.left, c.outer.top, c.outer.right, c.outer.bottom, 28, 28);
        HRGN hole = ::CreateRoundRectRgn(c.inner.left, c.inner.top, c.inner.right, c.inner.bottom, 28, 28);
        ::CombineRgn(ring, ring, hole, RGN_XOR);
        ARGB ringColour = 0;
        size_t wrong = 0, inRing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const ARGB p = pixels[static_cast<size_t>(y) * w + x];
                if (::PtInRegion(ring, x, y)) {
                    ++inRing;
                    if (ringColour == 0)
                        ringColour = p;
                    wrong += p != ringColour || p == behind ? 1 : 0;
                } else {
                    wrong += p != behind ? 1 : 0;
                }
            }
        ::DeleteObject(ring);
        ::DeleteObject(hole);
        EXPECT_GT(inRing, 100u) << c.name;
        EXPECT_EQ(wrong, 0u) << c.name;
        // The focus colour 0xD03737EF laid once over black: twice would be lighter.
        const int red = (ringColour >> 16) & 0xFF, blue = ringColour & 0xFF;
        EXPECT_NEAR(red, 0x37 * 0xD0 / 255, 1) << c.name;
        EXPECT_NEAR(blue, 0xEF * 0xD0 / 255, 1) << c.name;
    }
}
