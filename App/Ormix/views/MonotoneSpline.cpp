#include "MonotoneSpline.h"

#include <cmath>

#include "UITypes.h"

using namespace Gdiplus;

namespace {
const double kEpsilon = 2.220446049250313e-16;
const int kStepsPerSegment = 12;
} // namespace

void MonotoneTangents(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& m)
{
    const size_t n = x.size() < y.size() ? x.size() : y.size();
    m.assign(n, 0.0);
    if (n < 2)
        return;
    std::vector<double> slope(n - 1);
    for (size_t k = 0; k + 1 < n; ++k) {
        const double h = x[k + 1] - x[k];
        slope[k] = h != 0.0 ? (y[k + 1] - y[k]) / h : 0.0;
    }
    m[0] = slope[0];
    m[n - 1] = slope[n - 2];
    for (size_t k = 1; k + 1 < n; ++k)
        m[k] = (slope[k - 1] + slope[k]) / 2.0;
    for (size_t k = 0; k + 1 < n; ++k) {
        if (std::fabs(slope[k]) <= kEpsilon) {
            m[k] = 0.0;
            m[k + 1] = 0.0;
            continue;
        }
        const double a = m[k] / slope[k];
        const double b = m[k + 1] / slope[k];
        const double r2 = a * a + b * b;
        if (r2 > 9.0) {
            const double t = 3.0 / std::sqrt(r2);
            m[k] = t * a * slope[k];
            m[k + 1] = t * b * slope[k];
        }
    }
}

void MonotoneSpline(const std::vector<Point>& in, std::vector<Point>& out)
{
    out.clear();
    const size_t n = in.size();
    if (n < 2)
        return;
    std::vector<double> x(n), y(n), m;
    for (size_t k = 0; k < n; ++k) {
        x[k] = in[k].X;
        y[k] = in[k].Y;
    }
    MonotoneTangents(x, y, m);
    out.push_back(in[0]);
    for (size_t k = 0; k + 1 < n; ++k) {
        const double h = x[k + 1] - x[k];
        for (int j = 1; j <= kStepsPerSegment; ++j) {
            const double t = static_cast<double>(j) / kStepsPerSegment;
            const double t2 = t * t, t3 = t2 * t;
            const double h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t;
            const double h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
            const double px = x[k] + t * h;
            const double py = h00 * y[k] + h10 * h * m[k] + h01 * y[k + 1] + h11 * h * m[k + 1];
            out.push_back(Point(UXK::TruncToInt(px + 0.5), UXK::TruncToInt(py + 0.5)));
        }
    }
}
