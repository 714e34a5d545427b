// Monotone cubic Hermite interpolation with the tangents of Fritsch and
// Carlson (1980): a smooth curve through points of increasing x that never
// overshoots between them. The Q-factor bar draws its bell with it.
#pragma once

#include <vector>

#include "UIGdiplus.h"

// The tangents at the points (x[k], y[k]) into m. Neighbours with the same x
// get flat tangents instead of an infinite slope.
void MonotoneTangents(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& m);

// The first point, then 12 points along each segment up to and including its
// end: 1 + 12 (n - 1) points, rounded to whole pixels. Empty for fewer than
// two points. A segment of zero width is drawn straight.
void MonotoneSpline(const std::vector<Gdiplus::Point>& in, std::vector<Gdiplus::Point>& out);
