#include "UiFont.h"

#include <map>
#include <string>
#include <vector>

using namespace Gdiplus;

namespace
{
bool HasAllGlyphs(LPCWSTR face, const CString& text)
{
    if (text.IsEmpty())
        return true;
    LOGFONTW lf = {};
    lf.lfHeight = -16;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = ::CreateFontIndirectW(&lf);
    HDC dc = ::CreateCompatibleDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, font);
    std::vector<WORD> glyphs(static_cast<size_t>(text.GetLength()));
    bool all = ::GetGlyphIndicesW(dc, text, text.GetLength(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    for (int i = 0; all && i < text.GetLength(); ++i)
    {
        const wchar_t c = text[i];
        // Line breaks and other control characters have no glyph in any face.
        if (c >= 0x20 && glyphs[static_cast<size_t>(i)] == 0xFFFF)
            all = false;
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(font);
    return all;
}
}  // namespace

std::unique_ptr<Font> MakeUiFont(LPCWSTR face, REAL pixels, const CString& text)
{
    const wchar_t* const faces[] = {face, L"Liberation Sans", L"NanumGothic", L"DejaVu Sans", L"Tahoma"};
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const wchar_t* name : faces)
        {
            const FontFamily& family = FontFamilyNamed(name);
            if (!family.IsAvailable())
                continue;
            // First pass: a face that can draw the whole text; second: any face.
            if (pass == 0 && !HasAllGlyphs(name, text))
                continue;
            return std::unique_ptr<Font>(new Font(&family, pixels, FontStyleRegular, UnitPixel));
        }
    }
    return nullptr;
}

const FontFamily& FontFamilyNamed(LPCWSTR face)
{
    static SRWLOCK lock = SRWLOCK_INIT;
    static std::map<std::wstring, FontFamily*>* families = new std::map<std::wstring, FontFamily*>();
    const std::wstring name = face != nullptr ? face : L"";
    ::AcquireSRWLockExclusive(&lock);
    FontFamily*& family = (*families)[name];
    if (family == nullptr)
        family = new FontFamily(name.c_str());
    ::ReleaseSRWLockExclusive(&lock);
    return *family;
}
