// Extension library B: joins the resource chain when it loads.
#include "ResDll.h"

namespace
{
AFX_EXTENSION_MODULE g_module = { 0 };
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(g_module, hInstance))
            return FALSE;
        new CDynLinkLibrary(g_module);
    }
    else if (dwReason == DLL_PROCESS_DETACH)
        AfxTermExtensionModule(g_module);
    return TRUE;
}

HINSTANCE ResBModule() { return g_module.hResource; }
