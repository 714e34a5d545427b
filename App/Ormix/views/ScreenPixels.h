// The program's own pixels on the screen: 32 bits a pixel, rows top to bottom,
// as GDI+ lays them.
#pragma once

#include <afxwin.h>

#include "UIGdiplus.h"

namespace UXK {

// The description of width x height such pixels, for a DIB section or a put.
BITMAPINFO TopDownPixelsInfo(int width, int height);
// Puts width x height opaque pixels on dc at (x, y) as they are. GDI+ lays a
// picture on as one with alpha, which under Wine reads the window's pixels
// back first: 20 ms for a maximised page, against one for the pixels put.
void PutOpaquePixels(HDC dc, int x, int y, const Gdiplus::ARGB* pixels, int width, int height);

} // namespace UXK
