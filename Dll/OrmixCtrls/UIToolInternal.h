// Small helpers shared by the tool implementations (not exported).
#pragma once

#include "UICanvas.h"
#include "UIDocument.h"
#include "UIObject.h"

namespace UXK {
namespace ToolInternal {

// The tools that edit the document act only on its current canvas.
inline bool IsCurrentCanvas(CUICanvas* canvas)
{
    return canvas != nullptr && canvas->GetDocument() != nullptr
        && canvas->GetDocument()->GetCurrentCanvas() == canvas;
}

inline bool HasCapture(CUICanvas* canvas)
{
    return canvas != nullptr && canvas->GetSafeHwnd() != nullptr && ::GetCapture() == canvas->GetSafeHwnd();
}

inline CUIObject* FrontSelected(CUICanvas* canvas)
{
    if (canvas == nullptr || canvas->m_selection.empty())
        return nullptr;
    return canvas->m_selection.front();
}

inline void ArrowCursor()
{
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

} // namespace ToolInternal
} // namespace UXK
