#include "UIObjectPolyLine.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectPolyLine::CUIObjectPolyLine(const RectF& rect, DrawShape shape)
    : CUIObjectPoly(rect, shape)
{
    m_nPointLimit = 0x10000;
}

CUIObjectPolyLine::CUIObjectPolyLine()
    : CUIObjectPoly()
{
    m_nKind = DrawShape::PolyLine;
    m_strName = GetDrawShapeName(m_nKind);
    m_nPointLimit = 0x10000;
}

} // namespace UXK
