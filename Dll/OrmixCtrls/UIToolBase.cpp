#include "UIToolBase.h"

#include <new>

#include "UIObjectEllipse.h"
#include "UIObjectLine.h"
#include "UIObjectList.h"
#include "UIObjectPolyLine.h"
#include "UIObjectRectangle.h"
#include "UIObjectSymbol.h"
#include "UIObjectTextEdit.h"

using namespace Gdiplus;

namespace UXK {

// Built before any other static object of the process, so that tools that
// are static objects of other files can register while they are built.
std::deque<CUIToolBase*> CUIToolBase::m_tools __attribute__((init_priority(101)));
DrawShape CUIToolBase::run_drawshape = DrawShape::Rectangle;
int CUIToolBase::run_handle = -1;
CPoint CUIToolBase::run_down(0, 0);
CPoint CUIToolBase::run_last(0, 0);
CRect CUIToolBase::run_h_rect(0, 0, 0, 0);

CUIToolBase* CUIToolBase::FindTool(DrawShape kind)
{
    for (CUIToolBase* tool : m_tools) {
        if (tool != nullptr && tool->m_nKind == kind)
            return tool;
    }
    return nullptr;
}

CUIObject* CUIToolBase::CreateUIObject(RectF rect, DrawShape kind)
{
    switch (kind) {
    case DrawShape::PolyLine: return new (std::nothrow) CUIObjectPolyLine(rect, kind);
    case DrawShape::Rectangle: return new (std::nothrow) CUIObjectRectangle(rect, kind);
    case DrawShape::Ellipse: return new (std::nothrow) CUIObjectEllipse(rect, kind);
    case DrawShape::TextEdit: return new (std::nothrow) CUIObjectTextEdit(rect, kind);
    case DrawShape::Symbol: return new (std::nothrow) CUIObjectSymbol(rect, kind);
    case DrawShape::List: return new (std::nothrow) CUIObjectList(rect, kind);
    default: return new (std::nothrow) CUIObjectLine(rect, kind);
    }
}

void CUIToolBase::MoveControl(const CPoint& origin, CPoint& point)
{
    const int dx = point.x - origin.x;
    const int dy = point.y - origin.y;
    const int a = dx < 0 ? -dx : dx;
    const int b = dy < 0 ? -dy : dy;
    const int m = a < b ? a : b;
    const int largest = a < b ? b : a;
    if (2 * m <= largest) {
        if (a >= b)
            point.y = origin.y;
        else
            point.x = origin.x;
        return;
    }
    point.x = dx >= 1 ? origin.x + m : origin.x - m;
    point.y = dy > 0 ? origin.y + m : origin.y - m;
}

void CUIToolBase::MoveControl(const CRect& rect, CPoint& point)
{
    const bool inside = point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
    if (inside)
        return;
    if (point.x < rect.left)
        point.x = rect.left;
    if (point.x > rect.right)
        point.x = rect.right;
    if (point.y < rect.top)
        point.y = rect.top;
    if (point.y > rect.bottom)
        point.y = rect.bottom;
}

} // namespace UXK
