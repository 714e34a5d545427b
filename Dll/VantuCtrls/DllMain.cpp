// Entry point of VantuCtrls.dll: the Korean locale and the registration as an
// extension module, so that its resources are found through the resource chain.
#include <afxwin.h>
#include <afxdllx.h>
#include <locale.h>

static AFX_EXTENSION_MODULE VantuCtrlsDLL = {};

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        setlocale(LC_ALL, "Korean");
        if (!AfxInitExtensionModule(VantuCtrlsDLL, hInstance))
            return FALSE;
        new CDynLinkLibrary(VantuCtrlsDLL);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(VantuCtrlsDLL);
    }
    return TRUE;
}
