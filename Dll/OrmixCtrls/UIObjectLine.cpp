#include "UIObjectLine.h"

#include "UIClipping.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectLine::CUIObjectLine(const RectF& rect, DrawShape shape)
    : CUIObjectPoly(rect, shape)
{
    m_nPointLimit = 2;
}

CUIObjectLine::CUIObjectLine()
    : CUIObjectPoly()
{
    m_nKind = DrawShape::Line;
    m_strName = GetDrawShapeName(m_nKind);
    m_nPointLimit = 2;
}

void CUIObjectLine::Draw(Graphics* graphics)
{
    Color color;
    const CUIShapeFormatLineStyle& style = m_coordinate.m_lineStyle;
    const float width = style.m_fWidth * 3.0f;
    std::deque<UISegment> segments;
    if (!SegmentsToDraw(graphics, width, &color, &segments))
        return;
    const GraphicsState state = graphics->Save();
    Pen pen(color, width);
    pen.SetAlignment(static_cast<PenAlignment>(style.m_nAlignment));
    pen.SetStartCap(static_cast<LineCap>(style.m_nStartCap));
    pen.SetEndCap(static_cast<LineCap>(style.m_nEndCap));
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    for (const UISegment& segment : segments)
        graphics->DrawLine(&pen, segment.start, segment.end);
    graphics->Restore(state);
}

void CUIObjectLine::RectMode()
{
    m_bMovable = FALSE;
}

} // namespace UXK
