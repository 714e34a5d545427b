// CMFCPropertyGridCtrl: drawing of the rows and of the description area, into an
// off-screen bitmap put on the screen in one step.
#include "AfxState.h"
#include "mfc/PropertyGridCtrl.h"
#include <algorithm>

namespace
{
COLORREF Blend(COLORREF a, COLORREF b, int nPercentOfA)
{
    auto mix = [nPercentOfA](int x, int y) { return (x * nPercentOfA + y * (100 - nPercentOfA)) / 100; };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

void Fill(HDC hdc, const RECT& rect, COLORREF color)
{
    ::SetBkColor(hdc, color);
    ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
}

void HLine(HDC hdc, int x1, int x2, int y, COLORREF color)
{
    RECT rect = { x1, y, x2, y + 1 };
    Fill(hdc, rect, color);
}

void VLine(HDC hdc, int x, int y1, int y2, COLORREF color)
{
    RECT rect = { x, y1, x + 1, y2 };
    Fill(hdc, rect, color);
}

void Frame(HDC hdc, const RECT& rect, COLORREF color)
{
    HLine(hdc, rect.left, rect.right, rect.top, color);
    HLine(hdc, rect.left, rect.right, rect.bottom - 1, color);
    VLine(hdc, rect.left, rect.top, rect.bottom, color);
    VLine(hdc, rect.right - 1, rect.top, rect.bottom, color);
}
}

BOOL CMFCPropertyGridCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;   // everything is painted in OnPaint
}

void CMFCPropertyGridCtrl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdcScreen = ::BeginPaint(m_hWnd, &ps);
    CRect rcClient;
    GetClientRect(rcClient);
    if (rcClient.IsRectEmpty())
    {
        ::EndPaint(m_hWnd, &ps);
        return;
    }
    HDC hdc = ::CreateCompatibleDC(hdcScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hdcScreen, rcClient.Width(), rcClient.Height());
    HGDIOBJ hOldBitmap = ::SelectObject(hdc, hBitmap);
    HGDIOBJ hOldFont = ::SelectObject(hdc, (HFONT)m_fontRegular);
    ::SetBkMode(hdc, TRANSPARENT);
    CDC dc;
    dc.m_hDC = hdc;

    const CRect rcList = GetListRect();
    Fill(hdc, rcClient, ::GetSysColor(COLOR_3DFACE));
    Fill(hdc, rcList, ::GetSysColor(COLOR_WINDOW));
    if (m_bVSDotNetLook)
    {
        // The left margin runs down the whole list in the group colour.
        CRect rcMargin(rcList.left, rcList.top, rcList.left + m_nRowHeight, rcList.bottom);
        Fill(hdc, rcMargin, ::GetSysColor(COLOR_3DFACE));
    }
    for (CMFCPropertyGridProperty* pProp : m_lstVisible)
    {
        if (pProp->m_Rect.top >= rcList.bottom)
            break;
        OnDrawProperty(&dc, pProp);
    }
    if (m_bDescriptionArea)
        OnDrawDescription(&dc, GetDescriptionRect());

    ::BitBlt(hdcScreen, 0, 0, rcClient.Width(), rcClient.Height(), hdc, 0, 0, SRCCOPY);
    dc.m_hDC = NULL;
    ::SelectObject(hdc, hOldFont);
    ::SelectObject(hdc, hOldBitmap);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hdc);
    ::EndPaint(m_hWnd, &ps);
}

