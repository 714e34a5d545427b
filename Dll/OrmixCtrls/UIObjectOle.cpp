#include "UIObjectOle.h"

using namespace Gdiplus;

namespace UXK {

BOOL CUIObjectOle::c_bShowItems = TRUE;

CUIObjectOle::CUIObjectOle(const RectF& rect, DrawShape kind)
    : CUIObject(rect, kind), m_nValue1(0), m_nValue2(0), m_pClientItem(nullptr)
{
}

CUIObjectOle::CUIObjectOle()
    : CUIObject(), m_nValue1(0), m_nValue2(0), m_pClientItem(nullptr)
{
}

void CUIObjectOle::ShowPreferenceDialog(CUICanvas*)
{
    // No dialog of its own: the wait cursor is shown and ended at once.
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    ::SetCursor(previous);
}

void CUIObjectOle::Serialize(CArchive& ar)
{
    CUIObject::Serialize(ar);
    if (ar.IsStoring())
        ar << static_cast<int32_t>(m_nValue1) << static_cast<int32_t>(m_nValue2);
    else
        ar >> m_nValue1 >> m_nValue2;
}

void CUIObjectOle::MoveTo(const int& handle, const PointF& delta)
{
    if (delta.X == 0.0f && delta.Y == 0.0f)
        return;
    CUIObject::MoveTo(handle, delta);
}

void CUIObjectOle::Draw(CDC*)
{
}

} // namespace UXK
