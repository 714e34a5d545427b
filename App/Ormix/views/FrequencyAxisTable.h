// The frequency axis of the response charts: three logarithmic decades
// (10 Hz - 100 Hz - 1 kHz - 10 kHz, 30 % of the plot each), a linear stretch
// up to 20 kHz (10 %) and a closing segment without width.
#pragma once

#include <cstdint>

struct FrequencySegment {
    float low;                 // Hz
    float high;                // Hz
    float widthPercent;        // of the plot width
    float firstGridMultiple;   // grid lines at log10(k) of the segment, k from this to 10
    float x0;                  // pixels from the plot's left edge, set by the layout
    float x1;
    int32_t number;            // 1 to 4; -1 for the closing segment
};

const int kFrequencySegments = 5;

// The axis before any layout (x0 and x1 zero). Each chart lays out a copy of
// its own, so charts of different widths never move each other's positions.
extern const FrequencySegment FrequencyAxisTable[kFrequencySegments];

// Sets x0 and x1 of every segment for a plot of the given width in pixels.
void LayoutFrequencyAxis(FrequencySegment (&axis)[kFrequencySegments], uint32_t plotWidthPixels);
