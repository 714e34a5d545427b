// Free geometry helpers of the canvas library: the rounded-rectangle path
// and the conversions between GDI+ float and integer rectangles and points.
#pragma once

#include "UIGdiplus.h"
#include "UITypes.h"

// Adds a rounded rectangle with corners of the given size to the path (reset
// first); returns the status of closing the figure.
ORMIXCTRLS_API Gdiplus::Status GetRoundRectPath(Gdiplus::GraphicsPath* path, float x, float y,
                                                float width, float height, int radius);

// Each edge (X, Y, X + Width, Y + Height, sums in single precision) rounded
// to the nearest integer, halves away from zero.
ORMIXCTRLS_API CRect RectAtlFromGdi(Gdiplus::RectF& rect);
ORMIXCTRLS_API Gdiplus::RectF RectGdiFromAtl(CRect& rect);
ORMIXCTRLS_API CPoint PointAtlFromGdi(Gdiplus::PointF& point);
ORMIXCTRLS_API Gdiplus::PointF PointGdiFromAtl(CPoint& point);

namespace UXK {

// The elliptic hit test of buttons, ellipses and text objects: the probe is
// widened in place on every side by lineWidth / 2 + 1; then TRUE when any
// part of it (edges rounded to integers) lies inside the ellipse inscribed
// in the shape's rectangle (edges rounded the same way).
ORMIXCTRLS_API BOOL EllipseHitTest(Gdiplus::RectF& probe, const Gdiplus::RectF& shape, float lineWidth);

// Sine and cosine of an angle in degrees, exact for whole quarter turns
// (so turning by 90 degrees moves nothing by rounding noise).
void TurnSinCos(float angle, double* sine, double* cosine);

} // namespace UXK
