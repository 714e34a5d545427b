// The graphic EQ chart: the bands of the graphic table (15 on the canvas),
// gain only, Q-factor bars made but not drawn.
#pragma once

#include "UIObjectChartEq.h"

namespace UXK {

class CUIObjectChartGeq : public CUIObjectChartEq {
public:
    CUIObjectChartGeq(const Gdiplus::RectF& rect, DrawShape shape, unsigned bandCount, CWnd* owner);
    static const EqChartKind& KindRecord();
};

} // namespace UXK
