// CWinApp: the application object, the program body (AfxWinMain) and application settings.
#include "AfxState.h"
#include <richedit.h>
#include <shlwapi.h>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace
{
CWinApp* g_pApp = NULL;

LPTSTR DupString(LPCTSTR psz) { return psz ? _wcsdup(psz) : NULL; }
}

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWnd* AFXAPI AfxGetMainWnd()
{
    // A thread without a main window of its own sees the application's.
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL && pThread->GetMainWnd() != NULL)
        return pThread->GetMainWnd();
    return g_pApp != NULL ? g_pApp->m_pMainWnd : NULL;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    return g_pApp != NULL && g_pApp->m_pszAppName != NULL ? g_pApp->m_pszAppName : L"";
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(DupString(lpszAppName)), m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL), m_pszExeName(NULL), m_pszHelpFilePath(NULL), m_pszProfileName(NULL),
      m_pszRegistryKey(NULL)
{
    // The application object is a global of the program: one per process.
    g_pApp = this;
    m_nThreadID = ::GetCurrentThreadId();
    m_hThread = ::GetCurrentThread();
    m_bAutoDelete = FALSE;
}

CWinApp::~CWinApp()
{
    free((void*)m_pszAppName);
    free((void*)m_pszExeName);
    free((void*)m_pszHelpFilePath);
    free((void*)m_pszProfileName);
    free((void*)m_pszRegistryKey);
    m_hThread = NULL;
    if (g_pApp == this)
        g_pApp = NULL;
}

void CWinApp::SetCurrentHandles()
{
    if (m_hInstance == NULL)
        m_hInstance = AfxGetInstanceHandle();
    WCHAR szModule[MAX_PATH * 2];
    DWORD n = ::GetModuleFileNameW(m_hInstance, szModule, _countof(szModule));
    if (n == 0 || n >= _countof(szModule))
        lstrcpyW(szModule, L"Program.exe");
    LPWSTR pszName = ::PathFindFileNameW(szModule);
    CString strExe(pszName);
    int nDot = strExe.ReverseFind(L'.');
    if (nDot > 0)
        strExe = strExe.Left(nDot);
    if (m_pszExeName == NULL)
        m_pszExeName = DupString(strExe);
    if (m_pszAppName == NULL)
    {
        CString strTitle;
        if (!strTitle.LoadString(AFX_IDS_APP_TITLE))
            strTitle = strExe;
        m_pszAppName = DupString(strTitle);
    }
    if (m_pszProfileName == NULL)
        m_pszProfileName = DupString(CString(m_pszExeName) + L".INI");
    if (m_pszHelpFilePath == NULL)
    {
        CString strHelp(szModule);
        int nDotHelp = strHelp.ReverseFind(L'.');
        if (nDotHelp > 0)
            strHelp = strHelp.Left(nDotHelp);
        m_pszHelpFilePath = DupString(strHelp + L".HLP");
    }
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

int CWinApp::Run()
{
    if (m_pMainWnd == NULL)
    {
        // Nothing to wait for: without a main window the program ends.
        AfxPostQuitMessage(0);
    }
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount) { return CWinThread::OnIdle(lCount); }

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndTop = NULL;
    CWnd* pOwner = CWnd::GetSafeOwner(NULL, &hWndTop);
    struct EnableTop
    {
        HWND h;
        ~EnableTop() { if (h != NULL && ::IsWindow(h)) ::EnableWindow(h, TRUE); }
    } enableTop = { hWndTop };
    if ((nType & MB_ICONMASK) == 0)
    {
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL: nType |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: nType |= MB_ICONQUESTION; break;
        case MB_ABORTRETRYIGNORE:
        case MB_RETRYCANCEL: break;
        }
    }
    return ::MessageBoxW(pOwner->GetSafeHwnd(), lpszPrompt, AfxGetAppName(), nType);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, (LPCTSTR)RT_GROUP_ICON);
    return hInst ? ::LoadIconW(hInst, lpszResourceName) : NULL;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, (LPCTSTR)RT_GROUP_CURSOR);
    return hInst ? ::LoadCursorW(hInst, lpszResourceName) : NULL;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCEW(nIDResource)); }

// Settings

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    free((void*)m_pszRegistryKey);
    m_pszRegistryKey = DupString(lpszRegistryKey);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString strKey;
    if (strKey.LoadString(nIDRegistryKey))
        SetRegistryKey(strKey);
}

