// The small dialog that asks the list control's search for a text and the
// column to look in.
#pragma once
#include <afxwin.h>
#include "VantuCtrlsApi.h"

class CVantuListCtrl;

class VANTUCTRLS_API CDlgListSearchListSearch : public CDialog
{
    DECLARE_DYNAMIC(CDlgListSearchListSearch)
public:
    CDlgListSearchListSearch(CVantuListCtrl* pList, const CString& text, int nColumn, CWnd* pParent = NULL);
    virtual ~CDlgListSearchListSearch();

    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL) override;

    CVantuListCtrl* m_pList;
    CString m_strText;
    int m_nColumn;
    CComboBox m_comboColumn;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    afx_msg void OnChangeText();
    DECLARE_MESSAGE_MAP()
};
