// CWinThread: threads, the message loop and the framework's pre-translation of messages.
#include "AfxState.h"
#include <process.h>
#include <cstdio>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

namespace
{
struct ThreadStartup
{
    CWinThread* pThread;
    HANDLE hEvent;       // set by the new thread once it has taken over
    HANDLE hEvent2;      // set by the creator once the thread may run on
    BOOL bError;
};

unsigned __stdcall AfxThreadEntry(void* pParam)
{
    ThreadStartup* pStartup = (ThreadStartup*)pParam;
    CWinThread* pThread = pStartup->pThread;
    AfxGetThreadState().pThread = pThread;
    HANDLE hEvent2 = pStartup->hEvent2;
    ::SetEvent(pStartup->hEvent);
    // The creator owns pStartup until it has seen hEvent; wait until it lets this thread go on.
    ::WaitForSingleObject(hEvent2, INFINITE);
    ::CloseHandle(hEvent2);

    if (pThread->m_pfnThreadProc != NULL)
    {
        UINT nResult = (*pThread->m_pfnThreadProc)(pThread->m_pThreadParams);
        AfxEndThread(nResult);
    }
    UINT nResult;
    if (!pThread->InitInstance())
        nResult = (UINT)pThread->ExitInstance();
    else
        nResult = (UINT)pThread->Run();
    AfxEndThread(nResult);
    return 0;
}
}

CWinThread::CWinThread()
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0),
      m_pThreadParams(NULL), m_pfnThreadProc(NULL)
{
}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0),
      m_pThreadParams(pParam), m_pfnThreadProc(pfnThreadProc)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != NULL && m_hThread != ::GetCurrentThread())
        ::CloseHandle(m_hThread);
    m_hThread = NULL;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    ThreadStartup startup;
    startup.pThread = this;
    startup.bError = FALSE;
    startup.hEvent = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    startup.hEvent2 = ::CreateEventW(NULL, TRUE, FALSE, NULL);
    if (startup.hEvent == NULL || startup.hEvent2 == NULL)
    {
        if (startup.hEvent)
            ::CloseHandle(startup.hEvent);
        if (startup.hEvent2)
            ::CloseHandle(startup.hEvent2);
        return FALSE;
    }
    unsigned nThreadID = 0;
    m_hThread = (HANDLE)_beginthreadex(lpSecurityAttrs, nStackSize, AfxThreadEntry, &startup,
                                       (dwCreateFlags & ~CREATE_SUSPENDED) | CREATE_SUSPENDED, &nThreadID);
    if (m_hThread == NULL)
    {
        ::CloseHandle(startup.hEvent);
        ::CloseHandle(startup.hEvent2);
        return FALSE;
    }
    m_nThreadID = nThreadID;
    ::ResumeThread(m_hThread);
    ::WaitForSingleObject(startup.hEvent, INFINITE);
    ::CloseHandle(startup.hEvent);
    // The thread now holds hEvent2; it runs on once released (and stays suspended when asked to).
    if (dwCreateFlags & CREATE_SUSPENDED)
        ::SuspendThread(m_hThread);
    ::SetEvent(startup.hEvent2);
    return TRUE;
}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance()
{
    return AfxGetThreadState().nQuitCode;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) { return AfxIsIdleMessage(pMsg); }

