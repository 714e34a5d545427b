#include "UIObjectChartBase.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectChartBase::CUIObjectChartBase(const RectF& rect, DrawShape kind)
    : CUIObjectSymbol()
{
    m_strName = L"ChartBase";
    m_nKind = kind;
    SetGroupRect(rect);
}

CUIObjectChartBase::CUIObjectChartBase()
    : CUIObjectSymbol()
{
    m_strName = L"ChartBase";
    m_nKind = DrawShape::Symbol;
}

void CUIObjectChartBase::Init(DrawShape, RectF&)
{
}

void CUIObjectChartBase::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObjectChartBase::Draw(Graphics*)
{
}

int CUIObjectChartBase::GetType()
{
    return static_cast<int>(m_nKind);
}

} // namespace UXK
