// The modeless log window (dialog 4000) holding the log view.
#pragma once

#include <afxwin.h>
#include "PFRichEditCtrl.h"
#include "resource.h"

class CVantuLogDlg : public CDialog
{
public:
    enum { IDD = IDD_VANTULOG_DIALOG };

    CVantuLogDlg(int nMaxLine, CWnd* pParent = nullptr);
    virtual ~CVantuLogDlg();

    // Creates the window from template 4000.
    BOOL Create(CWnd* pParentWnd);
    // Appends a line, dropping the oldest when the view is full.
    void AddLine(const wchar_t* text, COLORREF colour);
    // Appends the lines in their order, as many AddLine calls would leave
    // the view, with one removal of the oldest lines and one insertion.
    void AddLines(const std::vector<CPFRichEditCtrl::ColouredLine>& lines);

    // The library's field that points at this window; cleared when the
    // window is finally destroyed.
    void SetBackPointer(CVantuLogDlg** ppSelf) { m_ppSelf = ppSelf; }

    CPFRichEditCtrl m_ctrlLog;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void PostNcDestroy();
    virtual void OnOK();
    virtual void OnCancel();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnWindowPosChanged(WINDOWPOS* pos);
    afx_msg LRESULT OnAppendPending(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int m_nMaxLine;
    CVantuLogDlg** m_ppSelf;
    BOOL m_bCreated;
};
