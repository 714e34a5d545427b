// CCtrlView: a window that is a common control of a given window class,
// created with a given default style. The layer has no document/view
// architecture: the view is the control window itself.
#pragma once
#include "Wnd.h"

class AFX_CORE_API CCtrlView : public CWnd
{
    DECLARE_DYNCREATE(CCtrlView)
public:
    CCtrlView();
    CCtrlView(LPCTSTR lpszClass, DWORD dwStyle);
    virtual ~CCtrlView();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;

    CString m_strClass;
    DWORD m_dwDefaultStyle;
};
