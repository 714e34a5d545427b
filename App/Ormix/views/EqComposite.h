// The composite curve of an EQ chart: the sum of the offsets from the zero
// line of every active band's response curve, merged one band at a time.
#pragma once

#include <vector>

#include "UIGdiplus.h"

namespace UXK {

// Where the merge works: the zero line and the plot's left and right edges.
struct CompositeFrame {
    float zeroY;
    float plotLeft;
    float plotRight;
};

// The value of a point list at x from its interior points (all but the first
// and the last): between the interior point nearest to x and its neighbour
// on x's side. t is the weight of the second point of the pair; degenerate is
// set when x lies on both points of the pair. A list without interior points
// gives the zero line.
float InterpolateCurve(const std::vector<Gdiplus::PointF>& curve, float x, float zeroY, float* t = nullptr,
                       bool* degenerate = nullptr);

// Merges one band's curve into the composite; the first band merged gives
// the composite all its points.
void MergeCompositeBand(std::vector<Gdiplus::PointF>& composite, const std::vector<Gdiplus::PointF>& band,
                        const CompositeFrame& frame);

} // namespace UXK
