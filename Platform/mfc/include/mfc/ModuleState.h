// Module state shared by every module of the program: the instance and resource handles and the
// chain of extension libraries searched for resources (strings, dialogs, pictures, menus).
#pragma once
#include "AfxCore.h"
#include "Object.h"

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
    CRuntimeClass* pFirstSharedClass;
    void* pFirstSharedFactory;
};

// Called from an extension library's DllMain (DLL_PROCESS_ATTACH) before CDynLinkLibrary is made.
AFX_CORE_API BOOL AFXAPI AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Called at DLL_PROCESS_DETACH: takes the library's links out of the chain.
AFX_CORE_API void AFXAPI AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One link of the resource chain; made with new in the library's DllMain, owned by the chain.
class AFX_CORE_API CDynLinkLibrary : public CObject
{
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    virtual ~CDynLinkLibrary();

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
    CDynLinkLibrary* m_pNextDLL;
};

// The modules of the chain, in search order, for code that walks them itself.
AFX_CORE_API int AFXAPI AfxGetResourceChain(HINSTANCE* phModules, int nMax);
