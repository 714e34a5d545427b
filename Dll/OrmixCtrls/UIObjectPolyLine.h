// An open chain of up to 65536 points.
#pragma once

#include "UIObjectPoly.h"

namespace UXK {

class ORMIXCTRLS_API CUIObjectPolyLine : public CUIObjectPoly {
public:
    CUIObjectPolyLine(const Gdiplus::RectF& rect, DrawShape shape);
    CUIObjectPolyLine();
    CUIObjectPolyLine(const CUIObjectPolyLine& other) = default;
    CUIObjectPolyLine& operator=(const CUIObjectPolyLine& other) = default;
};

} // namespace UXK
