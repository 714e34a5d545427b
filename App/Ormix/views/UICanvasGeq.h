// The graphic equaliser of the "Geq" page: 15 bands of gain and bypass.
#pragma once

#include "UICanvasEq.h"

namespace UXK {

class CUICanvasGeq : public CUICanvasEq {
public:
    CUICanvasGeq();

protected:
    CUIObjectChartEq* CreateEqChart(const Gdiplus::RectF& rect) override;
};

} // namespace UXK
