// A line of two points.
#pragma once

#include "UIObjectPoly.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectLine : public CUIObjectPoly {
public:
    CUIObjectLine(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectLine();
    CUIObjectLine(const CUIObjectLine& other) = default;
    CUIObjectLine& operator=(const CUIObjectLine& other) = default;

    // Straight segments with a pen three times the line-style width.
    void Draw(Gdiplus::Graphics* graphics) override;
    // A line always ends in point mode.
    void RectMode() override;
};

} // namespace UXK
