// Storing and loading records through a real archive over a memory file,
// and golden bytes written as text.
#pragma once

#include <afx.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace canvas2test {

using Bytes = std::vector<uint8_t>;

// The bytes an archive holds after `write` stored into it.
inline Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file(256);
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Lets `read` load from the bytes; returns the number of bytes left unread.
inline size_t Load(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    Bytes copy(bytes);
    CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Flush();
    const size_t left = static_cast<size_t>(file.GetLength() - file.GetPosition());
    ar.Close();
    return left;
}

// "FF FE 00 01" -> bytes; blanks and line breaks are ignored.
inline Bytes Hex(const std::string& text)
{
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

inline std::string ToHex(const Bytes& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i)
            text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

} // namespace canvas2test
