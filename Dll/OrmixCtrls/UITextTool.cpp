#include "UITextTool.h"

#include "UIEdit.h"
#include "UIObjectTextEdit.h"
#include "UISelectTool.h"
#include "UIToolInternal.h"

namespace UXK {

using namespace ToolInternal;

CUITextTool::CUITextTool()
    : CUIToolBase(DrawShape::ToolText)
{
}

void CUITextTool::OnLButtonDown(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDown(canvas, flags, point);

    // The text objects of this library are the ones the editor opens on.
    CUIObject* hit = canvas->GetDocument()->ObjectAt(run_down);
    CUIObjectTextEdit* text = dynamic_cast<CUIObjectTextEdit*>(hit);
    if (text != nullptr) {
        if (canvas->m_pEdit != nullptr && canvas->m_pEdit->m_pObject == text)
            return;
        if (canvas->m_pEdit != nullptr)
            canvas->EditText(nullptr);
        canvas->EditText(text);
        return;
    }

    if (canvas->m_pEdit != nullptr)
        canvas->EditText(nullptr);
    canvas->m_nMode = CanvasModeDraw;
    if (CUISelectTool* select = CUISelectTool::Primary())
        select->OnLButtonDown(canvas, flags, point);
}

void CUITextTool::OnLButtonDblClk(CUICanvas* canvas, UINT flags, const CPoint& point)
{
    if (!IsCurrentCanvas(canvas))
        return;
    CUIToolBase::OnLButtonDblClk(canvas, flags, point);
}

} // namespace UXK
