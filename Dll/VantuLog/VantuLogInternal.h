// Helpers shared by the sources of the library; not exported.
#pragma once

#include <afx.h>

namespace VantuLogInternal {

// Full path of the running program (GetModuleFileName of the EXE).
CString GetProgramPath();
// Folder of the running program, without a trailing separator.
CString GetProgramFolder();
// The current directory, without a trailing separator.
CString GetCurrentFolder();
// Removes every trailing "\" and "/".
void RemoveTrailingSeparators(CString& path);
// Module handle of VantuLog.dll itself.
HINSTANCE GetLibraryInstance();
void SetLibraryInstance(HINSTANCE hInstance);

} // namespace VantuLogInternal
