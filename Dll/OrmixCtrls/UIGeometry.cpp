#include "UIGeometry.h"

#include "UIClipping.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

Status GetRoundRectPath(GraphicsPath* path, float x, float y, float width, float height, int radius)
{
    if (path == nullptr)
        return InvalidParameter;
    int r = std::min(radius, static_cast<int>(UXK::kMaxCanvasExtent));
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
    const CRect p = RectAtlFromGdi(probe);
    const CRect e = RectAtlFromGdi(shapeCopy);
    // The ellipse inscribed in the integer rectangle, as an elliptic region
    // has it, tested in closed form: the probe's point nearest to the centre
    // lies inside. (A region of an object of absurd size, as a corrupt
    // record may hold, would take the system unbounded time to build.)
    const double left = std::min(e.left, e.right), right = std::max(e.left, e.right);
    const double top = std::min(e.top, e.bottom), bottom = std::max(e.top, e.bottom);
    const double a = (right - left) / 2.0, b = (bottom - top) / 2.0;
    if (a <= 0.0 || b <= 0.0)
        return FALSE;
    const double cx = left + a, cy = top + b;
    const double pl = std::min(p.left, p.right), pr = std::max(p.left, p.right);
    const double pt = std::min(p.top, p.bottom), pb = std::max(p.top, p.bottom);
    if (pr <= pl || pb <= pt)
        return FALSE;
    const double qx = std::max(pl, std::min(cx, pr)) - cx;
    const double qy = std::max(pt, std::min(cy, pb)) - cy;
    return (qx / a) * (qx / a) + (qy / b) * (qy / b) < 1.0;
}

void TurnSinCos(float angle, double* sine, double* cosine)
{
    const double degrees = static_cast<double>(angle);
    if (std::isfinite(degrees) && std::fmod(degrees, 90.0) == 0.0) {
        static const double sines[4] = {0.0, 1.0, 0.0, -1.0};
        const long long quarter = static_cast<long long>(std::fmod(degrees / 90.0, 4.0) + 4.0) % 4;
        *sine = sines[quarter];
        *cosine = sines[(quarter + 1) % 4];
        return;
    }
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    *sine = std::sin(radians);
    *cosine = std::cos(radians);
}

} // namespace UXK
