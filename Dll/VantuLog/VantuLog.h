// VantuLog.dll: log window and log file, typed ini access, paths, locks and
// utilities. Including this header gives the whole exported interface.
#pragma once

#include <windows.h>
#include "VantuLogExport.h"

#include "Loggable.h"
#include "Ini.h"
#include "FileSpec.h"
#include "CSWrapper.h"
#include "LockMgr.h"
#include "VantuUtil.h"
#include "TextTrace.h"

extern "C" {

// Reads the section "Log" of the program's settings file, writing the
// defaults first when the file does not exist. The argument is ignored.
VANTULOG_API int InitLogLibrary(int reserved);
// Reads the settings and creates the (hidden) log window once.
VANTULOG_API int CreateLogWindow(void);
// Applies a show command when "LogWindowVisible" is on.
VANTULOG_API int ShowLogWindow(int nCmdShow);
// Destroys the log window and forgets it.
VANTULOG_API int CloseLogWindow(void);

// Test hook: a non-null time replaces the clock of the time-stamp prefix;
// null restores the real clock.
VANTULOG_API void VantuLogSetTestClock(const SYSTEMTIME* time);
// Writes the lines still waiting for the log file now (they reach it within
// a few tens of milliseconds anyway); for tests that read the file at once.
VANTULOG_API void VantuLogFlushFile(void);

} // extern "C"
