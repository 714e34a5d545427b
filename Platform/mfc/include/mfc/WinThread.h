// CWinThread: a thread with an optional message loop; the framework's pre-translation of messages.
#pragma once
#include "CmdTarget.h"
#include "Wnd.h"

typedef UINT (AFX_CDECL* AFX_THREADPROC)(LPVOID);

class AFX_CORE_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    virtual ~CWinThread();

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    operator HANDLE() const { return m_hThread; }

    int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam); }

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    // The pre-translation of one message: thread messages through this object's map, then the
    // PreTranslateMessage chain of the target window up to the main window.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd();
    virtual void Delete();
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    BOOL DispatchThreadMessageEx(MSG* pMsg);

    LPVOID m_pThreadParams;
    AFX_THREADPROC m_pfnThreadProc;

protected:
    DECLARE_MESSAGE_MAP()
};

AFX_CORE_API CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                              UINT nStackSize = 0, DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
AFX_CORE_API CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                              DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
AFX_CORE_API void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);
AFX_CORE_API CWinThread* AFXAPI AfxGetThread();

// The pre-translation the main loop applies to every message it takes; pumps of the program
// call it for each message they take, so that nothing handled there is lost during a pump.
AFX_CORE_API BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
AFX_CORE_API BOOL AFXAPI AfxInternalPreTranslateMessage(MSG* pMsg);
// Takes one message (waiting for it), pre-translates and dispatches it; FALSE on WM_QUIT.
AFX_CORE_API BOOL AFXAPI AfxPumpMessage();
AFX_CORE_API BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg);
AFX_CORE_API void AFXAPI AfxPostQuitMessage(int nExitCode);
