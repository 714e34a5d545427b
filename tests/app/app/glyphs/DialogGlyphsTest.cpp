// Every Korean caption of the program's dialog templates draws as letters in
// the font its dialog gives it ("MS Shell Dlg" in the templates, whatever face
// Wine maps that to), never as boxes: each template is made into a real dialog
// and the Hangul of its controls is drawn character by character.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../support/GlyphCheck.h"

namespace
{
INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

BOOL CALLBACK AddDialog(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param)
{
    auto& names = *reinterpret_cast<std::vector<LPCWSTR>*>(param);
    if (IS_INTRESOURCE(name))
        names.push_back(name);
    return TRUE;
}
}  // namespace

TEST(DialogGlyphs, EveryKoreanCaptionOfTheProgramsTemplatesDrawsAsLetters)
{
    std::vector<LPCWSTR> templates;
    ASSERT_TRUE(::EnumResourceNamesW(NULL, RT_DIALOG, AddDialog, reinterpret_cast<LONG_PTR>(&templates)));
    int made = 0, checked = 0;
    for (LPCWSTR id : templates)
    {
        // A template whose window class only the program registers is left out: it has no captions.
        HWND dialog = ::CreateDialogParamW(::GetModuleHandleW(NULL), id, NULL, QuietDialog, 0);
        if (dialog == NULL)
            continue;
        ++made;
        EXPECT_EQ("", HangulBoxesIn(dialog, &checked)) << "template " << reinterpret_cast<ULONG_PTR>(id);
        ::DestroyWindow(dialog);
    }
    EXPECT_GE(made, 5);
    // 적용, 닫기 (copy/paste and speaker popups), 확인, 취소, 완료 (keypads).
    EXPECT_GE(checked, 12) << "the Korean captions were not reached";
}

TEST(DialogGlyphs, TheCheckSeesABoxWhereThereIsOne)
{
    HFONT font = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Shell Dlg");
    EXPECT_TRUE(glyphcheck::LooksLikeABox(font, 0xE000)) << "a character no font has";
    EXPECT_FALSE(glyphcheck::LooksLikeABox(font, 0xD655)) << "확";
    EXPECT_FALSE(glyphcheck::LooksLikeABox(font, L'A'));
    ::DeleteObject(font);
}
