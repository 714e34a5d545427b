// CCtrlView.
#include "AfxState.h"
#include "afxcmn.h"

IMPLEMENT_DYNCREATE(CCtrlView, CWnd)

CCtrlView::CCtrlView() : m_dwDefaultStyle(WS_CHILD | WS_VISIBLE) {}
CCtrlView::CCtrlView(LPCTSTR lpszClass, DWORD dwStyle) : m_strClass(lpszClass), m_dwDefaultStyle(dwStyle) {}
CCtrlView::~CCtrlView() {}

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs)
{
    AfxInitCommonControlsOnce();
    cs.lpszClass = m_strClass;
    cs.style |= m_dwDefaultStyle;
    return CWnd::PreCreateWindow(cs);
}

BOOL CCtrlView::Create(LPCTSTR /*lpszClassName*/, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The control's own class, whatever the caller names.
    return CWnd::Create(m_strClass, lpszWindowName, dwStyle | m_dwDefaultStyle, rect, pParentWnd, nID, pContext);
}
