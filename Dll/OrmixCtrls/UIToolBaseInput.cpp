// The parts of CUIToolBase that work on a canvas window: registration, the
// base mouse behaviour shared by the tools, and the focus rectangle.
#include "UIToolBase.h"

#include "UICanvas.h"
#include "UIDocument.h"
#include "UIObject.h"

namespace UXK {

CUIToolBase::CUIToolBase(DrawShape kind)
    : m_nKind(kind)
{
    m_tools.push_back(this);
}

CUIToolBase::CUIToolBase(const CUIToolBase& other)
    : m_nKind(other.m_nKind)
{
}

CUIToolBase& CUIToolBase::operator=(const CUIToolBase& other)
{
    m_nKind = other.m_nKind;
    return *this;
}

void CUIToolBase::OnLButtonDown(CUICanvas* canvas, UINT, const CPoint& point)
{
    if (canvas == nullptr)
        return;
    canvas->SetCapture();
    CPoint document = point;
    canvas->ClientToDoc(document);
    run_down = document;
    run_last = document;
    ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
}

void CUIToolBase::OnLButtonUp(CUICanvas*, UINT, const CPoint&)
{
    ::ReleaseCapture();
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

void CUIToolBase::OnMouseMove(CUICanvas*, UINT, const CPoint&)
{
}

void CUIToolBase::OnLButtonDblClk(CUICanvas* canvas, UINT, const CPoint&)
{
    if (canvas == nullptr || canvas->m_selection.size() != 1)
        return;
    CUIObject* object = canvas->m_selection.front();
    if (object != nullptr)
        object->ShowCoordinateDialog(canvas);
}

void CUIToolBase::OnRButtonDown(CUICanvas*, UINT, const CPoint&)
{
}

void CUIToolBase::FocusRect(CUICanvas* canvas, CPoint a, CPoint b)
{
    if (canvas == nullptr || canvas->GetSafeHwnd() == nullptr)
        return;
    canvas->DocToClient(a);
    canvas->DocToClient(b);
    CRect rect(a.x, a.y, b.x, b.y);
    rect.NormalizeRect();
    CClientDC dc(canvas);
    dc.DrawFocusRect(&rect);
}

} // namespace UXK
