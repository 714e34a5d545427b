#include "UIClipping.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

namespace UXK {

bool IsDrawablePenWidth(float width)
{
    return std::isfinite(width) && std::fabs(width) <= kMaxPenWidth;
}

bool DrawingBounds(Graphics* graphics, float margin, RectF* bounds)
{
    if (graphics == nullptr || bounds == nullptr || !std::isfinite(margin))
        return false;
    RectF visible;
    if (graphics->GetVisibleClipBounds(&visible) != Ok || !std::isfinite(visible.X) || !std::isfinite(visible.Y) ||
        !std::isfinite(visible.Width) || !std::isfinite(visible.Height) || visible.Width <= 0.0f ||
        visible.Height <= 0.0f)
        return false;
    const float m = std::fabs(margin);
    *bounds = RectF(visible.X - m, visible.Y - m, visible.Width + 2.0f * m, visible.Height + 2.0f * m);
    return true;
}

RectF ClampRect(const RectF& rect, const RectF& bounds)
{
    // In double: the far edge of a rectangle near the float range overflows.
    const double x0 = rect.X, y0 = rect.Y;
    const double x1 = x0 + rect.Width, y1 = y0 + rect.Height;
    const double left = std::max(std::min(x0, x1), static_cast<double>(bounds.X));
    const double top = std::max(std::min(y0, y1), static_cast<double>(bounds.Y));
    const double right = std::min(std::max(x0, x1), static_cast<double>(bounds.X) + bounds.Width);
    const double bottom = std::min(std::max(y0, y1), static_cast<double>(bounds.Y) + bounds.Height);
    if (!(right >= left) || !(bottom >= top))
        return RectF(0.0f, 0.0f, 0.0f, 0.0f);
    return RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(right - left),
                 static_cast<REAL>(bottom - top));
}

bool IsWithin(const RectF& rect, const RectF& bounds)
{
    const double x0 = rect.X, y0 = rect.Y;
    const double x1 = x0 + rect.Width, y1 = y0 + rect.Height;
    return std::min(x0, x1) >= bounds.X && std::max(x0, x1) <= static_cast<double>(bounds.X) + bounds.Width &&
           std::min(y0, y1) >= bounds.Y && std::max(y0, y1) <= static_cast<double>(bounds.Y) + bounds.Height;
}

bool ClipSegment(PointF* a, PointF* b, const RectF& bounds)
{
    // Liang and Barsky: the segment as a + t (b - a), t in [0, 1], cut by
    // the four edges in turn.
    const double x0 = a->X, y0 = a->Y;
    const double dx = static_cast<double>(b->X) - x0, dy = static_cast<double>(b->Y) - y0;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(dx) || !std::isfinite(dy))
        return false;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - bounds.X, static_cast<double>(bounds.X) + bounds.Width - x0, y0 - bounds.Y,
                         static_cast<double>(bounds.Y) + bounds.Height - y0};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    *b = PointF(static_cast<REAL>(x0 + t1 * dx), static_cast<REAL>(y0 + t1 * dy));
    *a = PointF(static_cast<REAL>(x0 + t0 * dx), static_cast<REAL>(y0 + t0 * dy));
    return true;
}

namespace {

struct Edge {
    int axis;        // 0 x, 1 y
    double limit;
    bool keepBelow;  // inside is value <= limit
};

bool Inside(const PointF& p, const Edge& e)
{
    const double v = e.axis == 0 ? p.X : p.Y;
    return e.keepBelow ? v <= e.limit : v >= e.limit;
}

PointF Crossing(const PointF& a, const PointF& b, const Edge& e)
{
    const double av = e.axis == 0 ? a.X : a.Y;
    const double bv = e.axis == 0 ? b.X : b.Y;
    const double t = bv == av ? 0.0 : (e.limit - av) / (bv - av);
    const double x = a.X + t * (static_cast<double>(b.X) - a.X);
    const double y = a.Y + t * (static_cast<double>(b.Y) - a.Y);
    return PointF(static_cast<REAL>(x), static_cast<REAL>(y));
}

} // namespace

