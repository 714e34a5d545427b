// CWnd: handle map, creation hook, subclassing, window procedure and the message-map dispatch.
#include "AfxState.h"
#include <set>
#include <string>
#include <cstdio>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace
{
const wchar_t kAfxWndClass[] = L"AfxWnd";

void LogHandlerException(const wchar_t* what, UINT nMsg)
{
    wchar_t buf[256];
    _snwprintf(buf, 255, L"OrmixMfc: %ls thrown by the handler of message 0x%04X; the message was ended\n", what, nMsg);
    buf[255] = 0;
    ::OutputDebugStringW(buf);
}

// A temporary CDC around a handle for the duration of one handler call.
struct TempDC
{
    CDC* pDC;
    explicit TempDC(HDC hDC) : pDC(CDC::FromHandle(hDC)) {}
};

BOOL IsImeClass(HWND hWnd, LPCREATESTRUCTW lpcs)
{
    if (::GetClassLongPtrW(hWnd, GCL_STYLE) & CS_IME)
        return TRUE;
    wchar_t szClassName[8] = { 0 };
    LPCWSTR pszClassName = szClassName;
    if (lpcs != NULL && !IS_INTRESOURCE(lpcs->lpszClass))
        pszClassName = lpcs->lpszClass;
    else
        ::GetClassNameW(hWnd, szClassName, _countof(szClassName));
    return pszClassName != NULL && _wcsicmp(pszClassName, L"ime") == 0;
}

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AfxThreadState& state = AfxGetThreadState();
    if (code != HCBT_CREATEWND)
        return ::CallNextHookEx(state.hHookOldCbtFilter, code, wParam, lParam);

    CWnd* pWndInit = state.pWndInit;
    HWND hWnd = (HWND)wParam;
    LPCREATESTRUCTW lpcs = ((LPCBT_CREATEWNDW)lParam)->lpcs;
    // The input-method window that the system makes for a thread's first window is not ours.
    if (pWndInit != NULL && !IsImeClass(hWnd, lpcs))
    {
        state.pWndInit = NULL;
        if (pWndInit->Attach(hWnd))
        {
            pWndInit->PreSubclassWindow();
            WNDPROC oldWndProc = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
            if (oldWndProc != AfxWndProc)
                pWndInit->m_pfnSuper = oldWndProc;
        }
    }
    return ::CallNextHookEx(state.hHookOldCbtFilter, code, wParam, lParam);
}

std::set<std::wstring>& RegisteredClassNames()
{
    static std::set<std::wstring> names;
    return names;
}

CRITICAL_SECTION& ClassLock()
{
    static CRITICAL_SECTION cs;
    static bool init = (::InitializeCriticalSection(&cs), true);
    (void)init;
    return cs;
}

void RegisterDefaultClass()
{
    WNDCLASSW wc = {};
    if (::GetClassInfoW(AfxGetInstanceHandle(), kAfxWndClass, &wc))
        return;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = kAfxWndClass;
    ::RegisterClassW(&wc);
}

UINT CtlColorType(UINT message)
{
    switch (message)
    {
    case WM_CTLCOLORMSGBOX: return CTLCOLOR_MSGBOX;
    case WM_CTLCOLOREDIT: return CTLCOLOR_EDIT;
    case WM_CTLCOLORLISTBOX: return CTLCOLOR_LISTBOX;
    case WM_CTLCOLORBTN: return CTLCOLOR_BTN;
    case WM_CTLCOLORDLG: return CTLCOLOR_DLG;
    case WM_CTLCOLORSCROLLBAR: return CTLCOLOR_SCROLLBAR;
    case WM_CTLCOLORSTATIC: return CTLCOLOR_STATIC;
    default: return CTLCOLOR_MSGBOX;
    }
}

template<typename F> F WndFn(AFX_PMSG pfn) { return reinterpret_cast<F>(static_cast<AFX_PMSGW>(pfn)); }
template<typename F> F CmdFn(AFX_PMSG pfn) { return reinterpret_cast<F>(pfn); }
}

