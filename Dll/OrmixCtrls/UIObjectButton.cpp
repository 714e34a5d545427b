#include "UIObjectButton.h"

#include "UIArchive.h"
#include "UIGeometry.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButton::CUIObjectButton(const RectF& rect, DrawShape kind)
    : CUIObject(rect, kind)
{
    m_strName = L"Button";
    ResetButtonFields(FALSE);
}

CUIObjectButton::CUIObjectButton()
    : CUIObject()
{
    m_strName = L"Button";
    m_nKind = DrawShape::Ellipse;
    ResetButtonFields(FALSE);
}

CUIObjectButton::~CUIObjectButton()
{
}

void CUIObjectButton::ResetButtonFields(BOOL allPainters)
{
    m_nButtonStyle = 0;
    m_nRadioGroup = 0;
    m_nButtonState = 0;
    m_bChecked = FALSE;
    m_bTracking = TRUE;
    m_strTooltip.Empty();
    m_bDrawNormal = TRUE;
    m_bDrawDown = allPainters;
    m_bDrawDisabled = allPainters;
    m_bDrawSpare = TRUE;
    m_bOver = allPainters;
    m_bDrawFocus = allPainters;
    m_bBorder = FALSE;
    m_nDrawStyle = 0;
}

void CUIObjectButton::Init(DrawShape kind, RectF& rect)
{
    CUIObject::Init(kind, rect);
    m_bMovable = TRUE;
    ResetButtonFields(FALSE);
}

BOOL CUIObjectButton::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), m_coordinate.m_lineStyle.m_fWidth);
}

int CUIObjectButton::HitTest(PointF& point, int mode)
{
    return CUIObject::HitTest(point, mode);
}

void CUIObjectButton::Serialize(CArchive& ar)
{
    CUIObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<int32_t>(m_nButtonStyle) << static_cast<int32_t>(m_nRadioGroup)
           << static_cast<int32_t>(m_nButtonState) << static_cast<int32_t>(m_bChecked)
           << static_cast<int32_t>(m_bTracking);
        ar << m_strTooltip;
        ar << static_cast<int32_t>(m_bDrawNormal) << static_cast<int32_t>(m_bDrawDown)
           << static_cast<int32_t>(m_bDrawDisabled) << static_cast<int32_t>(m_bDrawSpare)
           << static_cast<int32_t>(m_bOver) << static_cast<int32_t>(m_bDrawFocus)
           << static_cast<int32_t>(m_bChecked) << static_cast<int32_t>(m_bBorder)
           << static_cast<int32_t>(m_nDrawStyle);
    } else {
        int32_t style = 0, group = 0, state = 0, checked = 0, tracking = 0;
        ar >> style >> group >> state >> checked >> tracking;
        m_nButtonStyle = static_cast<UINT>(style);
        m_nRadioGroup = static_cast<UINT>(group);
        m_nButtonState = static_cast<UINT>(state);
        m_bTracking = tracking;
        ArchiveReadString(ar, m_strTooltip);
        int32_t drawStyle = 0;
        ar >> m_bDrawNormal >> m_bDrawDown >> m_bDrawDisabled >> m_bDrawSpare
           >> m_bOver >> m_bDrawFocus >> checked >> m_bBorder >> drawStyle;
        // The second copy of the checked flag is the one kept.
        m_bChecked = checked;
        m_nDrawStyle = static_cast<UINT>(drawStyle);
    }
}

void CUIObjectButton::TakePainterFlags()
{
    if (m_nButtonState > 5)
        return;
    const UINT s = m_nButtonState;
    m_bDrawNormal = s == 0;
    m_bDrawDown = s == 1;
    m_bDrawDisabled = s == 2;
    m_bOver = s == 3;
    m_bDrawFocus = s == 4;
    m_bChecked = s == 5;
}

void CUIObjectButton::Draw(Graphics* graphics)
{
    TakePainterFlags();
    if (m_bDrawNormal)
        DrawNormal(graphics);
    if (m_bDrawDown)
        DrawDown(graphics);
    if (m_bDrawDisabled)
        DrawDisabled(graphics);
    if (m_bOver)
        DrawOver(graphics);
    if (m_bDrawFocus)
        DrawFocus(graphics);
    if (m_bChecked)
        DrawChecked(graphics, 0);
}

void CUIObjectButton::Release()
{
    delete this;
}

void CUIObjectButton::DrawNormal(Graphics*) {}
void CUIObjectButton::DrawDown(Graphics*) {}
void CUIObjectButton::DrawDisabled(Graphics*) {}
void CUIObjectButton::DrawOver(Graphics*) {}
void CUIObjectButton::DrawFocus(Graphics*) {}
void CUIObjectButton::DrawChecked(Graphics*, int) {}

} // namespace UXK
