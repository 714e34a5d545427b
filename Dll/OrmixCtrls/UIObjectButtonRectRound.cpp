#include "UIObjectButtonRectRound.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonRectRound::CUIObjectButtonRectRound(const RectF& rect, DrawShape kind)
    : CUIObjectButton(rect, kind)
{
    m_strName = L"ButtonRectRound";
}

CUIObjectButtonRectRound::CUIObjectButtonRectRound()
    : CUIObjectButton()
{
    m_strName = L"ButtonRectRound";
}

void CUIObjectButtonRectRound::Init(DrawShape kind, RectF& rect)
{
    CUIObjectButton::Init(kind, rect);
    m_bMovable = TRUE;
}

} // namespace UXK
