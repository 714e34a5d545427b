#include "VantuUtil.h"

#include <afxwin.h>
#include <afxdlgs.h>
#include <afxdisp.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <shellapi.h>
#include <oleauto.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include "CSWrapper.h"
#include "LockMgr.h"
#include "VantuLogInternal.h"

using namespace VantuLogInternal;

namespace {

// Message text of FormatMessage made one line: the final CR LF cut, every
// inner CR LF one blank.
CString OneLine(const wchar_t* text)
{
    CString s(text ? text : L"");
    while (!s.IsEmpty() && (s[s.GetLength() - 1] == L'\n' || s[s.GetLength() - 1] == L'\r'))
        s = s.Left(s.GetLength() - 1);
    s.Replace(L"\r\n", L" ");
    return s;
}

int FormatMessageText(DWORD source, HMODULE module, DWORD code, CString& text)
{
    text.Empty();
    wchar_t* buffer = nullptr;
    DWORD n = ::FormatMessageW(source | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
                               module, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT),
                               (LPWSTR)&buffer, 0, nullptr);
    if (n != 0 && buffer != nullptr)
        text = OneLine(buffer);
    if (buffer != nullptr)
        ::LocalFree(buffer);
    return text.GetLength();
}

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

CCSWrapper& ResStringLock()
{
    static CCSWrapper lock;
    return lock;
}

} // namespace

// ---------------------------------------------------------------------------
// Dumps and error texts

void GetHexDump(const BYTE* data, UINT size, CString& out)
{
    if (data == nullptr)
        return;
    UINT shown = size < 128 ? size : 128;
    CString text;
    text.Format(L"size=%u", size);
    text += L", data=[";
    wchar_t* buffer = new wchar_t[(size_t)shown * 3 + 1];
    wchar_t* p = buffer;
    static const wchar_t digits[] = L"0123456789ABCDEF";
    for (UINT i = 0; i < shown; ++i) {
        if (i > 0)
            *p++ = L' ';
        *p++ = digits[data[i] >> 4];
        *p++ = digits[data[i] & 0x0F];
    }
    *p = 0;
    text += buffer;
    delete[] buffer;
    text += shown < size ? L"..]" : L"]";
    out = text;
}

int GetSystemErrorString(DWORD code, CString& text)
{
    return FormatMessageText(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, text);
}

int GetModuleErrorString(DWORD code, CString& text, const wchar_t* module)
{
    text.Empty();
    HMODULE handle = module ? ::GetModuleHandleW(module) : nullptr;
    if (handle == nullptr)
        return 0;
    return FormatMessageText(FORMAT_MESSAGE_FROM_HMODULE, handle, code, text);
}

int GetErrorMessage(DWORD code, CString& text, DWORD flags)
{
    CString message;
    GetSystemErrorString(code, message);
    CString number;
    if (code & 0x80000000u)
        number.Format(L"Error 0x%08x", (unsigned)code);
    else
        number.Format(L"Error %u", (unsigned)code);
    if (message.IsEmpty())
        text = number;
    else if (flags & 1)
        text = number + L": " + message;
    else
        text = message;
    return text.GetLength();
}

CString GetErrorMessage(DWORD code, DWORD flags)
{
    CString text;
    GetErrorMessage(code, text, flags);
    return text;
}

BOOL IsReadOnlyFile(const wchar_t* path, CString* reason)
{
    const DWORD attributes = path != nullptr ? ::GetFileAttributesW(path) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        (attributes & FILE_ATTRIBUTE_READONLY) == 0)
        return FALSE;
    if (reason != nullptr)
        *reason = L"읽기 전용 파일이므로 바꾸지 않았습니다.";
    return TRUE;
}

// ---------------------------------------------------------------------------
// Dialogs

BOOL DialogBrowseFile(CString& path, const wchar_t* filter, const wchar_t* fileName,
                      const wchar_t* defExt, DWORD flags, bool open)
{
    CFileDialog dialog(open ? TRUE : FALSE, defExt, fileName,
                       flags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER, filter, nullptr);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

namespace {

struct BrowseStart
{
    const wchar_t* caption;
    const wchar_t* path;
};

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data)
{
    if (message == BFFM_INITIALIZED && data != 0) {
        const BrowseStart* start = (const BrowseStart*)data;
        if (start->caption != nullptr)
            ::SetWindowTextW(window, start->caption);
        if (start->path != nullptr && *start->path != 0)
            ::SendMessageW(window, BFFM_SETSELECTIONW, TRUE, (LPARAM)start->path);
    }
    return 0;
}

} // namespace

