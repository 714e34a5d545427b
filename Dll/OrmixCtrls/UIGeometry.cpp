#include "UIGeometry.h"

#include <cmath>

using namespace Gdiplus;

Status GetRoundRectPath(GraphicsPath* path, float x, float y, float width, float height, int radius)
{
    if (path == nullptr)
        return InvalidParameter;
    int r = radius;
    if (static_cast<double>(r) > width)
        r = UXK::TruncToInt(width);
    if (static_cast<double>(r) > height)
        r = UXK::TruncToInt(height);
    const int xi = UXK::TruncToInt(x);
    const int yi = UXK::TruncToInt(y);

    path->Reset();
    path->AddArc(Rect(xi, yi, r, r), 180.0f, 90.0f);

    // A corner of exactly 20 is drawn with arcs of 21 on a rectangle one
    // pixel smaller each way.
    int d = r;
    if (r == 20) {
        d = 21;
        width -= 1.0f;
        height -= 1.0f;
    }
    const float w = width - static_cast<float>(r) - 1.0f;
    const float h = height - static_cast<float>(r) - 1.0f;
    const int xr = UXK::TruncToInt(w + static_cast<float>(xi));
    const int yb = UXK::TruncToInt(h + static_cast<float>(yi));
    path->AddArc(Rect(xr, yi, d, d), 270.0f, 90.0f);
    path->AddArc(Rect(xr, yb, d, d), 0.0f, 90.0f);
    path->AddArc(Rect(xr - UXK::TruncToInt(w), yb, d, d), 90.0f, 90.0f);
    return path->CloseFigure();
}

CRect RectAtlFromGdi(RectF& rect)
{
    const float right = rect.X + rect.Width;
    const float bottom = rect.Y + rect.Height;
    return CRect(UXK::RoundToInt(rect.X), UXK::RoundToInt(rect.Y),
                 UXK::RoundToInt(right), UXK::RoundToInt(bottom));
}

RectF RectGdiFromAtl(CRect& rect)
{
    return RectF(static_cast<REAL>(rect.left), static_cast<REAL>(rect.top),
                 static_cast<REAL>(rect.right - rect.left), static_cast<REAL>(rect.bottom - rect.top));
}

CPoint PointAtlFromGdi(PointF& point)
{
    return CPoint(UXK::RoundToInt(point.X), UXK::RoundToInt(point.Y));
}

PointF PointGdiFromAtl(CPoint& point)
{
    return PointF(static_cast<REAL>(point.x), static_cast<REAL>(point.y));
}

namespace UXK {

BOOL EllipseHitTest(RectF& probe, const RectF& shape, float lineWidth)
{
    const float half = lineWidth / 2.0f + 1.0f;
    probe.X -= half;
    probe.Y -= half;
    probe.Width += half * 2.0f;
    probe.Height += half * 2.0f;

    RectF shapeCopy = shape;
    const CRect probeRect = RectAtlFromGdi(probe);
    const CRect shapeRect = RectAtlFromGdi(shapeCopy);
    HRGN region = ::CreateEllipticRgn(shapeRect.left, shapeRect.top, shapeRect.right, shapeRect.bottom);
    if (region == nullptr)
        return FALSE;
    RECT test = {probeRect.left, probeRect.top, probeRect.right, probeRect.bottom};
    const BOOL hit = ::RectInRegion(region, &test);
    ::DeleteObject(region);
    return hit;
}

} // namespace UXK
