// Rectangular button: the base of value labels, the Q-factor bar and tiles.
#pragma once

#include "UIObjectButton.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectButtonRect : public CUIObjectButton {
public:
    CUIObjectButtonRect(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectButtonRect();
    CUIObjectButtonRect(const CUIObjectButtonRect& other) = default;
    CUIObjectButtonRect& operator=(const CUIObjectButtonRect& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
};

} // namespace UXK
