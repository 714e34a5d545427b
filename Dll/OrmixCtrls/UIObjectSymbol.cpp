#include "UIObjectSymbol.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectSymbol::CUIObjectSymbol(const RectF& rect, DrawShape kind)
    : CUIObjectList()
{
    m_strName = L"Symbol";
    m_nKind = kind;
    SetGroupRect(rect);
}

CUIObjectSymbol::CUIObjectSymbol()
    : CUIObjectList()
{
    m_strName = L"Symbol";
    m_nKind = DrawShape::Symbol;
}

void CUIObjectSymbol::Init(DrawShape, RectF&)
{
}

void CUIObjectSymbol::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

int CUIObjectSymbol::GetType()
{
    return static_cast<int>(m_nKind);
}

} // namespace UXK
