// CDialogEx: a CDialog with an optional background colour of its own.
#include "AfxState.h"
#include "mfc/DialogEx.h"

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDialogEx::CDialogEx() : m_hBackBrush(NULL) {}
CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd), m_hBackBrush(NULL) {}
CDialogEx::CDialogEx(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_hBackBrush(NULL)
{
}

CDialogEx::~CDialogEx()
{
    if (m_hBackBrush != NULL)
        ::DeleteObject(m_hBackBrush);
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint)
{
    if (m_hBackBrush != NULL)
        ::DeleteObject(m_hBackBrush);
    m_hBackBrush = color == (COLORREF)-1 ? NULL : ::CreateSolidBrush(color);
    if (bRepaint && m_hWnd != NULL)
        ::InvalidateRect(m_hWnd, NULL, TRUE);
}

BOOL CDialogEx::OnEraseBkgnd(CDC* pDC)
{
    if (m_hBackBrush == NULL || pDC == NULL)
        return (BOOL)Default();
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    ::FillRect(pDC->GetSafeHdc(), &rc, m_hBackBrush);
    return TRUE;
}
