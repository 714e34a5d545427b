// Start-up pieces of the canvas library: its module, and GDI+, which the
// program starts and stops through these functions (never the library's
// entry point, where GDI+ may not be started).
#pragma once

#include "UITypes.h"

namespace UXK {

// The module of OrmixCtrls.dll (window classes and resources are its own).
ORMIXCTRLS_API HINSTANCE GetLibraryInstance();

// Starts GDI+ for the library's drawing (version 1, no debug callback, the
// background thread and external codecs not suppressed). When GDI+ cannot be
// started it says so in a message box and returns FALSE. A second call while
// GDI+ runs only counts; each successful start wants one stop.
ORMIXCTRLS_API BOOL StartGdiplus();
// Shuts GDI+ down again after the last start; nothing when it is not running.
ORMIXCTRLS_API void StopGdiplus();
// TRUE while the library holds GDI+ started.
ORMIXCTRLS_API BOOL IsGdiplusStarted();

} // namespace UXK