// Window classes and the creation hook

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    wchar_t szName[128];
    HINSTANCE hInst = AfxGetInstanceHandle();
    _snwprintf(szName, _countof(szName) - 1, L"Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor,
               (void*)hbrBackground, (void*)hIcon);
    szName[_countof(szName) - 1] = 0;

    ::EnterCriticalSection(&ClassLock());
    auto it = RegisteredClassNames().insert(szName).first;
    LPCTSTR lpszName = it->c_str();
    ::LeaveCriticalSection(&ClassLock());

    WNDCLASSW wc = {};
    if (!::GetClassInfoW(hInst, lpszName, &wc))
    {
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = lpszName;
        if (!::RegisterClassW(&wc))
            AfxThrowResourceException();
    }
    return lpszName;
}

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    WNDCLASSW wc;
    if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &wc))
        return TRUE;
    return ::RegisterClassW(lpWndClass) != 0;
}

void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AfxThreadState& state = AfxGetThreadState();
    if (state.pWndInit == pWnd)
        return;
    if (state.hHookOldCbtFilter == NULL)
    {
        state.hHookOldCbtFilter = ::SetWindowsHookExW(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
        if (state.hHookOldCbtFilter == NULL)
            AfxThrowMemoryException();
    }
    state.pWndInit = pWnd;
}

BOOL AFXAPI AfxUnhookWindowCreate()
{
    AfxThreadState& state = AfxGetThreadState();
    if (state.hHookOldCbtFilter != NULL)
    {
        ::UnhookWindowsHookEx(state.hHookOldCbtFilter);
        state.hHookOldCbtFilter = NULL;
    }
    if (state.pWndInit != NULL)
    {
        state.pWndInit = NULL;
        return FALSE;  // the window was never bound
    }
    return TRUE;
}

// The window procedure

LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AfxThreadState& state = AfxGetThreadState();
    MSG oldState = state.lastSentMsg;
    state.lastSentMsg.hwnd = hWnd;
    state.lastSentMsg.message = nMsg;
    state.lastSentMsg.wParam = wParam;
    state.lastSentMsg.lParam = lParam;

    LRESULT lResult = 0;
    try
    {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        // An exception must not unwind through the system's window code.
        CWinThread* pThread = AfxGetThread();
        if (pThread != NULL)
            lResult = pThread->ProcessWndProcException(e, &state.lastSentMsg);
        else
        {
            LogHandlerException(L"an exception", nMsg);
            lResult = (nMsg == WM_CREATE) ? -1 : 0;
        }
        e->Delete();
    }
    catch (std::exception&)
    {
        LogHandlerException(L"a C++ exception", nMsg);
        lResult = (nMsg == WM_CREATE) ? -1 : 0;
    }
    catch (...)
    {
        LogHandlerException(L"an unknown exception", nMsg);
        lResult = (nMsg == WM_CREATE) ? -1 : 0;
    }

    if (nMsg == WM_NCDESTROY && AfxLookupPermanentWnd(hWnd) == pWnd)
    {
        // A class whose WM_NCDESTROY handler did not reach CWnd::OnNcDestroy still lets go here.
        pWnd->Detach();
        pWnd->PostNcDestroy();
    }
    state.lastSentMsg = oldState;
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || pWnd->m_hWnd != hWnd)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// Construction and the handle map

CWnd::CWnd() : m_hWnd(NULL), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(0) {}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_nFlags(0), m_pfnSuper(NULL), m_nModalResult(0) {}

CWnd::~CWnd()
{
    if (m_hWnd != NULL && AfxLookupPermanentWnd(m_hWnd) == this)
    {
        DWORD dwThread = ::GetWindowThreadProcessId(m_hWnd, NULL);
        if (dwThread == ::GetCurrentThreadId())
            ::DestroyWindow(m_hWnd);
        if (m_hWnd != NULL)
            Detach();
    }
}

CWnd::operator HWND() const { return GetSafeHwnd(); }

HWND CWnd::GetSafeHwnd() const
{
    const CWnd* self = this;
    return self == NULL ? NULL : m_hWnd;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    return AfxLookupPermanentWnd(hWnd);
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    CWnd* pWnd = AfxLookupPermanentWnd(hWnd);
    if (pWnd != NULL)
        return pWnd;
    AfxThreadState& state = AfxGetThreadState();
    auto it = state.tempWnds.find(hWnd);
    if (it != state.tempWnds.end())
        return it->second;
    pWnd = new CWnd(hWnd);
    state.tempWnds[hWnd] = pWnd;
    return pWnd;
}

