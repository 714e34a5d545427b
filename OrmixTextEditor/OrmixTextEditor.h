// The editor's application object: runs the main dialog modally and ends with it.
#pragma once
#include <afxwin.h>

class COrmixTextEditorDlg;

class COrmixTextEditorApp : public CWinApp
{
    DECLARE_DYNAMIC(COrmixTextEditorApp)
public:
    COrmixTextEditorApp();

    virtual BOOL InitInstance() override;
    virtual int ExitInstance() override;

    // The main dialog while it runs.
    COrmixTextEditorDlg* m_pMainDlg;
};

// The running main dialog, through the application object; NULL when there is none.
COrmixTextEditorDlg* GetEditorMainDialog();
