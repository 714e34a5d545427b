#include "OrmixTextEditor.h"

#include <afxcontrolbars.h>
#include <commctrl.h>

#include "OrmixTextEditorDlg.h"
#include "ProgramFolders.h"

IMPLEMENT_DYNAMIC(COrmixTextEditorApp, CWinApp)

COrmixTextEditorApp::COrmixTextEditorApp()
    : m_pMainDlg(NULL)
{
}

BOOL COrmixTextEditorApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    CreateProgramFolders();

    CShellManager* pShellManager = new CShellManager;
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));
    SetRegistryKey(L"로컬 응용 프로그램 마법사에서 생성된 응용 프로그램");

    COrmixTextEditorDlg* pDlg = new COrmixTextEditorDlg();
    m_pMainWnd = pDlg;
    m_pMainDlg = pDlg;
    pDlg->DoModal();

    delete pShellManager;
    m_pMainDlg = NULL;
    m_pMainWnd = NULL;
    delete pDlg;
    // The program ends with the dialog.
    return FALSE;
}

int COrmixTextEditorApp::ExitInstance()
{
    RestoreStartDirectory();
    return CWinApp::ExitInstance();
}

COrmixTextEditorDlg* GetEditorMainDialog()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || !pApp->IsKindOf(RUNTIME_CLASS(COrmixTextEditorApp)))
        return NULL;
    COrmixTextEditorDlg* pDlg = static_cast<COrmixTextEditorApp*>(pApp)->m_pMainDlg;
    return pDlg != NULL && pDlg->GetSafeHwnd() != NULL ? pDlg : NULL;
}