namespace {
// The idle update of the controls' states walks every window of the main
// window. Wine answers each step of the walk through its server, so a program
// with hundreds of windows that takes hundreds of posted messages a second
// (level-meter readings) spent a third of a core on the walk after each one.
// It runs at most every IDLE_UPDATE_PERIOD_MS; one skipped is made up by a
// thread timer at the end of the period, whose WM_TIMER (an idle message)
// starts the idle pass again, so the last change is still shown. The timer
// fires once: it is killed when it arrives, in whichever loop takes it.
const ULONGLONG IDLE_UPDATE_PERIOD_MS = 100;
thread_local ULONGLONG t_lastIdleUpdate = 0;
thread_local UINT_PTR t_idleUpdateTimer = 0;

void KillIdleUpdateTimer()
{
    if (t_idleUpdateTimer != 0)
        ::KillTimer(NULL, t_idleUpdateTimer);
    t_idleUpdateTimer = 0;
}

bool IsDescendantOf(HWND hWnd, HWND hAncestor)
{
    for (HWND hParent = ::GetAncestor(hWnd, GA_PARENT); hParent != NULL; hParent = ::GetAncestor(hParent, GA_PARENT))
    {
        if (hParent == hAncestor)
            return true;
    }
    return false;
}

// The permanent windows among the main window's descendants take the update.
// Walking the window tree (GetTopWindow, GW_HWNDNEXT) asks Wine's server at
// every step; the windows bound to objects are known here, and Wine answers a
// window's parent from the process's own memory.
void SendIdleUpdateCmdUI(CWnd* pMainWnd)
{
    const HWND hMain = pMainWnd->m_hWnd;
    for (const auto& bound : AfxPermanentWnds())
    {
        if (bound.first == hMain || !IsDescendantOf(bound.first, hMain))
            continue;
        // An earlier window's update may have destroyed this one.
        if (AfxLookupPermanentWnd(bound.first) == bound.second)
            AfxCallWndProc(bound.second, bound.first, WM_IDLEUPDATECMDUI, (WPARAM)TRUE, 0);
    }
}
} // namespace

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        // Let the main window update its controls' states.
        CWnd* pMainWnd = m_pMainWnd;
        if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->IsWindowVisible())
        {
            const ULONGLONG now = ::GetTickCount64();
            if (t_lastIdleUpdate == 0 || now - t_lastIdleUpdate >= IDLE_UPDATE_PERIOD_MS)
            {
                KillIdleUpdateTimer();
                t_lastIdleUpdate = now;
                SendIdleUpdateCmdUI(pMainWnd);
            }
            else if (t_idleUpdateTimer == 0)
            {
                t_idleUpdateTimer =
                    ::SetTimer(NULL, 0, static_cast<UINT>(IDLE_UPDATE_PERIOD_MS - (now - t_lastIdleUpdate)), NULL);
            }
        }
    }
    else if (lCount == 1)
    {
        AfxDeleteTempMaps();
    }
    return lCount < 1;
}

BOOL CWinThread::PumpMessage()
{
    return AfxPumpMessage();
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bWaiting = AfxPeekToPump();
    for (;;)
    {
        // Idle work while nothing waits; between its steps the loop looks again.
        while (bIdle && !bWaiting)
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
            else
                bWaiting = AfxPeekToPump();
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&AfxGetThreadState().msgPumped))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while ((bWaiting = AfxPeekToPump()) != FALSE);
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    return AfxInternalPreTranslateMessage(pMsg);
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != NULL; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL)
    {
        for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; ++p)
        {
            BOOL bMatch = (p->nMessage == 0xC000 && p->nCode == 1 && pMsg->message >= 0xC000 &&
                           *(const UINT*)p->nSig == pMsg->message) ||
                          (p->nMessage == pMsg->message && p->nSig == AfxSig_v_wl);
            if (bMatch)
            {
                (this->*reinterpret_cast<void (CCmdTarget::*)(WPARAM, LPARAM)>(p->pfn))(pMsg->wParam, pMsg->lParam);
                return TRUE;
            }
        }
    }
    return FALSE;
}

CWnd* CWinThread::GetMainWnd()
{
    if (m_pActiveWnd != NULL)
        return m_pActiveWnd;
    return m_pMainWnd;
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    wchar_t szText[256] = L"";
    e->GetErrorMessage(szText, _countof(szText));
    wchar_t buf[400];
    _snwprintf(buf, _countof(buf) - 1, L"OrmixMfc: %hs in the handler of message 0x%04X: %ls\n",
               e->GetRuntimeClass()->m_lpszClassName, pMsg ? pMsg->message : 0, szText);
    buf[_countof(buf) - 1] = 0;
    ::OutputDebugStringW(buf);
    if (pMsg != NULL && pMsg->message == WM_CREATE)
        return -1;  // the window is not made
    return 0;
}

