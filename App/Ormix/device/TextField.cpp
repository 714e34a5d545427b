#include "TextField.h"

#include <cstring>

UINT ResolveCodePage(UINT codePage)
{
    if (codePage == CP_ACP)
        return GetACP();
    if (codePage == CP_OEMCP)
        return GetOEMCP();
    if (codePage == CP_THREAD_ACP)
    {
        UINT value = 0;
        if (GetLocaleInfoW(GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                           reinterpret_cast<LPWSTR>(&value), sizeof(value) / sizeof(WCHAR)) && value != 0)
            return value;
        return GetACP();
    }
    return codePage;
}

size_t TextFieldLength(const char* field, size_t size)
{
    if (!field)
        return 0;
    size_t n = 0;
    while (n < size && field[n] != 0)
        ++n;
    return n;
}

size_t CutOnCharBoundary(const char* text, size_t length, size_t maxBytes, UINT codePage)
{
    if (!text || length == 0)
        return 0;
    const UINT cp = ResolveCodePage(codePage);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    if (cp == CP_UTF8)
    {
        if (length <= maxBytes)
            return length;
        size_t n = maxBytes;
        // Back off over continuation bytes so the cut falls before a lead byte.
        while (n > 0 && (p[n] & 0xC0) == 0x80)
            --n;
        return n;
    }
    // A lead byte counts only together with its trail byte: a character that
    // would be cut by the limit (or by the end of the text) is left out whole.
    const size_t limit = length < maxBytes ? length : maxBytes;
    size_t i = 0;
    while (i < limit)
    {
        if (IsDBCSLeadByteEx(cp, p[i]))
        {
            if (i + 2 > limit)
                break;
            i += 2;
        }
        else
            ++i;
    }
    return i;
}

void StoreTextField(char* field, size_t size, const char* text, size_t length, UINT codePage)
{
    if (!field || size == 0)
        return;
    const size_t n = text ? CutOnCharBoundary(text, length, size, codePage) : 0;
    if (n > 0)
        memmove(field, text, n);
    if (n < size)
        memset(field + n, 0, size - n);
}

CString TextFieldToWide(const char* field, size_t size, UINT codePage)
{
    const size_t n = TextFieldLength(field, size);
    if (n == 0)
        return CString();
    WCHAR wide[64 + 1];
    const size_t limit = n < 64 ? n : 64;
    const int written = MultiByteToWideChar(codePage, 0, field, static_cast<int>(limit), wide, 64);
    if (written <= 0)
        return CString();
    wide[written] = 0;
    return CString(wide);
}

BOOL StoreWideTextField(char* field, size_t size, const CString& text, UINT codePage)
{
    char narrow[260];
    const int written = WideCharToMultiByte(codePage, 0, static_cast<LPCWSTR>(text), -1, narrow,
                                            sizeof(narrow), NULL, NULL);
    if (written <= 0)
        return FALSE;
    narrow[sizeof(narrow) - 1] = 0;
    StoreTextField(field, size, narrow, strlen(narrow), codePage);
    return TRUE;
}
