// Helpers shared by the sources of the library; not exported.
#pragma once

#include <afx.h>

// The window part of the framework layer is still being written; until it
// is complete the library builds without its log window.
#ifndef VANTULOG_HAS_WINDOWS
#define VANTULOG_HAS_WINDOWS 0
#endif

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
