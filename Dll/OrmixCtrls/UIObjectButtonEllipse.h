// Elliptic button: the base of the band knob and the fader knobs.
#pragma once

#include "UIObjectButton.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectButtonEllipse : public CUIObjectButton {
public:
    CUIObjectButtonEllipse(const Gdiplus::RectF& rect, DrawShape kind);
    CUIObjectButtonEllipse();
    CUIObjectButtonEllipse(const CUIObjectButtonEllipse& other) = default;
    CUIObjectButtonEllipse& operator=(const CUIObjectButtonEllipse& other) = default;

    void Init(DrawShape kind, Gdiplus::RectF& rect) override;
};

} // namespace UXK
