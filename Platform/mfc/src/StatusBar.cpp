// CStatusBar: panes of the common status bar control.
#include "AfxState.h"
#include "mfc/StatusBar.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

CStatusBar::CStatusBar() {}
CStatusBar::~CStatusBar() {}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The control-bar alignment bits are the framework's, not the control's.
    const DWORD style = (dwStyle & ~CBRS_BOTTOM) | WS_CHILD;
    return CWnd::Create(STATUSCLASSNAMEW, NULL, style, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (m_hWnd == NULL || nIDCount < 0 || nIDCount > 255 || (nIDCount > 0 && lpIDArray == NULL))
        return FALSE;
    m_ids.assign(lpIDArray, lpIDArray + nIDCount);
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    std::vector<int> edges(static_cast<size_t>(nIDCount > 0 ? nIDCount : 1), -1);
    for (int i = 0; i + 1 < nIDCount; ++i)
        edges[static_cast<size_t>(i)] = (rc.right - rc.left) * (i + 1) / nIDCount;
    ::SendMessageW(m_hWnd, SB_SETPARTS, (WPARAM)(nIDCount > 0 ? nIDCount : 1), (LPARAM)edges.data());
    for (int i = 0; i < nIDCount; ++i)
    {
        CString text;
        if (m_ids[static_cast<size_t>(i)] != ID_SEPARATOR)
            text.LoadString(m_ids[static_cast<size_t>(i)]);
        SetPaneText(i, text);
    }
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return (nIndex >= 0 && nIndex < GetCount()) ? m_ids[static_cast<size_t>(nIndex)] : ID_SEPARATOR;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (m_hWnd == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    const BOOL ok = (BOOL)::SendMessageW(m_hWnd, SB_SETTEXTW, (WPARAM)nIndex, (LPARAM)(lpszNewText ? lpszNewText : L""));
    if (bUpdate)
        ::InvalidateRect(m_hWnd, NULL, TRUE);
    return ok;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString text;
    if (m_hWnd == NULL || nIndex < 0 || nIndex >= GetCount())
        return text;
    const int length = LOWORD(::SendMessageW(m_hWnd, SB_GETTEXTLENGTHW, (WPARAM)nIndex, 0));
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, 0);
    ::SendMessageW(m_hWnd, SB_GETTEXTW, (WPARAM)nIndex, (LPARAM)buffer.data());
    text = buffer.data();
    return text;
}
