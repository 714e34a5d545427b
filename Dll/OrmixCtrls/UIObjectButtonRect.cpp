#include "UIObjectButtonRect.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonRect::CUIObjectButtonRect(const RectF& rect, DrawShape kind)
    : CUIObjectButton(rect, kind)
{
    m_strName = L"ButtonRect";
    ResetButtonFields(TRUE);
}

CUIObjectButtonRect::CUIObjectButtonRect()
    : CUIObjectButton()
{
    m_strName = L"ButtonRect";
    ResetButtonFields(TRUE);
}

void CUIObjectButtonRect::Init(DrawShape kind, RectF& rect)
{
    CUIObjectButton::Init(kind, rect);
    m_bMovable = TRUE;
    ResetButtonFields(TRUE);
}

} // namespace UXK
