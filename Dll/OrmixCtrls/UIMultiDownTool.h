// Lines and polylines placed point by point: each press adds a point; a
// double click, or reaching the object's point limit, ends the object.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUIMultiDownTool : public CUIToolBase {
public:
    explicit CUIMultiDownTool(DrawShape kind);
    CUIMultiDownTool(const CUIMultiDownTool& other) = default;
    CUIMultiDownTool& operator=(const CUIMultiDownTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
