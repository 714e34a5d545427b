// One tick or grid line of a fader, limiter or level-meter chart. Values map
// to positions by interpolating between the first and the last line.
#pragma once

#include "UIGdiplus.h"

struct ScaleLine
{
    int m_label;
    Gdiplus::PointF m_from;
    Gdiplus::PointF m_to;
};
