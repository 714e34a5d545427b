// The lying knob of the horizontal fader charts.
#pragma once

#include "UIObjectButtonMeterKnob.h"

namespace UXK {

class CUIObjectButtonMeterGaro : public CUIObjectButtonMeterKnob {
public:
    CUIObjectButtonMeterGaro(int index, Gdiplus::PointF& position, Gdiplus::SizeF& size, DrawShape shape);
};

} // namespace UXK
