// Button with rounded corners.
#pragma once

#include "UIObjectButton.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectButtonRectRound : public CUIObjectButton {
public:
    CUIObjectButtonRectRound(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectButtonRectRound();
    CUIObjectButtonRectRound(const CUIObjectButtonRectRound& other) = default;
    CUIObjectButtonRectRound& operator=(const CUIObjectButtonRectRound& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
};

} // namespace UXK
