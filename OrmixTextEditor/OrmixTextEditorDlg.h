// The editor's main dialog: the instance tree on the left, the grid of the current
// instance on the right, Apply, Uuid reset, OK (write the file) and Cancel.
#pragma once
#include <afxwin.h>

#include "OrmixTextEditorAddDlg.h"
#include "UIObjectPropertyGrid.h"
#include "UIObjectTreeCtrl.h"
#include "resource.h"

class COrmixTextEditorDlg : public CDialog
{
    DECLARE_DYNAMIC(COrmixTextEditorDlg)
public:
    enum { IDD = IDD_ORMIXTEXTEDITOR_DIALOG };
    explicit COrmixTextEditorDlg(CWnd* pParent = NULL);
    virtual ~COrmixTextEditorDlg();

    CUIObjectTreeCtrl& GetTree() { return m_wndTree; }
    CUIObjectPropertyGrid& GetGrid() { return m_wndGrid; }
    COrmixTextEditorAddDlg& GetAddDialog() { return m_dlgAdd; }
    void EnableApply(BOOL bEnable);
    BOOL IsApplyEnabled() const;

protected:
    virtual BOOL OnInitDialog() override;
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBnClickedOk();
    afx_msg void OnBnClickedApply();
    afx_msg void OnBnClickedResetUuid();
    DECLARE_MESSAGE_MAP()

    void OnAddInstance();
    void OnDeleteInstance();
    void OnDeleteAllInstances();

    CUIObjectTreeCtrl m_wndTree;
    CUIObjectPropertyGrid m_wndGrid;
    COrmixTextEditorAddDlg m_dlgAdd;
    HICON m_hIcon;
};
