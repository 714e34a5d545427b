// Text drawn by hand on a canvas's own pixels shows GDI+'s pixels for the
// same text (over see-through pixels within a few levels), for the fonts, alignments,
// hints, colours and backgrounds the charts use, shifted and clipped; what it
// cannot place as GDI+ would is left to GDI+ untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GlyphText.h"
#include "CanvasTestSupport.h"
#include "PixelTarget.h"
#include "TextTrace.h"
#include "UiFont.h"

using namespace UXK;
using canvastest::LargestChannelDifference;
using namespace Gdiplus;

namespace {

const int kW = 160, kH = 64;

struct Case {
    const char* what;
    const wchar_t* text;
    float size;
    int style;
    StringAlignment align;
    TextRenderingHint hint;
    ARGB colour, behind;
    PointF at;
    float shift;      // whole pixels of the graphics' transform
    bool clipped;     // by a rectangle through the text
};

void Draw(const Case& c, std::vector<ARGB>& pixels, bool byHand, bool& drawnByHand)
{
    pixels.assign(kW * kH, c.behind);
    Bitmap bitmap(kW, kH, kW * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    Graphics g(&bitmap);
    const CScopedPixelTarget known(g, pixels.data(), kW, kH);
    g.SetTextRenderingHint(c.hint);
    g.TranslateTransform(c.shift, c.shift);
    if (c.clipped)
        g.SetClip(Rect(0, 0, 40, 20));
    Font font(&FontFamilyNamed(L"Arial"), c.size, c.style, UnitPixel);
    SolidBrush brush{Color(c.colour)};
    StringFormat format;
    format.SetAlignment(c.align);
    const RectF at(c.at.X, c.at.Y, 0, 0);
    drawnByHand = false;
    if (byHand)
        drawnByHand = DrawTextByHand(g, c.text, -1, &font, at, &format, &brush);
    else
        g.DrawString(c.text, -1, &font, at, &format, &brush);
}

} // namespace

TEST(GlyphText, ByHandShowsWhatGdiplusShows)
{
    const Case cases[] = {
        {"scale value", L"1.25k", 12.0f, FontStyleRegular, StringAlignmentNear, TextRenderingHintAntiAliasGridFit,
         0xFFB0B0B0, 0xFF000000, PointF(10.3f, 7.6f), 0, false},
        {"level right-aligned", L"+12", 12.0f, FontStyleRegular, StringAlignmentFar,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0xFF101418, PointF(60.0f, 10.5f), 0, false},
        {"centred", L"Freq (Hz)", 14.0f, FontStyleRegular, StringAlignmentCenter, TextRenderingHintAntiAlias,
         0xFFFFD700, 0xFF203040, PointF(80.0f, 6.0f), 0, false},
        {"bold knob number", L"17", 16.0f, FontStyleBold, StringAlignmentNear, TextRenderingHintSystemDefault,
         0x80FFFFFF, 0xFF4876FF, PointF(20.5f, 12.2f), 0, false},
        {"translucent over translucent", L"Bypass", 10.5f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAliasGridFit, 0xC0123456, 0x80402010, PointF(5.0f, 5.0f), 0, false},
        {"on a transparent picture", L"0dB", 12.0f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0x00000000, PointF(30.7f, 20.1f), 0, false},
        {"shifted graphics", L"20000", 12.0f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0xFF000000, PointF(-6.0f, 2.0f), 9.0f, false},
        {"half-pixel shift", L"-12", 12.0f, FontStyleRegular, StringAlignmentFar, TextRenderingHintAntiAliasGridFit,
         0xFFFFFFFF, 0xFF000000, PointF(50.0f, 20.0f), 2.5f, false},
        {"clipped through", L"Qfact 1.41", 12.0f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0xFF000000, PointF(8.0f, 6.0f), 0, true},
        {"three lines, as a band's label", L" 1600\n-2.0\n0.5", 12.0f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAlias, 0xFFFFFFFF, 0xD03A60D0, PointF(4.4f, 1.7f), 0, false},
        {"two lines centred", L"20000\n12", 10.5f, FontStyleRegular, StringAlignmentCenter,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0xFF000000, PointF(60.2f, 3.0f), 0, false},
        {"beyond the edges", L"10k 20k", 16.0f, FontStyleRegular, StringAlignmentNear,
         TextRenderingHintAntiAliasGridFit, 0xFFFFFFFF, 0xFF000000, PointF(kW - 40.0f, kH - 12.0f), 0, false},
    };
    for (const Case& c : cases) {
        std::vector<ARGB> gdiplus, hand;
        bool byHand = false;
        Draw(c, gdiplus, false, byHand);
        Draw(c, hand, true, byHand);
        ASSERT_TRUE(byHand) << c.what;
        EXPECT_NE(gdiplus, std::vector<ARGB>(kW * kH, c.behind)) << c.what << ": GDI+ drew nothing";
        // Over a see-through pixel GDI+'s roundings are matched within a few levels.
        const bool seeThrough = (c.behind >> 24) != 0 && (c.behind >> 24) != 255;
        EXPECT_LE(LargestChannelDifference(gdiplus, hand), seeThrough ? 3 : 0) << c.what;
    }
}

TEST(GlyphText, WhatItCannotPlaceIsLeftToGdiplus)
{
    std::vector<ARGB> pixels(kW * kH, 0xFF000000);
    const std::vector<ARGB> before = pixels;
    Bitmap bitmap(kW, kH, kW * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    Graphics g(&bitmap);
    Font font(&FontFamilyNamed(L"Arial"), 12.0f, FontStyleRegular, UnitPixel);
    SolidBrush white{Color(0xFFFFFFFF)};
    LinearGradientBrush gradient(PointF(0, 0), PointF(50, 0), Color(0xFFFFFFFF), Color(0xFF000000));
    const RectF point(10, 10, 0, 0);
    EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &white)) << "pixels not known";
    {
        const CScopedPixelTarget known(g, pixels.data(), kW, kH);
        EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, RectF(10, 10, 60, 20), nullptr, &white)) << "a layout box";
        EXPECT_FALSE(DrawTextByHand(g, L"1\t2", -1, &font, point, nullptr, &white)) << "a tab";
        EXPECT_FALSE(DrawTextByHand(g, L"12\n", -1, &font, point, nullptr, &white)) << "ending in a line feed";
        EXPECT_FALSE(DrawTextByHand(g, L"\xC74C\xD5A5", -1, &font, point, nullptr, &white)) << "beyond plain ASCII";
        EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &gradient)) << "a gradient brush";
        g.SetTextRenderingHint(TextRenderingHintSingleBitPerPixelGridFit);
        EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &white)) << "unsmoothed text";
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.ScaleTransform(2.0f, 2.0f);
        EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &white)) << "scaled";
        g.ResetTransform();
        CTextTrace::Start();
        EXPECT_FALSE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &white)) << "the text record on";
        CTextTrace::Stop();
        EXPECT_EQ(before, pixels) << "nothing refused was drawn";
        EXPECT_TRUE(DrawTextByHand(g, L"12", -1, &font, point, nullptr, &white));
        EXPECT_NE(before, pixels);
    }
}
