#include "BoxButton.h"

CBoxButton::CBoxButton() : m_crText(::GetSysColor(COLOR_BTNTEXT)) {}
CBoxButton::~CBoxButton() {}

BOOL CBoxButton::Bind(UINT id, CWnd* dialog)
{
    if (!SubclassDlgItem(id, dialog))
        return FALSE;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

COLORREF CBoxButton::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_crText;
    m_crText = colour;
    if (GetSafeHwnd() != NULL)
        Invalidate();
    return previous;
}

void CBoxButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    HDC hdc = item->hDC;
    CRect rc(item->rcItem);
    const BOOL pressed = (item->itemState & ODS_SELECTED) != 0;
    ::FillRect(hdc, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(hdc, &rc, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CString text;
    GetWindowText(text);
    if (pressed)
        rc.OffsetRect(1, 1);
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, (item->itemState & ODS_DISABLED) ? ::GetSysColor(COLOR_GRAYTEXT) : m_crText);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ old = font != NULL ? ::SelectObject(hdc, font) : NULL;
    ::DrawTextW(hdc, text, text.GetLength(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (old != NULL)
        ::SelectObject(hdc, old);
}
