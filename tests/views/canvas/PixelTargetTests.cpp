// A picture laid on the program's own pixels by hand shows what GDI+'s
// DrawImage shows (unscaled, nearest neighbour, over what is there) on every
// kind of background and at the target's edges; where the graphics would
// place or clip it otherwise than by whole pixels, it is left to GDI+.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "CanvasTestSupport.h"
#include "PixelTarget.h"

using namespace UXK;
using canvastest::LargestChannelDifference;
using namespace Gdiplus;

namespace {

const int kW = 40, kH = 30;

// A picture with every alpha from 0 to 255 and colours premultiplied by it.
std::vector<ARGB> Picture(int w, int h)
{
    std::vector<ARGB> p(static_cast<size_t>(w) * static_cast<size_t>(h));
    unsigned seed = 7;
    for (size_t i = 0; i < p.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned a = i < 256 ? static_cast<unsigned>(i) : (seed >> 16) & 0xFF;
        auto c = [&](unsigned shift) { return (((seed >> shift) & 0xFF) * a + 127) / 255; };
        p[i] = (a << 24) | (c(3) << 16) | (c(9) << 8) | c(13);
    }
    return p;
}

} // namespace

TEST(PixelTarget, LaidOnByHandAsDrawImageLaysIt)
{
    struct Case {
        const char* what;
        ARGB behind;
        int x, y;
    };
    const Case cases[] = {
        {"opaque background", 0xFF203040, 5, 4},
        {"translucent background", 0x80402010, 5, 4},
        {"transparent background", 0x00000000, 5, 4},
        {"over the left and top edges", 0xFF102030, -7, -5},
        {"over the right and bottom edges", 0xFF102030, kW - 12, kH - 9},
    };
    const int pw = 24, ph = 18;
    std::vector<ARGB> picture = Picture(pw, ph);
    Bitmap source(pw, ph, pw * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(picture.data()));
    for (const Case& c : cases) {
        std::vector<ARGB> byGdiplus(kW * kH, c.behind), byHand(kW * kH, c.behind);
        {
            Bitmap target(kW, kH, kW * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(byGdiplus.data()));
            Graphics g(&target);
            g.SetInterpolationMode(InterpolationModeNearestNeighbor);
            g.SetPixelOffsetMode(PixelOffsetModeNone);
            g.DrawImage(&source, Rect(c.x, c.y, pw, ph), 0, 0, pw, ph, UnitPixel);
        }
        {
            Bitmap target(kW, kH, kW * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(byHand.data()));
            Graphics g(&target);
            const CScopedPixelTarget known(g, byHand.data(), kW, kH);
            EXPECT_TRUE(LayOnByHand(g, picture.data(), pw, ph, c.x, c.y)) << c.what;
        }
        EXPECT_EQ(LargestChannelDifference(byGdiplus, byHand), 0) << c.what;
    }
}

TEST(PixelTarget, LeftToGdiplusWhereNotPlacedByWholePixels)
{
    std::vector<ARGB> picture(8 * 8, 0xFF336699), pixels(kW * kH, 0xFF000000);
    const std::vector<ARGB> before = pixels;
    Bitmap target(kW, kH, kW * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    {
        Graphics g(&target);
        EXPECT_FALSE(LayOnByHand(g, picture.data(), 8, 8, 2, 2)) << "pixels not known";
    }
    Graphics g(&target);
    {
        const CScopedPixelTarget known(g, pixels.data(), kW, kH);
        EXPECT_EQ(PixelTargetOf(g)->pixels, pixels.data());

        g.TranslateTransform(0.5f, 0.0f);
        EXPECT_FALSE(LayOnByHand(g, picture.data(), 8, 8, 2, 2)) << "a shift by half a pixel";
        g.ResetTransform();
        g.ScaleTransform(2.0f, 2.0f);
        EXPECT_FALSE(LayOnByHand(g, picture.data(), 8, 8, 2, 2)) << "scaled";
        g.ResetTransform();
        g.SetCompositingMode(CompositingModeSourceCopy);
        EXPECT_FALSE(LayOnByHand(g, picture.data(), 8, 8, 2, 2)) << "composited by copying";
        g.SetCompositingMode(CompositingModeSourceOver);
        g.SetClip(RectF(4.5f, 4.0f, 10.0f, 10.0f));
        const bool byHand = LayOnByHand(g, picture.data(), 8, 8, 2, 2);
        if (byHand) {
            // GDI+ told the clip in whole pixels: what it clips to.
            RectF bounds;
            g.GetClipBounds(&bounds);
            EXPECT_EQ(bounds.X, std::floor(bounds.X));
        } else {
            EXPECT_EQ(before, pixels) << "nothing refused was laid on";
        }
        pixels = before;
        g.ResetClip();

        g.TranslateTransform(3.0f, 1.0f);
        g.SetClip(Rect(0, 0, 8, 6));
        EXPECT_TRUE(LayOnByHand(g, picture.data(), 8, 8, 2, 2)) << "a whole-pixel shift, clipped at whole pixels";
        EXPECT_EQ(pixels[3 * kW + 5], 0xFF336699u) << "placed at the shift";
        EXPECT_EQ(pixels[3 * kW + 4], 0xFF000000u);
        EXPECT_EQ(pixels[2 * kW + 5], 0xFF000000u);
        EXPECT_EQ(pixels[6 * kW + 10], 0xFF336699u) << "the clip's last column and row";
        EXPECT_EQ(pixels[7 * kW + 10], 0xFF000000u) << "below the clip";
        EXPECT_EQ(pixels[6 * kW + 11], 0xFF000000u) << "right of the clip";
    }
    EXPECT_EQ(PixelTargetOf(g), nullptr) << "forgotten with its scope";
}