void CMFCPropertyGridCtrl::OnDrawProperty(CDC* pDC, CMFCPropertyGridProperty* pProp)
{
    HDC hdc = pDC->m_hDC;
    const CRect rcRow = pProp->m_Rect;
    const COLORREF clrFace = ::GetSysColor(COLOR_3DFACE);
    const COLORREF clrLine = m_bVSDotNetLook ? clrFace : ::GetSysColor(COLOR_3DLIGHT);
    const COLORREF clrText = pProp->m_bEnabled ? ::GetSysColor(COLOR_WINDOWTEXT) : ::GetSysColor(COLOR_GRAYTEXT);
    const int nLevel = GetLevel(pProp);
    const int nIndent = (nLevel + 1) * m_nRowHeight;
    const BOOL bSelected = pProp == m_pSel;

    if (pProp->m_bGroup)
    {
        CRect rcGroup(rcRow);
        rcGroup.left += nLevel * m_nRowHeight;
        Fill(hdc, rcGroup, m_bVSDotNetLook ? clrFace : ::GetSysColor(COLOR_WINDOW));
        if (!pProp->m_lstSubItems.empty())
        {
            CRect rcBox(rcGroup.left, rcGroup.top, rcGroup.left + m_nRowHeight, rcGroup.bottom);
            DrawExpandBox(pDC, rcBox, pProp->m_bExpanded);
        }
        CRect rcName(rcRow.left + nIndent + 2, rcRow.top, rcRow.right - 2, rcRow.bottom);
        if (bSelected)
        {
            CRect rcSel(rcName.left - 2, rcRow.top, rcRow.right, rcRow.bottom - 1);
            Fill(hdc, rcSel, m_bFocused ? ::GetSysColor(COLOR_HIGHLIGHT) : Blend(clrFace, 0, 85));
        }
        ::SelectObject(hdc, (HFONT)m_fontBold);
        ::SetTextColor(hdc, bSelected && m_bFocused ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : clrText);
        ::DrawTextW(hdc, pProp->m_strName, -1, rcName, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        ::SelectObject(hdc, (HFONT)m_fontRegular);
        HLine(hdc, rcGroup.left, rcRow.right, rcRow.bottom - 1, m_bVSDotNetLook ? Blend(clrFace, 0, 90) : clrLine);
        return;
    }

    const int nSplit = rcRow.left + GetLeftColumnWidth();
    // Name
    CRect rcName(rcRow.left + nIndent, rcRow.top, std::min<int>(nSplit, rcRow.right), rcRow.bottom - 1);
    if (bSelected)
        Fill(hdc, rcName, m_bFocused ? ::GetSysColor(COLOR_HIGHLIGHT) : Blend(clrFace, 0, 85));
    ::SetTextColor(hdc, bSelected && m_bFocused ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : clrText);
    CRect rcNameText(rcName);
    rcNameText.DeflateRect(4, 0, 2, 0);
    ::DrawTextW(hdc, pProp->m_strName, -1, rcNameText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

    // Value (the edit in place covers it while it is open)
    const CRect rcValue = GetValueRect(pProp);
    if (!pProp->m_bInPlaceEdit && rcValue.Width() > 0)
    {
        const BOOL bBold = m_bMarkModifiedProperties && pProp->m_bIsModified;
        ::SelectObject(hdc, bBold ? (HFONT)m_fontBold : (HFONT)m_fontRegular);
        ::SetTextColor(hdc, clrText);
        CRect rcText(rcValue);
        rcText.DeflateRect(5, 0, 2, 0);
        const BOOL bList = !pProp->m_lstOptions.empty() && pProp->m_bEnabled;
        if (bList && bSelected)
        {
            const CRect rcButton = GetDropButtonRect(pProp);
            DrawDropButton(pDC, rcButton);
            rcText.right = rcButton.left - 1;
        }
        const CString strValue = pProp->FormatProperty();
        ::DrawTextW(hdc, strValue, -1, rcText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        ::SelectObject(hdc, (HFONT)m_fontRegular);
    }

    // Grid lines: below the row and between the columns.
    HLine(hdc, rcRow.left + (m_bVSDotNetLook ? m_nRowHeight : 0), rcRow.right, rcRow.bottom - 1, clrLine);
    if (nSplit < rcRow.right)
        VLine(hdc, nSplit, rcRow.top, rcRow.bottom, clrLine);
}

void CMFCPropertyGridCtrl::DrawExpandBox(CDC* pDC, CRect rect, BOOL bExpanded)
{
    HDC hdc = pDC->m_hDC;
    const int nSize = std::max(7, (std::min(rect.Width(), rect.Height()) / 2) | 1);
    const CPoint center = rect.CenterPoint();
    CRect rcBox(center.x - nSize / 2, center.y - nSize / 2, center.x + nSize / 2 + 1, center.y + nSize / 2 + 1);
    Fill(hdc, rcBox, ::GetSysColor(COLOR_WINDOW));
    Frame(hdc, rcBox, ::GetSysColor(COLOR_3DSHADOW));
    const COLORREF clrSign = ::GetSysColor(COLOR_WINDOWTEXT);
    HLine(hdc, rcBox.left + 2, rcBox.right - 2, center.y, clrSign);
    if (!bExpanded)
        VLine(hdc, center.x, rcBox.top + 2, rcBox.bottom - 2, clrSign);
}

void CMFCPropertyGridCtrl::DrawDropButton(CDC* pDC, CRect rect)
{
    ::DrawFrameControl(pDC->m_hDC, rect, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
}

void CMFCPropertyGridCtrl::OnDrawDescription(CDC* pDC, CRect rect)
{
    HDC hdc = pDC->m_hDC;
    Fill(hdc, rect, ::GetSysColor(COLOR_3DFACE));
    Frame(hdc, rect, ::GetSysColor(COLOR_3DSHADOW));
    if (m_pSel == NULL)
        return;
    CRect rcText(rect);
    rcText.DeflateRect(6, 4, 6, 3);
    ::SetTextColor(hdc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::SelectObject(hdc, (HFONT)m_fontBold);
    CRect rcName(rcText.left, rcText.top, rcText.right, rcText.top + m_nRowHeight - 2);
    ::DrawTextW(hdc, m_pSel->m_strName, -1, rcName, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    ::SelectObject(hdc, (HFONT)m_fontRegular);
    rcText.top = rcName.bottom + 2;
    ::DrawTextW(hdc, m_pSel->m_strDescr, -1, rcText, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}
