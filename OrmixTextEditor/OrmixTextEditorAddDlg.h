// The modeless dialog that builds a new device instance in its own property grid.
#pragma once
#include <afxwin.h>

#include "UIObjectPropertyGrid.h"
#include "resource.h"

class COrmixTextEditorAddDlg : public CDialog
{
    DECLARE_DYNAMIC(COrmixTextEditorAddDlg)
public:
    enum { IDD = IDD_ADD_DEVICE_INSTANCE };
    COrmixTextEditorAddDlg();
    virtual ~COrmixTextEditorAddDlg();

    CUIObjectPropertyGrid& GetGrid() { return m_wndGrid; }

protected:
    virtual BOOL OnInitDialog() override;
    afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

    CUIObjectPropertyGrid m_wndGrid;
};

// Lays out a grid of the editor: the name column 40 % of the grid's width, the
// description area, the Visual-Studio-style drawing and bold marks on changed values.
void SetUpEditorGrid(CUIObjectPropertyGrid& grid);
