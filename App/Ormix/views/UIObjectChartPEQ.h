// The parametric EQ chart: 17 bands from the parametric table, Q-factor bars drawn.
#pragma once

#include "UIObjectChartEq.h"

namespace UXK {

class CUIObjectChartPEQ : public CUIObjectChartEq {
public:
    CUIObjectChartPEQ(const Gdiplus::RectF& rect, DrawShape shape, unsigned bandCount, CWnd* owner);
    static const EqChartKind& KindRecord();
};

} // namespace UXK