bool SelectDir(HWND owner, wchar_t* path, const wchar_t* title, const wchar_t* caption)
{
    if (path == nullptr)
        return false;
    HRESULT com = ::CoInitialize(nullptr);
    wchar_t display[MAX_PATH] = {0};
    BrowseStart start = {caption, path};
    BROWSEINFOW info;
    memset(&info, 0, sizeof(info));
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.lpszTitle = title ? title : caption;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_VALIDATE | BIF_NEWDIALOGSTYLE | BIF_SHAREABLE;
    if (title != nullptr || caption != nullptr || *path != 0) {
        info.lpfn = BrowseCallback;
        info.lParam = (LPARAM)&start;
    }
    bool chosen = false;
    LPITEMIDLIST item = ::SHBrowseForFolderW(&info);
    if (item != nullptr) {
        wchar_t chosenPath[MAX_PATH] = {0};
        if (::SHGetPathFromIDListW(item, chosenPath)) {
            lstrcpynW(path, chosenPath, MAX_PATH);
            chosen = true;
        }
        ::CoTaskMemFree(item);
    }
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return chosen;
}

// ---------------------------------------------------------------------------
// Encodings

CString EncodeBase16(const BYTE* data, UINT size)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    CString text;
    if (data == nullptr)
        return text;
    wchar_t* buffer = new wchar_t[(size_t)size * 2 + 1];
    for (UINT i = 0; i < size; ++i) {
        buffer[2 * i] = digits[data[i] >> 4];
        buffer[2 * i + 1] = digits[data[i] & 0x0F];
    }
    buffer[(size_t)size * 2] = 0;
    text = buffer;
    delete[] buffer;
    return text;
}

namespace {

BYTE Base16Nibble(char c)
{
    unsigned char u = (unsigned char)toupper((unsigned char)c);
    if (u < '0' || u > 'F')
        return 0x0F;
    if (u <= '9')
        return (BYTE)(u - '0');
    if (u < 'A')
        return 9;   // the characters between '9' and 'A'
    return (BYTE)(u - 'A' + 10);
}

} // namespace

void DecodeBase16(const char* text, UINT length, BYTE* out)
{
    if (text == nullptr || out == nullptr)
        return;
    // The byte that an odd final character starts is cleared too, so its low
    // nibble is not left over from the caller's buffer.
    memset(out, 0, (length + 1) / 2);
    for (UINT i = 0; i < length; ++i) {
        BYTE nibble = Base16Nibble(text[i]);
        if (i % 2 == 0)
            out[i / 2] = (BYTE)(nibble << 4);
        else
            out[i / 2] |= nibble;
    }
}

int DecodeLengthBase16(int length)
{
    return length / 2;
}

CString EncodeBase32(const BYTE* data, UINT size)
{
    static const wchar_t alphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    CString text;
    if (data == nullptr)
        return text;
    unsigned buffer = 0;
    int bits = 0;
    for (UINT i = 0; i < size; ++i) {
        buffer = (buffer << 8) | data[i];
        bits += 8;
        while (bits >= 5) {
            text += alphabet[(buffer >> (bits - 5)) & 0x1F];
            bits -= 5;
        }
        buffer &= (1u << bits) - 1;
    }
    if (bits > 0)
        text += alphabet[(buffer << (5 - bits)) & 0x1F];
    return text;
}

CString URLEncode(CString text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        wchar_t c = text[i];
        if (c <= 0xFF) {
            if (iswalnum(c))
                out += c;
            else if (iswspace(c))
                out += L'+';
            else {
                CString hex;
                hex.Format(L"%%%02X", (unsigned)c);
                out += hex;
            }
        } else {
            // Beyond one byte: the UTF-8 bytes of the character, each escaped.
            int pair = (IS_HIGH_SURROGATE(c) && i + 1 < text.GetLength() && IS_LOW_SURROGATE(text[i + 1])) ? 2 : 1;
            wchar_t chars[2] = {c, pair == 2 ? text[i + 1] : L'\0'};
            char bytes[8];
            int n = ::WideCharToMultiByte(CP_UTF8, 0, chars, pair, bytes, sizeof(bytes), nullptr, nullptr);
            for (int k = 0; k < n; ++k) {
                CString hex;
                hex.Format(L"%%%02X", (unsigned)(BYTE)bytes[k]);
                out += hex;
            }
            i += pair - 1;
        }
    }
    return out;
}

