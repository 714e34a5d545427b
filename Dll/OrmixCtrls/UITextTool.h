// The tool of the canvas's Text mode: a press on a text object opens the
// in-place editor on it; a press anywhere else closes the editor, returns
// the canvas to Draw mode and is handled by the select tool.
#pragma once

#include "UIToolBase.h"

namespace UXK {

class ORMIXCTRLS_API CUITextTool : public CUIToolBase {
public:
    // Registers the text tool (kind ToolText).
    CUITextTool();
    CUITextTool(const CUITextTool& other) = default;
    CUITextTool& operator=(const CUITextTool& other) = default;

    void OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point) override;
    void OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point) override;
};

} // namespace UXK
