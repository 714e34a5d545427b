#include "FrequencyAxisTable.h"

const FrequencySegment FrequencyAxisTable[kFrequencySegments] = {
    {0.0f, 100.0f, 30.0f, 1.0f, 0.0f, 0.0f, 1},
    {100.0f, 1000.0f, 30.0f, 1.0f, 0.0f, 0.0f, 2},
    {1000.0f, 10000.0f, 30.0f, 1.0f, 0.0f, 0.0f, 3},
    {10000.0f, 20000.0f, 10.0f, 10.0f, 0.0f, 0.0f, 4},
    {20000.0f, 48000.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1},
};

void LayoutFrequencyAxis(FrequencySegment (&axis)[kFrequencySegments], uint32_t plotWidthPixels)
{
    float position = 0.0f;
    for (FrequencySegment& segment : axis) {
        segment.x0 = position;
        segment.x1 = segment.x0 + segment.widthPercent / 100.0f * static_cast<float>(plotWidthPixels);
        position = segment.x1;
    }
}