void PASCAL CWnd::DeleteTempMap()
{
    AfxThreadState& state = AfxGetThreadState();
    std::unordered_map<HWND, CWnd*> temps;
    temps.swap(state.tempWnds);
    for (auto& e : temps)
    {
        e.second->m_hWnd = NULL;
        delete e.second;
    }
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL)
        return FALSE;
    if (!AfxAddPermanentWnd(hWndNew, this))
        return FALSE;  // another object has the window
    m_hWnd = hWndNew;
    // A temporary wrapper of the same window is no longer needed.
    AfxThreadState& state = AfxGetThreadState();
    auto it = state.tempWnds.find(hWndNew);
    if (it != state.tempWnds.end())
    {
        it->second->m_hWnd = NULL;
        delete it->second;
        state.tempWnds.erase(it);
    }
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL)
        AfxRemovePermanentWnd(hWnd, this);
    m_hWnd = NULL;
    return hWnd;
}

// Subclassing

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC oldWndProc = (WNDPROC)::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)AfxWndProc);
    if (oldWndProc != AfxWndProc)
        m_pfnSuper = oldWndProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == NULL)
        return NULL;
    if (m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = NULL;
    return Detach();
}

void CWnd::PreSubclassWindow() {}

// Creation and destruction

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
    {
        RegisterDefaultClass();
        cs.lpszClass = kAfxWndClass;
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != NULL)
        return FALSE;

    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;

    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    // A class nobody registered yet is one of the common controls: they are
    // started only then, so that a first window of the program's own (the
    // splash) does not wait for them.
    WNDCLASSEXW registered = {sizeof(registered)};
    if (!::GetClassInfoExW(cs.hInstance, cs.lpszClass, &registered))
        AfxInitCommonControlsOnce();

    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();  // the window was not made: the object is told as if it had been destroyed
    return hWnd != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), (HMENU)(UINT_PTR)nID, (LPVOID)pContext);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    HWND hWndOrig = m_hWnd;
    BOOL bPermanent = AfxLookupPermanentWnd(hWndOrig) == this;
    BOOL bResult = ::DestroyWindow(hWndOrig);
    // A permanent object has let go in OnNcDestroy (and may be gone); a temporary one lets go here.
    if (!bPermanent && m_hWnd == hWndOrig)
        m_hWnd = NULL;
    return bResult;
}

void CWnd::PostNcDestroy() {}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle());
}

void CWnd::OnNcDestroy()
{
    // The main window of a thread going away ends the thread's message loop.
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL && pThread->m_pMainWnd == this)
    {
        AfxPostQuitMessage(0);
        pThread->m_pMainWnd = NULL;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->m_pMainWnd == this && pThread != pApp)
        pApp->m_pMainWnd = NULL;

    WNDPROC pfnWndProc = (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
    Default();
    if ((WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == pfnWndProc && m_pfnSuper != NULL)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    Detach();
    PostNcDestroy();
}

// Message handling

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, nMsg, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, nMsg, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetThreadState().lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    AfxThreadState& state = AfxGetThreadState();
    state.lastSentMsg.time = (DWORD)::GetMessageTime();
    DWORD pos = ::GetMessagePos();
    state.lastSentMsg.pt.x = (short)LOWORD(pos);
    state.lastSentMsg.pt.y = (short)HIWORD(pos);
    return &state.lastSentMsg;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND)
    {
        if (OnCommand(wParam, lParam))
        {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY)
    {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        if (pNMHDR != NULL && pNMHDR->hwndFrom != NULL && OnNotify(wParam, lParam, &lResult))
        {
            if (pResult)
                *pResult = lResult;
            return TRUE;
        }
        return FALSE;
    }

    const AFX_MSGMAP* pMessageMap = GetMessageMap();
    const AFX_MSGMAP_ENTRY* lpEntry = NULL;
    if (message >= 0xC000 && message <= 0xFFFF)
    {
        // Registered messages: the entry holds the address of the variable with the number.
        for (const AFX_MSGMAP* pMap = pMessageMap; pMap != NULL && lpEntry == NULL;
             pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL)
        {
            for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; ++p)
                if (p->nMessage == 0xC000 && p->nCode == 0 && *(const UINT*)p->nSig == message)
                {
                    lpEntry = p;
                    break;
                }
        }
        if (lpEntry == NULL)
            return FALSE;
        lResult = (this->*WndFn<LRESULT (CWnd::*)(WPARAM, LPARAM)>(lpEntry->pfn))(wParam, lParam);
        if (pResult)
            *pResult = lResult;
        return TRUE;
    }

    UINT nLookup = message;
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        nLookup = WM_CTLCOLORMSGBOX;
    else if (message >= WM_REFLECT_BASE + WM_CTLCOLORMSGBOX && message <= WM_REFLECT_BASE + WM_CTLCOLORSTATIC)
        nLookup = WM_REFLECT_BASE + WM_CTLCOLORMSGBOX;
    lpEntry = FindMessageEntry(pMessageMap, nLookup, 0, 0);
    if (lpEntry == NULL)
    {
        // Owner-drawn list items: the control that owns them handles them unless the window does.
        HWND hWndCtrl = NULL;
        if (message == WM_COMPAREITEM && lParam != 0)
            hWndCtrl = ((LPCOMPAREITEMSTRUCT)lParam)->hwndItem;
        else if (message == WM_DELETEITEM && lParam != 0)
            hWndCtrl = ((LPDELETEITEMSTRUCT)lParam)->hwndItem;
        else if (message == WM_VKEYTOITEM || message == WM_CHARTOITEM)
            hWndCtrl = (HWND)lParam;
        if (hWndCtrl != NULL && hWndCtrl != m_hWnd)
            return ReflectLastMsg(hWndCtrl, pResult);
        return FALSE;
    }
    return DispatchEntry(lpEntry, message, wParam, lParam, pResult);
}

BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    AFX_PMSG pfn = lpEntry->pfn;
    CPoint point(lParam);
    switch (lpEntry->nSig)
    {
    case AfxSig_v_v:
        (this->*WndFn<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_b_v:
        lResult = (this->*WndFn<BOOL (CWnd::*)()>(pfn))();
        break;
    case AfxSig_is:
        lResult = (this->*WndFn<int (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_bs:
        lResult = (this->*WndFn<BOOL (CWnd::*)(LPCREATESTRUCT)>(pfn))((LPCREATESTRUCT)lParam);
        break;
    case AfxSig_bD:
    {
        TempDC dc((HDC)wParam);
        lResult = (this->*WndFn<BOOL (CWnd::*)(CDC*)>(pfn))(dc.pDC);
        break;
    }
    case AfxSig_v_u_ii:
        (this->*WndFn<void (CWnd::*)(UINT, int, int)>(pfn))((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_v_ii:
        (this->*WndFn<void (CWnd::*)(int, int)>(pfn))((short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_v_up:
        (this->*WndFn<void (CWnd::*)(UINT_PTR)>(pfn))((UINT_PTR)wParam);
        break;
    case AfxSig_v_W:
        (this->*WndFn<void (CWnd::*)(CWnd*)>(pfn))(CWnd::FromHandle((HWND)(message == WM_CAPTURECHANGED ? lParam : wParam)));
        break;
    case AfxSig_v_u_p:
        (this->*WndFn<void (CWnd::*)(UINT, CPoint)>(pfn))((UINT)wParam, point);
        break;
    case AfxSig_b_u_s_p:
        lResult = (this->*WndFn<BOOL (CWnd::*)(UINT, short, CPoint)>(pfn))(LOWORD(wParam), (short)HIWORD(wParam), point);
        break;
    case AfxSig_v_u_s_p:
        (this->*WndFn<void (CWnd::*)(UINT, short, CPoint)>(pfn))(LOWORD(wParam), (short)HIWORD(wParam), point);
        break;
    case AfxSig_v_uuu:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, UINT)>(pfn))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_W_p:
        (this->*WndFn<void (CWnd::*)(CWnd*, CPoint)>(pfn))(CWnd::FromHandle((HWND)wParam), point);
        break;
    case AfxSig_b_W_uu:
        lResult = (this->*WndFn<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_i_W_uu:
        lResult = (this->*WndFn<int (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(CWnd::FromHandle((HWND)wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_v_uu_W:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(LOWORD(wParam), HIWORD(wParam), (CScrollBar*)CWnd::FromHandle((HWND)lParam));
        break;
    case AfxSig_h_D_W_u:
    {
        TempDC dc((HDC)wParam);
        lResult = (LRESULT)(this->*WndFn<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(dc.pDC, CWnd::FromHandle((HWND)lParam), CtlColorType(message));
        break;
    }
    case AfxSig_h_D_u:
    {
        TempDC dc((HDC)wParam);
        HBRUSH hbr = (this->*WndFn<HBRUSH (CWnd::*)(CDC*, UINT)>(pfn))(dc.pDC, CtlColorType(message - WM_REFLECT_BASE));
        if (hbr == NULL)
            return FALSE;  // the control leaves its colours to the parent
        lResult = (LRESULT)hbr;
        break;
    }
    case AfxSig_v_b_u:
        (this->*WndFn<void (CWnd::*)(BOOL, UINT)>(pfn))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_v_b_dw:
        (this->*WndFn<void (CWnd::*)(BOOL, DWORD)>(pfn))((BOOL)wParam, (DWORD)lParam);
        break;
    case AfxSig_v_u_W_b:
        (this->*WndFn<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam), CWnd::FromHandle((HWND)lParam), (BOOL)HIWORD(wParam));
        break;
    case AfxSig_v_MINMAX:
        (this->*WndFn<void (CWnd::*)(MINMAXINFO*)>(pfn))((MINMAXINFO*)lParam);
        break;
    case AfxSig_v_POS:
        (this->*WndFn<void (CWnd::*)(WINDOWPOS*)>(pfn))((WINDOWPOS*)lParam);
        break;
    case AfxSig_v_i_DRAW:
        (this->*WndFn<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))((int)wParam, (LPDRAWITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_i_MEASURE:
        (this->*WndFn<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))((int)wParam, (LPMEASUREITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_DRAW:
        (this->*WndFn<void (CWnd::*)(LPDRAWITEMSTRUCT)>(pfn))((LPDRAWITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_MEASURE:
        (this->*WndFn<void (CWnd::*)(LPMEASUREITEMSTRUCT)>(pfn))((LPMEASUREITEMSTRUCT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_u_l:
        (this->*WndFn<void (CWnd::*)(UINT, LPARAM)>(pfn))((UINT)wParam, lParam);
        break;
    case AfxSig_h_v:
        lResult = (LRESULT)(this->*WndFn<HCURSOR (CWnd::*)()>(pfn))();
        break;
    case AfxSig_l_p:
        lResult = (this->*WndFn<LRESULT (CWnd::*)(CPoint)>(pfn))(point);
        break;
    case AfxSig_b_u_dw:
        lResult = (this->*WndFn<BOOL (CWnd::*)(UINT, DWORD_PTR)>(pfn))((UINT)wParam, (DWORD_PTR)lParam);
        break;
    case AfxSig_v_u_RAW:
        (this->*WndFn<void (CWnd::*)(UINT, HRAWINPUT)>(pfn))(GET_RAWINPUT_CODE_WPARAM(wParam), (HRAWINPUT)lParam);
        break;
    case AfxSig_v_M_u_b:
        (this->*WndFn<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle((HMENU)wParam), LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_v_DROP:
        (this->*WndFn<void (CWnd::*)(HDROP)>(pfn))((HDROP)wParam);
        break;
    case AfxSig_b_W_COPY:
        lResult = (this->*WndFn<BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*)>(pfn))(CWnd::FromHandle((HWND)wParam), (COPYDATASTRUCT*)lParam);
        break;
    case AfxSig_v_b:
        (this->*WndFn<void (CWnd::*)(BOOL)>(pfn))((BOOL)wParam);
        break;
    case AfxSig_u_v:
        lResult = (LRESULT)(this->*WndFn<UINT (CWnd::*)()>(pfn))();
        break;
    case AfxSig_v_b_NCCALC:
        (this->*WndFn<void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*)>(pfn))((BOOL)wParam, (NCCALCSIZE_PARAMS*)lParam);
        break;
    case AfxSig_v_u_RECT:
        (this->*WndFn<void (CWnd::*)(UINT, LPRECT)>(pfn))((UINT)wParam, (LPRECT)lParam);
        lResult = TRUE;
        break;
    case AfxSig_v_u_cstr:
        (this->*WndFn<void (CWnd::*)(UINT, LPCTSTR)>(pfn))((UINT)wParam, (LPCTSTR)lParam);
        break;
    case AfxSig_v_uu_M:
        (this->*WndFn<void (CWnd::*)(UINT, UINT, HMENU)>(pfn))(LOWORD(wParam), HIWORD(wParam), (HMENU)lParam);
        break;
    case AfxSig_v_uu:
        (this->*WndFn<void (CWnd::*)(UINT, UINT)>(pfn))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_lwl:
        lResult = (this->*WndFn<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_v_wl:
        (this->*CmdFn<void (CCmdTarget::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (hWndCtrl == NULL)
        nCode = CN_COMMAND;  // a menu item or an accelerator
    else
    {
        if (AfxGetThreadState().hLockoutNotifyWindow == m_hWnd)
            return TRUE;
        // The control that sent the notification gets it first (ON_CONTROL_REFLECT).
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = (UINT)(WORD)::GetDlgCtrlID(hWndCtrl);
    if (nID == 0)
        nID = (UINT)(WORD)pNMHDR->idFrom;
    int nCode = (int)pNMHDR->code;
    if (AfxGetThreadState().hLockoutNotifyWindow == m_hWnd)
        return TRUE;
    if (ReflectLastMsg(hWndCtrl, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    return OnCmdMsg(nID, MAKELONG(nCode, WM_NOTIFY), &notify, NULL);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (pWnd == NULL)
        return FALSE;
    return pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& msg = AfxGetThreadState().lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (uMsg)
    {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
        return CWnd::OnWndMsg(WM_REFLECT_BASE + uMsg, wParam, lParam, pResult);
    case WM_COMMAND:
    {
        int nCode = HIWORD(wParam);
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND), NULL, NULL))
        {
            if (pResult != NULL)
                *pResult = 1;
            return TRUE;
        }
        break;
    }
    case WM_NOTIFY:
    {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        AFX_NOTIFY notify;
        notify.pResult = pResult;
        notify.pNMHDR = pNMHDR;
        return CCmdTarget::OnCmdMsg(0, MAKELONG((int)pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        if (uMsg >= WM_CTLCOLORMSGBOX && uMsg <= WM_CTLCOLORSTATIC)
            return CWnd::OnWndMsg(WM_REFLECT_BASE + uMsg, wParam, lParam, pResult);
        break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

// Modal loops

int CWnd::RunModalLoop(DWORD dwFlags)
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= (WF_MODALLOOP | WF_CONTINUEMODAL);
    AfxThreadState& state = AfxGetThreadState();
    BOOL bWaiting = AfxPeekToPump();
    for (;;)
    {
        while (bIdle && !bWaiting)
        {
            if (bShowIdle)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessageW(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, (LPARAM)m_hWnd);
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
            else
                bWaiting = AfxPeekToPump();
        }
        do
        {
            if (!AfxPumpMessage())
            {
                // WM_QUIT ends the loop; it is posted again for the loop outside.
                AfxPostQuitMessage(state.nQuitCode);
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            MSG msg = state.msgPumped;
            if (bShowIdle && (msg.message == 0x118 || msg.message == WM_SYSKEYDOWN))
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!ContinueModal())
            {
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return m_nModalResult;
            }
            if (AfxIsIdleMessage(&msg))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while ((bWaiting = AfxPeekToPump()) != FALSE);
    }
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) && m_hWnd != NULL && ::IsWindow(m_hWnd);
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        PostMessage(WM_NULL);
    }
}

// Data exchange

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    AfxThreadState& state = AfxGetThreadState();
    HWND hWndOldLockout = state.hLockoutNotifyWindow;
    state.hLockoutNotifyWindow = m_hWnd;  // no notifications of the controls while they are filled
    BOOL bOK = FALSE;
    try
    {
        DoDataExchange(&dx);
        bOK = TRUE;
    }
    catch (CUserException* e)
    {
        e->Delete();
    }
    catch (CException* e)
    {
        state.hLockoutNotifyWindow = hWndOldLockout;
        throw e;
    }
    state.hLockoutNotifyWindow = hWndOldLockout;
    return bOK;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Attributes and helpers

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        if (!bOnlyPerm)
            ::SendMessageW(hWndChild, message, wParam, lParam);
        else
        {
            CWnd* pWnd = FromHandlePermanent(hWndChild);
            if (pWnd != NULL)
                AfxCallWndProc(pWnd, pWnd->m_hWnd, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(hWndChild) != NULL)
        {
            CWnd child(hWndChild);
            child.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            child.m_hWnd = NULL;
        }
    }
}

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtrW(hWnd, GWL_STYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtrW(hWnd, GWL_STYLE, (LONG_PTR)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongPtrW(hWnd, GWL_EXSTYLE, (LONG_PTR)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags); }
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags); }

void CWnd::GetWindowText(CString& rString) const
{
    int nLen = ::GetWindowTextLengthW(m_hWnd);
    ::GetWindowTextW(m_hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND hWnd = ::GetDlgItem(m_hWnd, nID);
    if (hWnd != NULL)
    {
        int nLen = ::GetWindowTextLengthW(hWnd);
        ::GetWindowTextW(hWnd, rString.GetBufferSetLength(nLen), nLen + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle((HFONT)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
}

