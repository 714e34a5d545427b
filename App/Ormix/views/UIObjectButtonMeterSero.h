// The upright knob of the vertical fader charts.
#pragma once

#include "UIObjectButtonMeterKnob.h"

namespace UXK {

class CUIObjectButtonMeterSero : public CUIObjectButtonMeterKnob {
public:
    CUIObjectButtonMeterSero(int index, Gdiplus::PointF& position, Gdiplus::SizeF& size, DrawShape shape);
};

} // namespace UXK
