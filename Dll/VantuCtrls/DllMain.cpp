// Entry point of VantuCtrls.dll: the Korean locale, the registration as an
// extension module (its resources and classes join the program's search
// chain) and the library's shared values.
#include <afxwin.h>
#include <afxdllx.h>
#include <locale.h>

#include "CtrlLibrary.h"

static AFX_EXTENSION_MODULE VantuCtrlsDLL = {};

HINSTANCE VantuCtrlsModuleHandle()
{
    return VantuCtrlsDLL.hResource ? (HINSTANCE)VantuCtrlsDLL.hResource : (HINSTANCE)VantuCtrlsDLL.hModule;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        _wsetlocale(LC_ALL, L"Korean");
        if (!AfxInitExtensionModule(VantuCtrlsDLL, hInstance))
            return FALSE;
        new CDynLinkLibrary(VantuCtrlsDLL);
        InitCtrlLibrary(0);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        _wsetlocale(LC_ALL, L"Korean");
        AfxTermExtensionModule(VantuCtrlsDLL);
    }
    return TRUE;
}
