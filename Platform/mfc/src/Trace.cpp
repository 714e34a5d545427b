// Diagnostic output to the debugger.
#include "mfc/String.h"

void AFX_CDECL AfxTrace(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    std::wstring text;
    AfxStringFormatV(text, lpszFormat, args);
    va_end(args);
    ::OutputDebugStringW(text.c_str());
}

BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine)
{
    char buffer[512];
    _snprintf(buffer, sizeof(buffer) - 1, "Assertion failed: %s(%d)\n", lpszFileName ? lpszFileName : "?", nLine);
    buffer[sizeof(buffer) - 1] = 0;
    ::OutputDebugStringA(buffer);
    return FALSE;
}
