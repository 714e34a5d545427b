#include "CtrlLibrary.h"

#include <shlwapi.h>
#include "CSWrapper.h"
#include "LockMgr.h"
#include "VantuUtil.h"

namespace {

// Values before InitCtrlLibrary has run: version 9.0 and 32-bit image lists.
ULONGLONG g_comCtlVersion = MakeComCtlVersion(9, 0);
int g_imageListColorFlag = ILC_COLOR32;

// Constructed with the other statics, before the entry point runs.
CCSWrapper g_initLock;
CString g_ctrlString;
// Set by InitCtrlLibrary; the values are read from the system at their first
// use, not in the entry point: asking the common controls for their version
// loads and starts them (and the display driver with them) while the program
// is still being loaded, before it can show anything.
bool g_initAsked = false;
bool g_valuesRead = false;

void ReadLibraryValues()
{
    DWORD major = 4, minor = 0;
    if (HMODULE hComCtl = ::LoadLibraryW(L"comctl32.dll")) {
        auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(::GetProcAddress(hComCtl, "DllGetVersion"));
        if (getVersion) {
            DLLVERSIONINFO info = {};
            info.cbSize = sizeof(DLLVERSIONINFO);  // 20 bytes
            if (SUCCEEDED(getVersion(&info))) {
                major = info.dwMajorVersion;
                minor = info.dwMinorVersion;
            }
        }
        ::FreeLibrary(hComCtl);
    }
    g_comCtlVersion = MakeComCtlVersion(major, minor);
    g_imageListColorFlag = ImageListColorFlagFor(GetAppImageListColorFlag(), g_comCtlVersion);
    g_valuesRead = true;
}

void ReadLibraryValuesOnce()
{
    CLockMgr<CCSWrapper> lock(g_initLock, TRUE);
    if (g_initAsked && !g_valuesRead)
        ReadLibraryValues();
}

} // namespace

extern HINSTANCE VantuCtrlsModuleHandle();

ULONGLONG GetCtrlLibraryComCtlVersion()
{
    ReadLibraryValuesOnce();
    return g_comCtlVersion;
}

int GetCtrlLibraryImageListColorFlag()
{
    ReadLibraryValuesOnce();
    return g_imageListColorFlag;
}
HINSTANCE GetCtrlLibraryResourceHandle() { return VantuCtrlsModuleHandle(); }

int ImageListColorFlagFor(int screenFlag, ULONGLONG comCtlVersion)
{
    if (screenFlag == ILC_COLOR32 && comCtlVersion < MakeComCtlVersion(6, 0))
        return ILC_COLOR16;
    return screenFlag;
}

int InitCtrlLibrary(int /*reserved*/)
{
    CLockMgr<CCSWrapper> lock(g_initLock, TRUE);
    g_initAsked = true;
    g_valuesRead = false;
    return 1;
}

const wchar_t* LoadCtrlString(UINT nID)
{
    HINSTANCE hOld = AfxGetResourceHandle();
    if (hOld == NULL)
        return NULL;
    AfxSetResourceHandle(VantuCtrlsModuleHandle());
    g_ctrlString.Empty();
    g_ctrlString.LoadString(nID);
    AfxSetResourceHandle(hOld);
    return g_ctrlString;
}
