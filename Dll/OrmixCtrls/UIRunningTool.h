// A tool whose operations do nothing; the library registers none.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUIRunningTool : public CUIToolBase {
public:
    explicit CUIRunningTool(DrawShape kind);
    CUIRunningTool(const CUIRunningTool& other) = default;
    CUIRunningTool& operator=(const CUIRunningTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
