// Base of the main program's charts: a symbol that draws nothing by itself.
#pragma once

#include "UIObjectSymbol.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectChartBase : public CUIObjectSymbol {
public:
    CUIObjectChartBase(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectChartBase();
    CUIObjectChartBase(const CUIObjectChartBase& other) = default;
    CUIObjectChartBase& operator=(const CUIObjectChartBase& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Draw(Gdiplus::Graphics* graphics) override;
    int GetType() override;
};

} // namespace UXK
