// Entry point of VantuLog.dll: the Korean locale and the registration as an
// extension module, so that its dialog and strings are found through the
// resource chain.
#include <afxwin.h>
#include <afxdllx.h>
#include <locale.h>

#include "LogState.h"
#include "VantuLogInternal.h"

static AFX_EXTENSION_MODULE VantuLogDLL = {};

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        setlocale(LC_ALL, "Korean");
        VantuLogInternal::SetLibraryInstance(hInstance);
        if (!AfxInitExtensionModule(VantuLogDLL, hInstance))
            return FALSE;
        new CDynLinkLibrary(VantuLogDLL);
    } else if (dwReason == DLL_PROCESS_DETACH) {
        // Lines still buffered for the log file, such as the last ones of the run.
        VantuLogInternal::FlushLogFileAtExit();
        setlocale(LC_ALL, "Korean");
        AfxTermExtensionModule(VantuLogDLL);
    }
    return TRUE;
}
