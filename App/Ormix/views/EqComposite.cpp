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
} // namespace

float InterpolateCurve(const std::vector<PointF>& curve, float x, float zeroY, float* t, bool* degenerate)
{
    if (t != nullptr)
        *t = 0.0f;
    if (degenerate != nullptr)
        *degenerate = false;
    const size_t n = curve.size();
    if (n < 3)
        return zeroY;
    size_t j = 1;
    float nearest = std::fabs(curve[1].X - x);
    for (size_t i = 2; i + 1 < n; ++i) {
        const float d = std::fabs(curve[i].X - x);
        if (d < nearest) {
            nearest = d;
            j = i;
        }
    }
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

void MergeCompositeBand(std::vector<PointF>& composite, const std::vector<PointF>& band, const CompositeFrame& frame)
{
    if (composite.empty()) {
        composite = band;
        return;
    }
    if (band.size() < 3)
        return;
    const std::vector<PointF> before = composite;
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
        const float at = InterpolateCurve(before, p.X, y0, &t);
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
        const float at = InterpolateCurve(band, x, y0, nullptr, &degenerate);
        composite.push_back(PointF(x, at));
    }
    std::stable_sort(composite.begin(), composite.end(), PointLessByX);

    for (size_t i = 1; i + 1 < composite.size();) {
        if (std::fabs(composite[i + 1].X - composite[i].X) < kSame) {
            composite[i].Y = composite[i].Y + composite[i + 1].Y - y0;
            composite.erase(composite.begin() + static_cast<long>(i) + 1);
        } else {
            ++i;
        }
    }
}

} // namespace UXK
