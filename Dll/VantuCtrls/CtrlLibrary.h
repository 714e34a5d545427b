// Start-up of the control library and the values every control of it shares.
#pragma once
#include <afxwin.h>
#include "VantuCtrlsApi.h"

// Has the common-controls version and the colour depth of the library's image
// lists read (at their first use, below). Run once by the library's entry
// point; always 1.
VANTUCTRLS_API int InitCtrlLibrary(int reserved);

// A string of the library's own table, NULL while the program has no current
// resource module. The text lives in one shared buffer that the next call
// overwrites.
VANTUCTRLS_API const wchar_t* LoadCtrlString(UINT nID);

// The common-controls version, major in bits 48-63 and minor in bits 32-47.
VANTUCTRLS_API ULONGLONG GetCtrlLibraryComCtlVersion();
// The ILC_COLOR value of the library's image lists.
VANTUCTRLS_API int GetCtrlLibraryImageListColorFlag();

// The packed form of a common-controls version.
inline ULONGLONG MakeComCtlVersion(DWORD major, DWORD minor)
{
    return ((ULONGLONG)(major & 0xFFFF) << 48) | ((ULONGLONG)(minor & 0xFFFF) << 32);
}

// Image lists of 32 bits need version 6.0 of the common controls; older ones get 16.
VANTUCTRLS_API int ImageListColorFlagFor(int screenFlag, ULONGLONG comCtlVersion);

// The library's own module (for its resources).
VANTUCTRLS_API HINSTANCE GetCtrlLibraryResourceHandle();
