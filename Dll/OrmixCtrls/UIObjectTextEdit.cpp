#include "UIObjectTextEdit.h"

#include "UIGeometry.h"
#include "UIShapePaint.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectTextEdit::CUIObjectTextEdit(const RectF& rect, DrawShape shape)
    : CUIObject(rect, shape)
{
    m_strName = L"TextEdit";
}

CUIObjectTextEdit::CUIObjectTextEdit()
    : CUIObject()
{
    m_strName = L"TextEdit";
    m_nKind = DrawShape::TextEdit;
}

void CUIObjectTextEdit::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
    m_strName = L"TextEdit";
    SetPosition(rect);
}

BOOL CUIObjectTextEdit::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), m_coordinate.m_lineStyle.m_fWidth);
}

void CUIObjectTextEdit::Draw(Graphics*)
{
}

int CUIObjectTextEdit::GetType()
{
    return static_cast<int>(m_nKind);
}

void CUIObjectTextEdit::DrawContents(Graphics* graphics)
{
    DrawPlainEllipse(graphics, GetPosition());
}

void CUIObjectTextEdit::DrawDragImage(Graphics*, PointF&)
{
}

} // namespace UXK