namespace
{
HKEY OpenSectionKey(const CWinApp* pApp, LPCTSTR lpszSection, BOOL bCreate)
{
    CString strPath;
    strPath.Format(L"Software\\%s\\%s\\%s", pApp->m_pszRegistryKey, pApp->m_pszAppName ? pApp->m_pszAppName : L"",
                   lpszSection ? lpszSection : L"");
    HKEY hKey = NULL;
    LONG lResult = bCreate ? ::RegCreateKeyExW(HKEY_CURRENT_USER, strPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                               KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
                           : ::RegOpenKeyExW(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hKey);
    return lResult == ERROR_SUCCESS ? hKey : NULL;
}
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey != NULL)
    {
        HKEY hKey = OpenSectionKey(this, lpszSection, FALSE);
        if (hKey == NULL)
            return (UINT)nDefault;
        DWORD dwValue = 0, dwType = 0, dwCount = sizeof(DWORD);
        LONG lResult = ::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, (LPBYTE)&dwValue, &dwCount);
        ::RegCloseKey(hKey);
        return (lResult == ERROR_SUCCESS && dwType == REG_DWORD) ? (UINT)dwValue : (UINT)nDefault;
    }
    return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey != NULL)
    {
        HKEY hKey = OpenSectionKey(this, lpszSection, TRUE);
        if (hKey == NULL)
            return FALSE;
        DWORD dwValue = (DWORD)nValue;
        LONG lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_DWORD, (const BYTE*)&dwValue, sizeof(dwValue));
        ::RegCloseKey(hKey);
        return lResult == ERROR_SUCCESS;
    }
    CString strValue;
    strValue.Format(L"%d", nValue);
    return ::WritePrivateProfileStringW(lpszSection, lpszEntry, strValue, m_pszProfileName);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    if (m_pszRegistryKey != NULL)
    {
        HKEY hKey = OpenSectionKey(this, lpszSection, FALSE);
        CString strValue(lpszDefault);
        if (hKey == NULL)
            return strValue;
        DWORD dwType = 0, dwCount = 0;
        if (::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, NULL, &dwCount) == ERROR_SUCCESS && dwType == REG_SZ)
        {
            CString strRead;
            DWORD nChars = dwCount / sizeof(WCHAR);
            if (::RegQueryValueExW(hKey, lpszEntry, NULL, &dwType, (LPBYTE)strRead.GetBuffer((int)nChars + 1), &dwCount) == ERROR_SUCCESS)
            {
                strRead.GetBuffer()[nChars] = 0;
                strRead.ReleaseBuffer();
                strValue = strRead;
            }
        }
        ::RegCloseKey(hKey);
        return strValue;
    }
    if (lpszDefault == NULL)
        lpszDefault = L"";
    DWORD nSize = 256;
    CString strValue;
    for (;;)
    {
        DWORD nRead = ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault, strValue.GetBuffer((int)nSize), nSize, m_pszProfileName);
        if (nRead < nSize - 1)
        {
            strValue.ReleaseBuffer((int)nRead);
            return strValue;
        }
        nSize *= 2;
    }
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_pszRegistryKey != NULL)
    {
        HKEY hKey = OpenSectionKey(this, lpszSection, TRUE);
        if (hKey == NULL)
            return FALSE;
        LONG lResult;
        if (lpszEntry == NULL)
            lResult = ERROR_SUCCESS;
        else if (lpszValue == NULL)
            lResult = ::RegDeleteValueW(hKey, lpszEntry);
        else
            lResult = ::RegSetValueExW(hKey, lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue,
                                       (DWORD)((wcslen(lpszValue) + 1) * sizeof(WCHAR)));
        ::RegCloseKey(hKey);
        return lResult == ERROR_SUCCESS;
    }
    return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}

// Program body

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    AfxSetInstanceHandle(hInstance);
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
    {
        pApp->m_hInstance = hInstance;
        pApp->m_hPrevInstance = hPrevInstance;
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        pApp->m_nThreadID = ::GetCurrentThreadId();
        pApp->SetCurrentHandles();
    }
    // The common controls are started by the first window or image list that needs them.
    return TRUE;
}

void AFXAPI AfxWinTerm()
{
    AfxDeleteTempMaps();
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return nReturnCode;  // a program on the framework defines one application object
    if (!AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return nReturnCode;
    AfxGetThreadState().nQuitCode = 0;
    if (!pApp->InitApplication())
    {
        AfxWinTerm();
        return nReturnCode;
    }
    if (!pApp->InitInstance())
    {
        if (pApp->m_pMainWnd != NULL)
            pApp->m_pMainWnd->DestroyWindow();
        nReturnCode = pApp->ExitInstance();
    }
    else
        nReturnCode = pApp->Run();
    AfxWinTerm();
    return nReturnCode;
}

// Message boxes and strings

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    CWnd* pOwner = CWnd::GetSafeOwner(NULL, NULL);
    return ::MessageBoxW(pOwner->GetSafeHwnd(), lpszText, NULL, nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString strPrompt;
    strPrompt.LoadString(nIDPrompt);
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(strPrompt, nType, nIDHelp);
}

void AFXAPI AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1)
{
    AfxFormatString2(rString, nIDS, lpsz1, NULL);
}

void AFXAPI AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2)
{
    CString strFormat;
    strFormat.LoadString(nIDS);
    rString.Empty();
    // %1 and %2 are replaced; other text is kept as it is.
    for (int i = 0; i < strFormat.GetLength(); ++i)
    {
        wchar_t ch = strFormat[i];
        if (ch == L'%' && i + 1 < strFormat.GetLength() && (strFormat[i + 1] == L'1' || strFormat[i + 1] == L'2'))
        {
            LPCTSTR lpsz = strFormat[i + 1] == L'1' ? lpsz1 : lpsz2;
            if (lpsz != NULL)
                rString += lpsz;
            ++i;
        }
        else
            rString += ch;
    }
}

BOOL AFXAPI AfxInitRichEdit2()
{
    static HMODULE hRichEdit2 = NULL;
    if (hRichEdit2 == NULL)
        hRichEdit2 = ::LoadLibraryW(L"riched20.dll");
    return hRichEdit2 != NULL;
}

BOOL AFXAPI AfxInitRichEdit()
{
    return AfxInitRichEdit2();
}
