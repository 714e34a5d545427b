// Whether the Hangul of a window's captions draws as letters in the font the
// window draws with, rather than as empty boxes: the check a person makes by
// looking, made on each character drawn alone. A character counts as a box
// when it leaves no ink, when it draws exactly like the font's missing-glyph
// shape, or when its ink lies only on the edge of its own bounding box (a
// hollow rectangle); every Hangul syllable has strokes inside its box.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace glyphcheck
{
// Hangul syllables (the jamo alone, such as a bare bar, have no inside to look at).
inline bool IsHangul(wchar_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// The ink of one character (or, with glyphZero, of the font's glyph 0) as a 64 x 64 mask.
inline std::vector<bool> Ink(HFONT font, wchar_t c, bool glyphZero)
{
    const int size = 64;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HDC dc = ::CreateCompatibleDC(NULL);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    std::vector<bool> ink(size * size, false);
    if (bitmap == NULL)
    {
        ::DeleteDC(dc);
        return ink;
    }
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font != NULL ? font : ::GetStockObject(SYSTEM_FONT));
    const RECT all = {0, 0, size, size};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    if (glyphZero)
    {
        const WORD zero = 0;
        ::ExtTextOutW(dc, 8, 8, ETO_GLYPH_INDEX, NULL, reinterpret_cast<LPCWSTR>(&zero), 1, NULL);
    }
    else
        ::TextOutW(dc, 8, 8, &c, 1);
    ::GdiFlush();
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    for (int i = 0; i < size * size; ++i)
        ink[i] = (pixels[i] & 0xFFFFFF) != 0xFFFFFF;
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return ink;
}

inline bool LooksLikeABox(HFONT font, wchar_t c)
{
    const int size = 64;
    const std::vector<bool> ink = Ink(font, c, false);
    int left = size, top = size, right = -1, bottom = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (ink[y * size + x])
            {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)
        return true;  // nothing drawn
    if (ink == Ink(font, c, true))
        return true;  // the missing-glyph shape
    // Ink strictly inside its bounding box, beyond a pen's width from its edge.
    for (int y = top + 2; y <= bottom - 2; ++y)
        for (int x = left + 2; x <= right - 2; ++x)
            if (ink[y * size + x])
                return false;
    return true;
}

struct Finding
{
    std::wstring text;
    wchar_t character;
};

inline BOOL CALLBACK CollectChild(HWND window, LPARAM param);

inline void CheckWindow(HWND window, std::vector<Finding>& boxes, int& checked)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(window, text, 512);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    for (const wchar_t* c = text; *c != 0; ++c)
        if (IsHangul(*c))
        {
            ++checked;
            if (LooksLikeABox(font, *c))
                boxes.push_back({text, *c});
        }
}

struct Collect
{
    std::vector<Finding>* boxes;
    int* checked;
};

inline BOOL CALLBACK CollectChild(HWND window, LPARAM param)
{
    Collect& into = *reinterpret_cast<Collect*>(param);
    CheckWindow(window, *into.boxes, *into.checked);
    return TRUE;
}
}  // namespace glyphcheck

// The Hangul characters of the window's and its descendants' captions that
// would show as boxes, as text for a failure message ("" when none), and how
// many Hangul characters were looked at.
inline std::string HangulBoxesIn(HWND window, int* checked = NULL)
{
    std::vector<glyphcheck::Finding> boxes;
    int count = 0;
    glyphcheck::CheckWindow(window, boxes, count);
    glyphcheck::Collect into = {&boxes, &count};
    ::EnumChildWindows(window, glyphcheck::CollectChild, reinterpret_cast<LPARAM>(&into));
    if (checked != NULL)
        *checked += count;
    std::string found;
    for (const glyphcheck::Finding& f : boxes)
    {
        char line[64];
        std::snprintf(line, sizeof(line), "U+%04X in \"", static_cast<unsigned>(f.character));
        char caption[1024] = {};
        ::WideCharToMultiByte(CP_UTF8, 0, f.text.c_str(), -1, caption, sizeof(caption) - 1, NULL, NULL);
        found += std::string(line) + caption + "\"\n";
    }
    return found;
}