std::vector<PointF> ClipPolygon(const std::vector<PointF>& polygon, const RectF& bounds)
{
    // Sutherland and Hodgman, edge by edge; the edges it adds lie on the
    // bounds, out of sight.
    const Edge edges[4] = {{0, bounds.X, false},
                           {0, static_cast<double>(bounds.X) + bounds.Width, true},
                           {1, bounds.Y, false},
                           {1, static_cast<double>(bounds.Y) + bounds.Height, true}};
    std::vector<PointF> current = polygon;
    for (const Edge& edge : edges) {
        if (current.empty())
            break;
        std::vector<PointF> next;
        next.reserve(current.size() + 4);
        for (size_t i = 0; i < current.size(); ++i) {
            const PointF& a = current[i];
            const PointF& b = current[(i + 1) % current.size()];
            const bool ai = Inside(a, edge), bi = Inside(b, edge);
            if (ai)
                next.push_back(a);
            if (ai != bi)
                next.push_back(Crossing(a, b, edge));
        }
        current.swap(next);
    }
    return current;
}

namespace {

struct EllipseArc {
    double cx, cy, a, b;
    const RectF& bounds;
    std::vector<PointF>& out;

    void Point(double t, double* x, double* y) const
    {
        *x = cx + a * std::cos(t);
        *y = cy + b * std::sin(t);
    }
    // Appends the points of the arc from t0 (already in) to t1.
    void Add(double t0, double t1, int depth)
    {
        double x0, y0, x1, y1;
        Point(t0, &x0, &y0);
        Point(t1, &x1, &y1);
        // The arc lies within its chord's box grown by its sagitta.
        const double sagitta = std::max(a, b) * (1.0 - std::cos((t1 - t0) / 2.0));
        const bool nearBounds = std::min(x0, x1) - sagitta <= static_cast<double>(bounds.X) + bounds.Width &&
                                std::max(x0, x1) + sagitta >= bounds.X &&
                                std::min(y0, y1) - sagitta <= static_cast<double>(bounds.Y) + bounds.Height &&
                                std::max(y0, y1) + sagitta >= bounds.Y;
        if (depth < 48 && sagitta > 0.1 && nearBounds) {
            const double middle = (t0 + t1) / 2.0;
            Add(t0, middle, depth + 1);
            Add(middle, t1, depth + 1);
            return;
        }
        out.push_back(PointF(static_cast<REAL>(x1), static_cast<REAL>(y1)));
    }
};

} // namespace

std::vector<PointF> EllipsePolygon(const RectF& rect, const RectF& bounds)
{
    std::vector<PointF> points;
    const double a = std::fabs(static_cast<double>(rect.Width)) / 2.0;
    const double b = std::fabs(static_cast<double>(rect.Height)) / 2.0;
    if (!std::isfinite(a) || !std::isfinite(b) || a <= 0.0 || b <= 0.0)
        return points;
    const double cx = std::min(static_cast<double>(rect.X), static_cast<double>(rect.X) + rect.Width) + a;
    const double cy = std::min(static_cast<double>(rect.Y), static_cast<double>(rect.Y) + rect.Height) + b;
    EllipseArc arc{cx, cy, a, b, bounds, points};
    points.push_back(PointF(static_cast<REAL>(cx + a), static_cast<REAL>(cy)));
    const double quarter = 3.14159265358979323846 / 2.0;
    for (int i = 0; i < 4; ++i)
        arc.Add(i * quarter, (i + 1) * quarter, 0);
    points.pop_back();   // the last point is the first again
    return points;
}

double InkBudget(const RectF& bounds, float penWidth)
{
    const double area = static_cast<double>(bounds.Width) * bounds.Height;
    return 4.0 * area / std::max(1.0, static_cast<double>(std::fabs(penWidth))) + 4.0 * (bounds.Width + bounds.Height);
}

float HiddenMargin(float penWidth)
{
    // Anchor caps reach about twice the pen width from the end; the miter
    // of a closed figure's turn is cut at five times the width.
    return std::fabs(penWidth) * 6.0f + 4.0f;
}

} // namespace UXK
