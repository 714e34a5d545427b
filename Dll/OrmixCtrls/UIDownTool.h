// Press-only shapes: a press makes an object of the current drawing kind;
// the object is not put into the document.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUIDownTool : public CUIToolBase {
public:
    explicit CUIDownTool(DrawShape kind);
    CUIDownTool(const CUIDownTool& other) = default;
    CUIDownTool& operator=(const CUIDownTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