void URLDecode(CString& out, const wchar_t* text)
{
    out.Empty();
    if (text == nullptr)
        return;
    size_t length = wcslen(text);
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == L'%' && i + 2 < length) {
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += (wchar_t)(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
}

CString URLDecode(CString text)
{
    CString out;
    URLDecode(out, text);
    return out;
}

void md4str(const BYTE* digest, char* out)
{
    static const char digits[] = "0123456789ABCDEF";
    if (out == nullptr)
        return;
    if (digest == nullptr) {
        out[0] = 0;
        return;
    }
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    out[32] = 0;
}

const char* md4str(const BYTE* digest)
{
    // One text per thread, so callers on different threads do not share it.
    static thread_local char text[33];
    md4str(digest, text);
    return text;
}

bool strmd4(const CString& text, BYTE* digest)
{
    if (digest == nullptr)
        return false;
    memset(digest, 0, 16);
    if (text.GetLength() != 32)
        return false;
    for (int i = 0; i < 16; ++i) {
        wchar_t pair[3] = {text[2 * i], text[2 * i + 1], 0};
        unsigned value = 0;
        if (swscanf(pair, L"%x", &value) != 1)
            return false;
        digest[i] = (BYTE)value;
    }
    return true;
}

bool strmd4(const char* text, BYTE* digest)
{
    if (digest == nullptr)
        return false;
    memset(digest, 0, 16);
    if (text == nullptr || strlen(text) < 32)
        return false;
    for (int i = 0; i < 16; ++i) {
        char pair[3] = {text[2 * i], text[2 * i + 1], 0};
        unsigned value = 0;
        if (sscanf(pair, "%x", &value) != 1)
            return false;
        digest[i] = (BYTE)value;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Texts and paths

wchar_t* stristr(const wchar_t* haystack, const wchar_t* needle)
{
    if (haystack == nullptr || needle == nullptr)
        return nullptr;
    if (*needle == 0)
        return (wchar_t*)haystack;
    for (const wchar_t* start = haystack; *start != 0; ++start) {
        const wchar_t* h = start;
        const wchar_t* n = needle;
        while (*h != 0 && *n != 0 && towlower(*h) == towlower(*n)) {
            ++h;
            ++n;
        }
        if (*n == 0)
            return (wchar_t*)start;
    }
    return nullptr;
}

extern "C" const wchar_t* SkipWhite(const wchar_t* text)
{
    if (text == nullptr)
        return nullptr;
    while (*text == L'\t' || *text == L'\n' || *text == L'\r' || *text == L' ')
        ++text;
    return text;
}

int CompareDirectories(const CString& a, const CString& b)
{
    if (a.CompareNoCase(b) == 0)
        return 0;
    CString left = a, right = b;
    if (!left.IsEmpty() && left[left.GetLength() - 1] == L'\\')
        left = left.Left(left.GetLength() - 1);
    if (!right.IsEmpty() && right[right.GetLength() - 1] == L'\\')
        right = right.Left(right.GetLength() - 1);
    int result = left.CompareNoCase(right);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

void MakeFoldername(wchar_t* path)
{
    if (path == nullptr)
        return;
    size_t length = wcslen(path);
    if (length < MAX_PATH) {
        wchar_t result[MAX_PATH + 1] = {0};
        // Canonicalising never makes the text longer than the caller's.
        if (::PathCanonicalizeW(result, path) && wcslen(result) <= length)
            wcscpy(path, result);
    }
    ::PathRemoveBackslashW(path);
}

CString RemoveFileExtension(const CString& name)
{
    int dot = name.ReverseFind(L'.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString MakeStringEscaped(CString text)
{
    text.Replace(L"&", L"&&");
    return text;
}

CString LeadingZero(DWORD n)
{
    CString text;
    if (n < 10)
        text.Format(L"0%i", (int)n);
    else
        text.Format(L"%i", (int)n);
    return text;
}

CString GetFormatedUInt(DWORD n)
{
    wchar_t digits[16];
    _snwprintf(digits, 16, L"%u", (unsigned)n);
    digits[15] = 0;
    NUMBERFMTW format;
    memset(&format, 0, sizeof(format));
    format.NumDigits = 0;
    format.LeadingZero = 0;
    format.Grouping = 3;
    format.lpDecimalSep = (LPWSTR)L",";
    format.lpThousandSep = (LPWSTR)L".";
    format.NegativeOrder = 0;
    wchar_t result[24] = {0};
    if (::GetNumberFormatW(LOCALE_SYSTEM_DEFAULT, 0, digits, &format, result, 24) == 0)
        return CString(digits);
    return CString(result);
}

void ConvertInt64ToCurrency(__int64 value, CString& text)
{
    wchar_t buffer[32];
    _snwprintf(buffer, 32, L"%I64d", value);
    buffer[31] = 0;
    text = buffer;
}

void ConvertCurrencyToInt64(__int64* /*value*/, CString /*text*/)
{
}

BOOL CurrencyToComma(COleCurrency& value, CString& text, int decimals)
{
    if (value.GetStatus() != COleCurrency::valid)
        return FALSE;
    BSTR formatted = nullptr;
    if (FAILED(::VarBstrFromCy(value.m_cur, LOCALE_USER_DEFAULT, 0, &formatted)) || formatted == nullptr)
        return FALSE;
    CString number(formatted);
    ::SysFreeString(formatted);

    CString sign;
    if (!number.IsEmpty() && number[0] == L'-') {
        sign = L"-";
        number = number.Mid(1);
    }
    // The locale's decimal separator is the first character that is not a digit.
    int separator = -1;
    for (int i = 0; i < number.GetLength(); ++i) {
        if (!iswdigit(number[i])) {
            separator = i;
            break;
        }
    }
    CString integer = separator >= 0 ? number.Left(separator) : number;
    CString fraction = separator >= 0 ? number.Mid(separator + 1) : CString();

    CString grouped;
    int count = 0;
    for (int i = integer.GetLength() - 1; i >= 0; --i) {
        if (count > 0 && count % 3 == 0)
            grouped = L"," + grouped;
        grouped = CString(integer[i]) + grouped;
        ++count;
    }
    if (grouped.IsEmpty())
        grouped = L"0";

    if (decimals < 0)
        decimals = 0;
    while (fraction.GetLength() < decimals)
        fraction += L"0";
    fraction = fraction.Left(decimals);

    CString result = sign + grouped;
    if (decimals > 0)
        result += L"." + fraction;
    text = result.Left(31);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Files and disks

unsigned __int64 GetDiskFileSize(const wchar_t* path)
{
    if (path == nullptr)
        return 0;
    typedef DWORD(WINAPI * CompressedSizeFn)(LPCWSTR, LPDWORD);
    static CompressedSizeFn compressedSize =
        reinterpret_cast<CompressedSizeFn>(
            reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetCompressedFileSizeW")));
    if (compressedSize != nullptr) {
        DWORD high = 0;
        ::SetLastError(NO_ERROR);
        DWORD low = compressedSize(path, &high);
        if (low != INVALID_FILE_SIZE || ::GetLastError() == NO_ERROR)
            return ((unsigned __int64)high << 32) | low;
    }
    WIN32_FIND_DATAW data;
    HANDLE find = ::FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE)
        return 0;
    ::FindClose(find);
    return ((unsigned __int64)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

unsigned __int64 GetFreeDiskSpaceX(const wchar_t* path)
{
    if (path == nullptr)
        return 0;
    typedef BOOL(WINAPI * FreeSpaceExFn)(LPCWSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    static FreeSpaceExFn freeSpaceEx =
        reinterpret_cast<FreeSpaceExFn>(
            reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "GetDiskFreeSpaceExW")));
    if (freeSpaceEx != nullptr) {
        ULARGE_INTEGER available, total, free;
        if (freeSpaceEx(path, &available, &total, &free))
            return available.QuadPart;
        return 0;
    }
    CString root(path);
    int sep = root.Find(L'\\');
    if (sep >= 0)
        root = root.Left(sep + 1);
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (!::GetDiskFreeSpaceW(root, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters))
        return 0;
    return (unsigned __int64)sectorsPerCluster * bytesPerSector * freeClusters;
}

// ---------------------------------------------------------------------------
// Resources and system

const wchar_t* GetResString(int id, int fromCurrent)
{
    static CString text;
    CLockMgr<CCSWrapper> guard(ResStringLock(), TRUE);
    HINSTANCE module = fromCurrent ? AfxGetResourceHandle() : GetLibraryInstance();
    if (module == nullptr)
        return nullptr;
    text.Empty();
    const wchar_t* resource = nullptr;
    int length = ::LoadStringW(module, (UINT)id, (LPWSTR)&resource, 0);
    if (length > 0 && resource != nullptr)
        text = CString(resource, length);
    return text;
}

int GetAppImageListColorFlag()
{
    HDC screen = ::GetDC(nullptr);
    if (screen == nullptr)
        return 0;
    int depth = ::GetDeviceCaps(screen, PLANES) * ::GetDeviceCaps(screen, BITSPIXEL);
    ::ReleaseDC(nullptr, screen);
    if (depth >= 32)
        return 32;
    if (depth > 23)
        return 24;
    if (depth > 15)
        return 16;
    if (depth >= 8)
        return 8;
    if (depth >= 4)
        return 4;
    return 0;
}

WORD DetectWinVersion()
{
    OSVERSIONINFOEXW info;
    memset(&info, 0, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    if (!::GetVersionExW((OSVERSIONINFOW*)&info)) {
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!::GetVersionExW((OSVERSIONINFOW*)&info))
            return 0;
    }
    if (info.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0)
            return 0x0005;
        if (info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion > 0))
            return 0x0105;
    } else if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && info.dwMajorVersion == 4) {
        if (info.dwMinorVersion == 10)
            return 0x0A04;
        if (info.dwMinorVersion == 90)
            return 0x5A04;
    }
    return 4;
}

BYTE GetRealPrio(BYTE p)
{
    switch (p) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Archives, shell and debugger

int ReadString(CArchive& ar, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    buffer[0] = 0;
    if (ar.IsStoring())
        return 0;
    int n = 0;
    bool read = false;
    while (n < size - 1) {
        BYTE c = 0;
        if (ar.Read(&c, 1) != 1)
            break;
        read = true;
        if (c == 0x1A)
            break;
        if (c == '\n') {
            if (n > 0 && buffer[n - 1] == '\r')
                --n;
            buffer[n++] = '\n';
            break;
        }
        buffer[n++] = (char)c;
    }
    // Nothing left to read gives an empty line, so a caller's loop ends.
    if (!read) {
        buffer[0] = 0;
        return 0;
    }
    if (n > 0 && buffer[n - 1] == 0)
        buffer[n - 1] = '\n';
    else if ((n == 0 || buffer[n - 1] != '\n') && n < size - 1)
        buffer[n++] = '\n';
    buffer[n] = 0;
    return n;
}

void ShellOpenFile(CString file)
{
    ShellOpenFile(file, nullptr);
}

void ShellOpenFile(CString file, const wchar_t* verb)
{
    ::ShellExecuteW(nullptr, verb ? verb : L"open", file, nullptr, nullptr, SW_SHOWNORMAL);
}

void Debug(const wchar_t* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    for (int start = 0; start < text.GetLength(); start += 1024)
        ::OutputDebugStringW(text.Mid(start, 1024));
}

namespace {

void DebugHexLine(DWORD offset, const BYTE* bytes, UINT count)
{
    CString line;
    line.Format(L"%08X ", (unsigned)offset);
    for (UINT i = 0; i < count; ++i) {
        CString hex;
        hex.Format(L" %02X", (unsigned)bytes[i]);
        line += hex;
        if (i == 7)
            line += L" ";
    }
    while (line.GetLength() < 60)
        line += L" ";
    for (UINT i = 0; i < count; ++i)
        line += (bytes[i] >= 32 && bytes[i] <= 126) ? (wchar_t)bytes[i] : L'.';
    line += L"\n";
    ::OutputDebugStringW(line);
}

} // namespace

void DebugHexDump(const BYTE* data, UINT size)
{
    if (data == nullptr)
        return;
    for (UINT offset = 0; offset < size; offset += 16) {
        UINT count = size - offset < 16 ? size - offset : 16;
        DebugHexLine(offset, data + offset, count);
    }
}

void DebugHexDump(CFile& file)
{
    try {
        DWORD offset = 0;
        BYTE bytes[16];
        for (;;) {
            UINT count = file.Read(bytes, 16);
            if (count == 0)
                break;
            DebugHexLine(offset, bytes, count);
            offset += count;
            if (count < 16)
                break;
        }
    } catch (CException* e) {
        e->Delete();
    }
}

void DbgSetThreadName(const char* /*format*/, ...)
{
}

extern "C" void DecodeGeneric(void)
{
}
