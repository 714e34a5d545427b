// CDialogEx: a dialog that may paint its own background colour; otherwise a CDialog.
#pragma once
#include "Dialog.h"

class AFX_CORE_API CDialogEx : public CDialog
{
    DECLARE_DYNAMIC(CDialogEx)
public:
    CDialogEx();
    explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialogEx(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CDialogEx();

    // A colour other than the default one replaces the dialog's background brush.
    void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    HBRUSH m_hBackBrush;
};
