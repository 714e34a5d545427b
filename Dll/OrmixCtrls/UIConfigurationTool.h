// A tool whose operations do nothing; the library registers none.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUIConfigurationTool : public CUIToolBase {
public:
    explicit CUIConfigurationTool(DrawShape kind);
    CUIConfigurationTool(const CUIConfigurationTool& other) = default;
    CUIConfigurationTool& operator=(const CUIConfigurationTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
