// Hands the mouse to the front selected object (symbols, buttons, charts)
// through its RelayEvent.
#pragma once

#include "UIDownTool.h"

namespace UXK {

class ORMIXCTRLS_API CUISymbolTool : public CUIDownTool {
public:
    explicit CUISymbolTool(DrawShape kind);
    CUISymbolTool(const CUISymbolTool& other) = default;
    CUISymbolTool& operator=(const CUISymbolTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonUp(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnMouseMove(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnRButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;

private:
    static void Relay(CUICanvas* canvas, UINT message, UINT flags, const CPoint& point);
};

} // namespace UXK
