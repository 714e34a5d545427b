#include "UIObjectButtonEllipse.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonEllipse::CUIObjectButtonEllipse(const RectF& rect, DrawShape kind)
    : CUIObjectButton(rect, kind)
{
    m_strName = L"ButtonEllipse";
}

CUIObjectButtonEllipse::CUIObjectButtonEllipse()
    : CUIObjectButton()
{
    m_strName = L"ButtonEllipse";
}

void CUIObjectButtonEllipse::Init(DrawShape kind, RectF& rect)
{
    CUIObjectButton::Init(kind, rect);
}

} // namespace UXK
