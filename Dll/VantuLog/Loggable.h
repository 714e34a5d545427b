// The process-wide log: any code, on any thread, adds a formatted line with a
// level; the line goes to the log window and, when enabled, the log file.
#pragma once

#include <afx.h>
#include <windows.h>
#include <stdarg.h>
#include "VantuLogExport.h"

// A string object passed to a log format stands for its characters, as it
// does in MFC; anything else is passed on unchanged.
template <class T> inline const T& VantuLogArg(const T& value) { return value; }
inline const wchar_t* VantuLogArg(const CString& value) { return value.GetString(); }
inline const char* VantuLogArg(const CStringA& value) { return value.GetString(); }

// Levels of AddLogLine: 1 blue, 2 grey, 3 orange, 4 light red, 5 red, 6 debug.
enum
{
    LOG_LEVEL_INFO = 1,
    LOG_LEVEL_GREY = 2,
    LOG_LEVEL_NOTICE = 3,
    LOG_LEVEL_WARNING = 4,
    LOG_LEVEL_ERROR = 5,
    LOG_LEVEL_DEBUG = 6
};

class VANTULOG_API CLoggable
{
public:
    // printf-style wide format (Windows conventions: %s is a wide string).
    // Outside text (device names, frame bytes) must go through "%s", never
    // be the format itself. flag is accepted and ignored.
    static void AddLogLine(int level, int flag, const wchar_t* format, ...);
    // The same with the format taken from the library's string table.
    static void AddLogLine(int level, int flag, UINT stringId, ...);
    static void AddDebugLogLine(int flag, const wchar_t* format, ...);
    static void AddDebugLogLine(int flag, UINT stringId, ...);

    // Calls with values take this path, so that a CString value reaches the
    // format as its characters instead of as an object.
    template <class... Args>
    static void AddLogLine(int level, int flag, const wchar_t* format, const Args&... args)
    {
        void (*addLine)(int, int, const wchar_t*, ...) = &CLoggable::AddLogLine;
        addLine(level, flag, format, VantuLogArg(args)...);
    }
    template <class... Args>
    static void AddDebugLogLine(int flag, const wchar_t* format, const Args&... args)
    {
        void (*addLine)(int, const wchar_t*, ...) = &CLoggable::AddDebugLogLine;
        addLine(flag, format, VantuLogArg(args)...);
    }

    // TRUE when a line added now would be written somewhere (the log is on
    // and has its window or its file): callers test it before they build
    // costly text such as a frame's hex dump.
    static BOOL IsWriting();

    // Dump lines at the debug level: "name: code, size=n, data=[xx xx ..]".
    void PacketToDebugLogLine(const wchar_t* name, char* data, UINT size, BYTE code) const;
    void TagToDebugLogLine(const wchar_t* name, const wchar_t* items, UINT size, BYTE code) const;

    // Text colour of a level in the log window.
    static COLORREF GetLevelColour(int level);

private:
    static void AddLogText(int level, int flag, const wchar_t* format, va_list args);
    static void AddLogFile(const wchar_t* line, COLORREF colour);
};