// Thread functions

CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                                  DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    CWinThread* pThread = new CWinThread(pfnThreadProc, pParam);
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        pThread->Delete();
        return NULL;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    if (pThreadClass == NULL || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        AfxThrowInvalidArgException();
    CWinThread* pThread = (CWinThread*)pThreadClass->CreateObject();
    if (pThread == NULL)
        AfxThrowMemoryException();
    pThread->m_pThreadParams = NULL;
    if (!pThread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        pThread->Delete();
        return NULL;
    }
    pThread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        pThread->ResumeThread();
    return pThread;
}

void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete)
{
    AfxThreadState& state = AfxGetThreadState();
    CWinThread* pThread = state.pThread;
    if (pThread != NULL)
    {
        state.pThread = NULL;
        if (bDelete)
            pThread->Delete();
    }
    AfxDeleteTempMaps();
    _endthreadex(nExitCode);
}

CWinThread* AFXAPI AfxGetThread()
{
    CWinThread* pThread = AfxGetThreadState().pThread;
    if (pThread != NULL)
        return pThread;
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_nThreadID == ::GetCurrentThreadId())
        return pApp;
    return NULL;
}

// Pre-translation and pumping

BOOL AFXAPI AfxInternalPreTranslateMessage(MSG* pMsg)
{
    CWinThread* pThread = AfxGetThread();
    if (pMsg->hwnd == NULL && pThread != NULL && pThread->DispatchThreadMessageEx(pMsg))
        return TRUE;

    CWnd* pMainWnd = AfxGetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
        return TRUE;

    // A window outside the main window's tree (a modeless window of its own) gives the main
    // window the last chance, as its accelerators expect.
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMsg->hwnd != NULL)
    {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg)
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
        return pThread->PreTranslateMessage(pMsg);
    return AfxInternalPreTranslateMessage(pMsg);
}

// Looking at the queue and then taking the message with GetMessage would be
// two calls into Wine's server for every message; a look that takes it is one.
BOOL AfxPeekToPump()
{
    AfxThreadState& state = AfxGetThreadState();
    if (!state.bMsgPeeked && ::PeekMessageW(&state.msgPeeked, NULL, 0, 0, PM_REMOVE))
        state.bMsgPeeked = TRUE;
    return state.bMsgPeeked;
}

BOOL AFXAPI AfxPumpMessage()
{
    AfxThreadState& state = AfxGetThreadState();
    MSG msg;
    BOOL bRet;
    if (state.bMsgPeeked)
    {
        msg = state.msgPeeked;
        state.bMsgPeeked = FALSE;
        bRet = msg.message != WM_QUIT;
    }
    else
    {
        bRet = ::GetMessageW(&msg, NULL, 0, 0);
    }
    if (bRet != -1)
        state.msgPumped = msg;
    if (bRet == 0)
    {
        state.nQuitCode = (int)msg.wParam;  // the exit code ExitInstance returns
        return FALSE;
    }
    if (bRet == -1)
        return TRUE;
    if (msg.message == WM_TIMER && msg.hwnd == NULL && msg.wParam == t_idleUpdateTimer && t_idleUpdateTimer != 0)
        KillIdleUpdateTimer();
    if (msg.message != WM_KICKIDLE && !AfxPreTranslateMessage(&msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return TRUE;
}

BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg)
{
    // Mouse moves and caret blinks alone do not restart idle processing.
    static thread_local POINT ptCursorLast = { -1, -1 };
    static thread_local UINT nMsgLast = 0;
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        if (ptCursorLast.x == pMsg->pt.x && ptCursorLast.y == pMsg->pt.y && pMsg->message == nMsgLast)
            return FALSE;
        ptCursorLast = pMsg->pt;
        nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

void AFXAPI AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}
