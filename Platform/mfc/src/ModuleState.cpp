// The module state of the program. It lives in this DLL so that the program and every library
// share one instance handle, one resource handle and one chain of extension libraries.
#include "mfc/ModuleState.h"
#include "mfc/String.h"

namespace
{
struct ModuleState
{
    CRITICAL_SECTION lock;
    HINSTANCE hInstance = NULL;
    HINSTANCE hResource = NULL;
    bool bResourceSet = false;  // until set, the resources are the program's own
    CDynLinkLibrary* pFirstDLL = NULL;
    ModuleState() { ::InitializeCriticalSection(&lock); }
    ~ModuleState() { ::DeleteCriticalSection(&lock); }
};

ModuleState& State()
{
    static ModuleState state;
    return state;
}

struct StateLock
{
    StateLock() { ::EnterCriticalSection(&State().lock); }
    ~StateLock() { ::LeaveCriticalSection(&State().lock); }
};

// The modules in search order: the resource handle, the extension libraries in the order they
// were linked in, then the program itself.
int CollectChain(HINSTANCE* phModules, int nMax)
{
    StateLock lock;
    int n = 0;
    auto add = [&](HINSTANCE h) {
        if (h == NULL)
            return;
        for (int i = 0; i < n && i < nMax; ++i)
            if (phModules[i] == h)
                return;
        if (n < nMax)
            phModules[n] = h;
        ++n;
    };
    add(AfxGetResourceHandle());
    for (CDynLinkLibrary* p = State().pFirstDLL; p; p = p->m_pNextDLL)
        if (!p->m_bSystem)
            add(p->m_hResource);
    add(AfxGetInstanceHandle());
    return n;
}
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    StateLock lock;
    if (State().hInstance == NULL)
        State().hInstance = ::GetModuleHandleW(NULL);
    return State().hInstance;
}

void AFXAPI AfxSetInstanceHandle(HINSTANCE hInst)
{
    StateLock lock;
    State().hInstance = hInst;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    StateLock lock;
    if (!State().bResourceSet)
        return AfxGetInstanceHandle();
    return State().hResource;  // NULL when a caller made no module current
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    StateLock lock;
    State().hResource = hInstResource;
    State().bResourceSet = true;
}

int AFXAPI AfxGetResourceChain(HINSTANCE* phModules, int nMax)
{
    return CollectChain(phModules, nMax);
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    HINSTANCE modules[64];
    int n = CollectChain(modules, 64);
    for (int i = 0; i < n && i < 64; ++i)
        if (::FindResourceW(modules[i], lpszName, lpszType) != NULL)
            return modules[i];
    return NULL;
}

HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID)
{
    HINSTANCE modules[64];
    int n = CollectChain(modules, 64);
    for (int i = 0; i < n && i < 64; ++i)
    {
        std::wstring text;
        if (AfxLoadStringResource(modules[i], nID, text))
            return modules[i];
    }
    return NULL;
}

BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (state.bInitialized)
        return TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = NULL;
    state.pFirstSharedFactory = NULL;
    state.bInitialized = TRUE;
    return TRUE;
}

void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    (void)bAll;
    if (!state.bInitialized)
        return;
    for (;;)
    {
        CDynLinkLibrary* pFound = NULL;
        {
            StateLock lock;
            for (CDynLinkLibrary* p = State().pFirstDLL; p; p = p->m_pNextDLL)
                if (p->m_hModule == state.hModule)
                {
                    pFound = p;
                    break;
                }
        }
        if (pFound == NULL)
            break;
        delete pFound;  // unlinks itself
    }
    state.bInitialized = FALSE;
}

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem), m_pNextDLL(NULL)
{
    StateLock lock;
    CDynLinkLibrary** pp = &State().pFirstDLL;
    while (*pp)
        pp = &(*pp)->m_pNextDLL;
    *pp = this;
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource)
    : m_hModule(hModule), m_hResource(hResource), m_bSystem(FALSE), m_pNextDLL(NULL)
{
    StateLock lock;
    CDynLinkLibrary** pp = &State().pFirstDLL;
    while (*pp)
        pp = &(*pp)->m_pNextDLL;
    *pp = this;
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    StateLock lock;
    for (CDynLinkLibrary** pp = &State().pFirstDLL; *pp; pp = &(*pp)->m_pNextDLL)
        if (*pp == this)
        {
            *pp = m_pNextDLL;
            break;
        }
}
