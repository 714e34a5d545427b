// The picture loader: plain Windows bitmaps (as the program's pictures are
// stored) are decoded directly, in either row order and with row padding, to
// the pixels GDI+ gives; a truncated or foreign one is not taken for one.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include <objidl.h>
#include <gdiplus.h>

#include "EnBitmap.h"

namespace {

// A bitmap file of width x 2 pixels: the top row red, green, blue..., the
// bottom row white; rows bottom-up (height > 0) or top-down (height < 0).
std::vector<BYTE> BitmapFile(int width, int height, int bits)
{
    const int rows = height < 0 ? -height : height;
    const int stride = ((width * bits + 31) / 32) * 4;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bits);
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + stride * rows;
    std::vector<BYTE> out(file.bfSize, 0);
    memcpy(out.data(), &file, sizeof(file));
    memcpy(out.data() + sizeof(file), &info, sizeof(info));
    const COLORREF top[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int y = 0; y < rows; ++y) {
        const bool topRow = height < 0 ? y == 0 : y == rows - 1;
        BYTE* row = out.data() + file.bfOffBits + stride * y;
        for (int x = 0; x < width; ++x) {
            const COLORREF c = topRow ? top[x % 3] : RGB(255, 255, 255);
            BYTE* p = row + x * (bits / 8);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    return out;
}

// Pixel (x, y) of a bitmap as RGB.
COLORREF PixelOf(HBITMAP bitmap, int x, int y)
{
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return c;
}

TEST(EnBitmap, PlainBitmapsDecodeInEitherRowOrderAndWithPadding)
{
    // GDI+ decodes what is not a plain bitmap.
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, NULL);
    struct Case { int width, height, bits; } cases[] = {{3, 2, 24}, {5, -2, 24}, {3, 2, 32}, {4, -2, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.bits << " bits");
        const std::vector<BYTE> file = BitmapFile(c.width, c.height, c.bits);
        CEnBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadImageFromMemory(file.data(), file.size()));
        EXPECT_EQ(CSize(c.width, 2), bitmap.GetSize());
        HBITMAP h = static_cast<HBITMAP>(bitmap.GetSafeHandle());
        EXPECT_EQ(RGB(255, 0, 0), PixelOf(h, 0, 0));
        EXPECT_EQ(RGB(0, 255, 0), PixelOf(h, 1, 0));
        EXPECT_EQ(RGB(0, 0, 255), PixelOf(h, 2, 0));
        EXPECT_EQ(RGB(255, 255, 255), PixelOf(h, c.width - 1, 1));
    }
    // Cut short: its pixels would run past its end.
    std::vector<BYTE> cut = BitmapFile(3, 2, 24);
    cut.resize(cut.size() - 4);
    CEnBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadImageFromMemory(cut.data(), cut.size()));
    const BYTE garbage[64] = {'B', 'M', 1, 2, 3};
    EXPECT_FALSE(bitmap.LoadImageFromMemory(garbage, sizeof(garbage)));
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
