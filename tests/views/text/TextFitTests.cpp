// The row of value labels (each near its knob, none over another, inside the
// row, narrower when the row is full) and readable colours (a text's
// lightness moved until it reaches 4.5:1 on its background, its hue kept).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "LabelRow.h"
#include "ReadableColour.h"

using namespace UXK;
using Gdiplus::ARGB;

namespace {

TEST(LabelRowTest, LabelsStandNearTheirPlacesSideBySideInsideTheRow)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> wanted;
        float low, high;
        std::vector<float> left;
        float width;
    } cases[] = {
        {"apart: each where it wants", {100, 300}, 0, 1000, {100, 300}, 50},
        {"two on one place: side by side around it", {200, 200}, 0, 1000, {174, 226}, 50},
        {"pushed right of the row's start", {0, 10}, 20, 1000, {20, 72}, 50},
        {"held inside the row's end", {990}, 0, 1000, {950}, 50},
        {"a row too short: narrower labels", {0, 0, 0}, 10, 110, {10, 44, 78}, 32},
        {"in the order of their places, ties as listed", {300, 100, 100}, 0, 1000, {300, 74, 126}, 50},
        {"no number: the row's start", {nan, 500}, 40, 1000, {40, 500}, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelRow row = PlaceLabelRow(c.wanted, 50, 2, c.low, c.high);
        EXPECT_FLOAT_EQ(row.width, c.width);
        ASSERT_EQ(row.left.size(), c.left.size());
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_NEAR(row.left[i], c.left[i], 0.001f) << i;
    }
}

// HSL hue in degrees; -1 for a grey.
double Hue(ARGB c)
{
    const double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
    const double hi = std::fmax(r, std::fmax(g, b)), lo = std::fmin(r, std::fmin(g, b));
    if (hi - lo < 1e-9)
        return -1;
    double h = hi == r ? std::fmod((g - b) / (hi - lo), 6.0) : hi == g ? (b - r) / (hi - lo) + 2 : (r - g) / (hi - lo) + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

TEST(ReadableColourTest, LightnessMovesUntilTheTextReadsAndTheHueStays)
{
    struct Case {
        const char* name;
        ARGB text, background;
        double contrast;
        bool unchanged;
    } cases[] = {
        {"a chart title's dark blue on black", 0xFF3737FF, 0xFF000000, kTitleContrast, false},
        {"the limiter's title over its dark picture", 0xD03737FF, 0xFF1A1D24, kTitleContrast, false},
        {"half-transparent white on a blue knob", 0x80FFFFFF, 0xFF0000FF, kReadableContrast, false},
        {"white on black stays", 0xFFFFFFFF, 0xFF000000, kReadableContrast, true},
        {"the scale's grey on black stays", 0xFF949494, 0xFF000000, kReadableContrast, true},
        {"white on yellow goes dark", 0xFFFFFFFF, 0xFFFFFF00, kReadableContrast, false},
        {"a text meant to be invisible stays so", 0x00FFFFFF, 0xFF0000FF, kReadableContrast, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ARGB made = ReadableColour(c.text, c.background, c.contrast);
        if (c.unchanged) {
            EXPECT_EQ(made, c.text);
            continue;
        }
        EXPECT_GE(ContrastRatio(SeenOver(made, c.background), c.background), c.contrast);
        if (Hue(c.text) >= 0 && Hue(made) >= 0) {
            EXPECT_NEAR(Hue(made), Hue(c.text), 1.5);
        }
        // An opaque text's lightness moves only as far as needed (a
        // half-transparent one is made opaque first, which may be more).
        if ((c.text >> 24) == 0xFF) {
            EXPECT_LT(ContrastRatio(SeenOver(made, c.background), c.background), c.contrast + 0.2);
        }
    }
}

} // namespace
