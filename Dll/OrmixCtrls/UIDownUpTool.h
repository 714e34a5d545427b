// Shapes drawn by press, drag and release: rectangles, ellipses, text
// objects and lists. The press makes the object; the drag moves its
// bottom-right handle; a release next to the press abandons it.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUIDownUpTool : public CUIToolBase {
public:
    explicit CUIDownUpTool(DrawShape kind);
    CUIDownUpTool(const CUIDownUpTool& other) = default;
    CUIDownUpTool& operator=(const CUIDownUpTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
