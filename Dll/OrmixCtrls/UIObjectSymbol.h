// A group placed by the symbol tool under the name "Symbol".
#pragma once

#include "UIObjectList.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectSymbol : public CUIObjectList {
public:
    CUIObjectSymbol(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectSymbol();
    CUIObjectSymbol(const CUIObjectSymbol& other) = default;
    CUIObjectSymbol& operator=(const CUIObjectSymbol& other) = default;

    // Nothing: a symbol keeps the kind and rectangle it was made with.
    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
    void RelayEvent(CUICanvas* canvas, UINT message, WPARAM wParam, LPARAM lParam) override;
    int GetType() override;
};

} // namespace UXK
