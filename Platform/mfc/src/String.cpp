// Formatting and conversion of the framework's strings. The Microsoft runtime's printf family
// is used on purpose: in a wide format %s takes a wide string and %S a narrow one.
#define __USE_MINGW_ANSI_STDIO 0
#include <stdio.h>
#include <wchar.h>
#include "mfc/String.h"

extern "C" {
_CRTIMP int __cdecl _vscwprintf(const wchar_t* format, va_list argptr);
_CRTIMP int __cdecl _vscprintf(const char* format, va_list argptr);
}

int AFXAPI AfxStringFormatV(std::wstring& out, const wchar_t* lpszFormat, va_list args)
{
    out.clear();
    if (lpszFormat == NULL)
        return 0;
    va_list count;
    va_copy(count, args);
    int nLength = _vscwprintf(lpszFormat, count);
    va_end(count);
    if (nLength <= 0)
        return 0;  // empty result, or a format the runtime refuses
    out.resize((size_t)nLength + 1);
    int nWritten = _vsnwprintf(&out[0], (size_t)nLength + 1, lpszFormat, args);
    out.resize(nWritten < 0 ? 0 : (size_t)nWritten);
    return (int)out.size();
}

int AFXAPI AfxStringFormatV(std::string& out, const char* lpszFormat, va_list args)
{
    out.clear();
    if (lpszFormat == NULL)
        return 0;
    va_list count;
    va_copy(count, args);
    int nLength = _vscprintf(lpszFormat, count);
    va_end(count);
    if (nLength <= 0)
        return 0;
    out.resize((size_t)nLength + 1);
    int nWritten = _vsnprintf(&out[0], (size_t)nLength + 1, lpszFormat, args);
    out.resize(nWritten < 0 ? 0 : (size_t)nWritten);
    return (int)out.size();
}

void AFXAPI AfxStringConvert(std::wstring& out, const char* psz, int nLength, UINT nCodePage)
{
    out.clear();
    if (psz == NULL || nLength <= 0)
        return;
    int n = ::MultiByteToWideChar(nCodePage, 0, psz, nLength, NULL, 0);
    if (n <= 0)
        return;
    out.resize((size_t)n);
    n = ::MultiByteToWideChar(nCodePage, 0, psz, nLength, &out[0], n);
    out.resize(n > 0 ? (size_t)n : 0);
}

void AFXAPI AfxStringConvert(std::string& out, const wchar_t* psz, int nLength, UINT nCodePage)
{
    out.clear();
    if (psz == NULL || nLength <= 0)
        return;
    int n = ::WideCharToMultiByte(nCodePage, 0, psz, nLength, NULL, 0, NULL, NULL);
    if (n <= 0)
        return;
    out.resize((size_t)n);
    n = ::WideCharToMultiByte(nCodePage, 0, psz, nLength, &out[0], n, NULL, NULL);
    out.resize(n > 0 ? (size_t)n : 0);
}

int AFXAPI AfxStringCompareNoCase(const char* a, const char* b)
{
    // Through UTF-16, so that the trail byte of a double-byte character is never folded as a letter.
    std::wstring wa, wb;
    AfxStringConvert(wa, a, (int)strlen(a));
    AfxStringConvert(wb, b, (int)strlen(b));
    return _wcsicmp(wa.c_str(), wb.c_str());
}

BOOL AFXAPI AfxLoadStringResource(HINSTANCE hInst, UINT nID, std::wstring& out)
{
    if (hInst == NULL)
        hInst = AfxFindStringResourceHandle(nID);
    if (hInst == NULL)
        return FALSE;
    // A string table block holds 16 strings, each a length word followed by its characters.
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW((nID >> 4) + 1), (LPCWSTR)RT_STRING);
    if (hRes == NULL)
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRes);
    const WORD* p = hGlobal ? (const WORD*)::LockResource(hGlobal) : NULL;
    DWORD cbSize = ::SizeofResource(hInst, hRes);
    if (p == NULL)
        return FALSE;
    const WORD* pEnd = p + cbSize / sizeof(WORD);
    for (UINT i = 0; i < (nID & 15); ++i)
    {
        if (p >= pEnd)
            return FALSE;
        p += 1 + *p;
    }
    if (p >= pEnd || *p == 0 || p + 1 + *p > pEnd)
        return FALSE;
    out.assign((const wchar_t*)(p + 1), (size_t)*p);
    return TRUE;
}

void AFXAPI AfxStringFormatMessageV(std::wstring& out, const wchar_t* lpszFormat, va_list* args)
{
    out.clear();
    LPWSTR pBuffer = NULL;
    DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, lpszFormat, 0, 0,
                               (LPWSTR)&pBuffer, 0, args);
    if (n && pBuffer)
        out.assign(pBuffer, n);
    if (pBuffer)
        ::LocalFree(pBuffer);
}

void AFXAPI AfxStringFormatMessageV(std::string& out, const char* lpszFormat, va_list* args)
{
    out.clear();
    LPSTR pBuffer = NULL;
    DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, lpszFormat, 0, 0,
                               (LPSTR)&pBuffer, 0, args);
    if (n && pBuffer)
        out.assign(pBuffer, n);
    if (pBuffer)
        ::LocalFree(pBuffer);
}
