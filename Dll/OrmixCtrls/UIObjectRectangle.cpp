#include "UIObjectRectangle.h"

#include "UIGeometry.h"
#include "UIShapePaint.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectRectangle::CUIObjectRectangle(const RectF& rect, DrawShape shape)
    : CUIObject(rect, shape)
{
    m_strName = L"Rectangle";
}

CUIObjectRectangle::CUIObjectRectangle()
    : CUIObject()
{
    m_strName = L"Rectangle";
    m_nKind = DrawShape::Rectangle;
}

void CUIObjectRectangle::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
    m_bMovable = TRUE;
}

void CUIObjectRectangle::Draw(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    CUIObject::Draw(graphics);
    const RectF rect = GetPosition();
    OutlineShape(graphics, m_coordinate, rect, false, m_coordinate.m_lineStyle.m_fWidth);
    FillShape(graphics, m_coordinate, rect, false, false);
}

int CUIObjectRectangle::GetType()
{
    return static_cast<int>(m_nKind);
}

void CUIObjectRectangle::DrawContents(Graphics*)
{
}

void CUIObjectRectangle::DrawDragImage(Graphics* graphics, PointF&)
{
    if (graphics == nullptr)
        return;
    const RectF rect = GetPosition();
    OutlineShape(graphics, m_coordinate, rect, false, m_coordinate.m_lineStyle.m_fWidth * 2.0f);
    FillShape(graphics, m_coordinate, rect, false, true);
}

} // namespace UXK
