// The parametric equaliser of the "Input Peq" and "Output Peq" pages: 17
// bands of frequency, gain, Q and bypass.
#pragma once

#include "UICanvasEq.h"

namespace UXK {

class CUICanvasPEQ : public CUICanvasEq {
public:
    CUICanvasPEQ();

protected:
    CUIObjectChartEq* CreateEqChart(const Gdiplus::RectF& rect) override;
};

} // namespace UXK
