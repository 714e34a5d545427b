#include "EqComposite.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

namespace UXK {

namespace {
const float kSame = 0.000001f;

bool PointLessByX(const PointF& a, const PointF& b)
{
    return a.X < b.X;
}

bool OnZeroLine(const PointF& p, float zeroY)
{
    return std::fabs(p.Y - zeroY) < kSame;
}

// Whether the interior points' x are finite and never fall.
bool InteriorSorted(const std::vector<PointF>& curve)
{
    if (curve.size() < 3)
        return false;
    for (size_t i = 1; i + 1 < curve.size(); ++i)
        if (!std::isfinite(curve[i].X) || (i > 1 && curve[i].X < curve[i - 1].X))
            return false;
    return true;
}

// The interior point nearest to x, the first of equally near ones. On sorted
// points the distance falls up to x and rises after it, so the nearest is the
// last point left of x (or the first of a run as near) or the first at or
// right of x: found by bisection instead of a scan of the whole curve, which
// the composite's merges made quadratic.
size_t NearestInterior(const std::vector<PointF>& curve, float x, bool sorted)
{
    const size_t n = curve.size();
    if (!sorted || !std::isfinite(x)) {
        size_t j = 1;
        float nearest = std::fabs(curve[1].X - x);
        for (size_t i = 2; i + 1 < n; ++i) {
            const float d = std::fabs(curve[i].X - x);
            if (d < nearest) {
                nearest = d;
                j = i;
            }
        }
        return j;
    }
    const auto first = curve.begin() + 1, end = curve.begin() + static_cast<long>(n - 1);
    const size_t right = static_cast<size_t>(
        std::lower_bound(first, end, x, [](const PointF& p, float v) { return p.X < v; }) - curve.begin());
    if (right == 1)
        return 1;
    size_t left = right - 1;
    const float dLeft = std::fabs(curve[left].X - x);
    if (right < n - 1 && std::fabs(curve[right].X - x) < dLeft)
        return right;
    while (left > 1 && std::fabs(curve[left - 1].X - x) == dLeft)
        --left;
    return left;
}

float Interpolate(const std::vector<PointF>& curve, bool sorted, float x, float zeroY, float* t, bool* degenerate)
{
    if (t != nullptr)
        *t = 0.0f;
    if (degenerate != nullptr)
        *degenerate = false;
    const size_t n = curve.size();
    if (n < 3)
        return zeroY;
    const size_t j = NearestInterior(curve, x, sorted);
    const PointF& a = x >= curve[j].X ? curve[j] : curve[j - 1];
    const PointF& b = x >= curve[j].X ? curve[j + 1] : curve[j];
    const float da = std::fabs(x - a.X), db = std::fabs(x - b.X);
    if (da + db <= 0.0f) {
        if (degenerate != nullptr)
            *degenerate = true;
        return a.Y;
    }
    const float w = da / (da + db);
    if (t != nullptr)
        *t = w;
    return a.Y + w * (b.Y - a.Y);
}
} // namespace

float InterpolateCurve(const std::vector<PointF>& curve, float x, float zeroY, float* t, bool* degenerate)
{
    return Interpolate(curve, InteriorSorted(curve), x, zeroY, t, degenerate);
}

void MergeCompositeBand(std::vector<PointF>& composite, const std::vector<PointF>& band, const CompositeFrame& frame)
{
    if (composite.empty()) {
        composite = band;
        return;
    }
    if (band.size() < 3)
        return;
    const std::vector<PointF> before = composite;
    const bool beforeSorted = InteriorSorted(before), bandSorted = InteriorSorted(band);
    const float y0 = frame.zeroY;
    const bool lastOnZero = OnZeroLine(before.back(), y0);
    const float upper = (lastOnZero && before.size() >= 2) ? before[before.size() - 2].X : before.back().X;
    const float lower = before.size() >= 2 ? before[1].X : before[0].X;

    for (size_t i = 1; i + 1 < band.size(); ++i) {
        const PointF& p = band[i];
        if (p.X < lower || p.X > upper) {
            composite.push_back(p);
            continue;
        }
        if (std::fabs(p.X - frame.plotLeft) < kSame || std::fabs(p.X - frame.plotRight) < kSame)
            continue;
        float t = 0.0f;
        const float at = Interpolate(before, beforeSorted, p.X, y0, &t, nullptr);
        if (t != 0.0f) {
            composite.push_back(PointF(p.X, at));
            composite.push_back(p);
        }
    }
    std::stable_sort(composite.begin(), composite.end(), PointLessByX);

    const size_t end = lastOnZero ? before.size() - 1 : before.size();
    const float bandLow = band[1].X, bandHigh = band[band.size() - 2].X;
    for (size_t i = 1; i < end; ++i) {
        const float x = before[i].X;
        if (x < bandLow || x > bandHigh)
            continue;
        bool degenerate = false;
        const float at = Interpolate(band, bandSorted, x, y0, nullptr, &degenerate);
        composite.push_back(PointF(x, at));
    }
    std::stable_sort(composite.begin(), composite.end(), PointLessByX);

    // From the second point on, a point as far right as the one kept before
    // it is summed into that one (which the next point is then checked against).
    size_t kept = std::min<size_t>(composite.size(), 2);
    for (size_t i = 2; i < composite.size(); ++i) {
        PointF& last = composite[kept - 1];
        if (std::fabs(composite[i].X - last.X) < kSame)
            last.Y = last.Y + composite[i].Y - y0;
        else
            composite[kept++] = composite[i];
    }
    composite.resize(kept);
}

} // namespace UXK
