#include "DottedQuad.h"

namespace
{
template <class Char>
BOOL ParseParts(const Char* text, size_t length, ULONG* networkOrder)
{
    BYTE parts[4] = {};
    size_t at = 0;
    for (int part = 0; part < 4; ++part)
    {
        if (part > 0)
        {
            if (at >= length || text[at] != '.')
                return FALSE;
            ++at;
        }
        const size_t first = at;
        int value = 0;
        while (at < length && text[at] >= '0' && text[at] <= '9' && at - first < 3)
        {
            value = value * 10 + (text[at] - '0');
            ++at;
        }
        const size_t digits = at - first;
        if (digits == 0 || value > 255 || (digits > 1 && text[first] == '0'))
            return FALSE;
        parts[part] = static_cast<BYTE>(value);
    }
    if (at != length)
        return FALSE;
    if (networkOrder != NULL)
    {
        in_addr address;
        address.S_un.S_un_b.s_b1 = parts[0];
        address.S_un.S_un_b.s_b2 = parts[1];
        address.S_un.S_un_b.s_b3 = parts[2];
        address.S_un.S_un_b.s_b4 = parts[3];
        *networkOrder = address.S_un.S_addr;
    }
    return TRUE;
}
}  // namespace

BOOL ParseDottedQuad(const std::string& text, ULONG* networkOrder)
{
    return ParseParts(text.data(), text.size(), networkOrder);
}

BOOL ParseDottedQuad(const wchar_t* text, ULONG* networkOrder)
{
    if (text == NULL)
        return FALSE;
    return ParseParts(text, wcslen(text), networkOrder);
}
