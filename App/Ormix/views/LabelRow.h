// A row of value labels of one width above a chart's plot: each as near to
// the place it wants (under its knob) as the others allow, in the order of
// those places, none overlapping another, all within the row's bounds. When
// the row cannot hold them all side by side, the labels become narrower.
#pragma once

#include <vector>

namespace UXK {

struct LabelRow {
    std::vector<float> left;   // each label's left edge, in the order asked
    float width;               // the labels' width (narrower than asked when they did not fit)
};

// wanted: the left edges the labels want; gap: the least space between two
// labels; low, high: the row's left and right bounds (a label's left edge
// from low, its right edge up to high).
LabelRow PlaceLabelRow(const std::vector<float>& wanted, float width, float gap, float low, float high);
// The width GDI+ measures for a text in Arial, regular, of that pixel size
// (what a row of labels keeps clear of, such as its legend).
float ArialTextWidth(const wchar_t* text, float pixels);

} // namespace UXK
