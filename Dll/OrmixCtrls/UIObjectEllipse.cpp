#include "UIObjectEllipse.h"

#include "UIGeometry.h"
#include "UIShapePaint.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectEllipse::CUIObjectEllipse(const RectF& rect, DrawShape shape)
    : CUIObject(rect, shape)
{
    m_strName = L"Ellipse";
}

CUIObjectEllipse::CUIObjectEllipse()
    : CUIObject()
{
    m_strName = L"Ellipse";
    m_nKind = DrawShape::Ellipse;
}

void CUIObjectEllipse::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
    m_bMovable = TRUE;
}

BOOL CUIObjectEllipse::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), m_coordinate.m_lineStyle.m_fWidth);
}

void CUIObjectEllipse::Draw(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    CUIObject::Draw(graphics);
    const RectF rect = GetPosition();
    OutlineShape(graphics, m_coordinate, rect, true, m_coordinate.m_lineStyle.m_fWidth);
    FillShape(graphics, m_coordinate, rect, true, false);
}

int CUIObjectEllipse::GetType()
{
    return static_cast<int>(m_nKind);
}

void CUIObjectEllipse::DrawContents(Graphics* graphics)
{
    DrawPlainEllipse(graphics, GetPosition());
}

void CUIObjectEllipse::DrawDragImage(Graphics* graphics, PointF&)
{
    if (graphics == nullptr)
        return;
    const RectF rect = GetPosition();
    OutlineShape(graphics, m_coordinate, rect, true, m_coordinate.m_lineStyle.m_fWidth * 1.0f);
    FillShape(graphics, m_coordinate, rect, true, true);
}

} // namespace UXK
