// Free utilities of VantuLog: hex dumps, error texts, encodings, paths,
// file and folder dialogs, number formatting and debugger output.
#pragma once

#include <afx.h>
#include "VantuLogExport.h"

class CArchive;
class CFile;
class COleCurrency;

// Frame dump: "size=%u, data=[" then at most 128 bytes "%02X" separated by
// blanks, closed by "]" (or "..]" when cut). out unchanged for null data.
VANTULOG_API void GetHexDump(const BYTE* data, UINT size, CString& out);

// System message text of an error code (system default language, one line).
// Without a system text: "Error %u" ("Error 0x%08x" for codes with the top
// bit set); with bit 0 of flags set: "Error %u: text".
VANTULOG_API CString GetErrorMessage(DWORD code, DWORD flags = 0);
VANTULOG_API int GetErrorMessage(DWORD code, CString& text, DWORD flags = 0);
VANTULOG_API int GetSystemErrorString(DWORD code, CString& text);
VANTULOG_API int GetModuleErrorString(DWORD code, CString& text, const wchar_t* module);

// TRUE when a file exists at path with its read-only attribute set; reason
// then says so in the user's words. A save must not replace such a file:
// moving another file over it is refused on Windows but not under Wine, so
// every saver asks first instead of relying on the move to fail.
VANTULOG_API BOOL IsReadOnlyFile(const wchar_t* path, CString* reason = nullptr);

// Modal open (open true) or save dialog; TRUE and the chosen path on OK.
VANTULOG_API BOOL DialogBrowseFile(CString& path, const wchar_t* filter, const wchar_t* fileName,
                                   const wchar_t* defExt, DWORD flags, bool open);
// Folder browser; path must hold MAX_PATH characters.
VANTULOG_API bool SelectDir(HWND owner, wchar_t* path, const wchar_t* title, const wchar_t* caption);

VANTULOG_API CString EncodeBase16(const BYTE* data, UINT size);
// out must hold (length + 1) / 2 bytes.
VANTULOG_API void DecodeBase16(const char* text, UINT length, BYTE* out);
VANTULOG_API int DecodeLengthBase16(int length);
VANTULOG_API CString EncodeBase32(const BYTE* data, UINT size);
VANTULOG_API CString URLEncode(CString text);
VANTULOG_API CString URLDecode(CString text);
VANTULOG_API void URLDecode(CString& out, const wchar_t* text);

// 16-byte digest <-> 32 upper-case hex digits.
VANTULOG_API void md4str(const BYTE* digest, char* out);
VANTULOG_API const char* md4str(const BYTE* digest);
VANTULOG_API bool strmd4(const CString& text, BYTE* digest);
VANTULOG_API bool strmd4(const char* text, BYTE* digest);

VANTULOG_API wchar_t* stristr(const wchar_t* haystack, const wchar_t* needle);
extern "C" VANTULOG_API const wchar_t* SkipWhite(const wchar_t* text);

VANTULOG_API int CompareDirectories(const CString& a, const CString& b);
VANTULOG_API void MakeFoldername(wchar_t* path);
VANTULOG_API CString RemoveFileExtension(const CString& name);
VANTULOG_API CString MakeStringEscaped(CString text);
VANTULOG_API CString LeadingZero(DWORD n);
VANTULOG_API CString GetFormatedUInt(DWORD n);
VANTULOG_API void ConvertInt64ToCurrency(__int64 value, CString& text);
VANTULOG_API void ConvertCurrencyToInt64(__int64* value, CString text);
VANTULOG_API BOOL CurrencyToComma(COleCurrency& value, CString& text, int decimals);

VANTULOG_API unsigned __int64 GetDiskFileSize(const wchar_t* path);
VANTULOG_API unsigned __int64 GetFreeDiskSpaceX(const wchar_t* path);

// A string of the library's own table (fromCurrent 0) or of the current
// resource module; the text stays valid until the next call.
VANTULOG_API const wchar_t* GetResString(int id, int fromCurrent = 0);
VANTULOG_API int GetAppImageListColorFlag();
VANTULOG_API WORD DetectWinVersion();
VANTULOG_API BYTE GetRealPrio(BYTE p);

// One line of narrow text from a loading archive; returns the bytes stored.
VANTULOG_API int ReadString(CArchive& ar, char* buffer, int size);
VANTULOG_API void ShellOpenFile(CString file);
VANTULOG_API void ShellOpenFile(CString file, const wchar_t* verb);

VANTULOG_API void Debug(const wchar_t* format, ...);
VANTULOG_API void DebugHexDump(const BYTE* data, UINT size);
VANTULOG_API void DebugHexDump(CFile& file);
VANTULOG_API void DbgSetThreadName(const char* format, ...);
extern "C" VANTULOG_API void DecodeGeneric(void);
