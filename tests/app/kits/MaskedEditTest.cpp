// The keypads' masked entry field: the placing of initial texts, typing, clearing,
// and the same rules through a real edit control.
#include <gtest/gtest.h>

#include "OXMaskedEdit.h"

namespace {

// What the number pad's OK reads back: the field's text without any blank.
CString Confirmed(const CString& shown)
{
    CString s = shown;
    s.Remove(_T(' '));
    return s;
}

struct PlaceCase {
    const wchar_t* mask;
    const wchar_t* initial;
    const wchar_t* shown;  // nullptr: not placed, the field is empty
    const wchar_t* confirmed;
};

TEST(MaskedEdit, InitialTextsArePlacedAfterTheMask)
{
    const PlaceCase cases[] = {
        {L"&##.#", L"-12.5", L"-12.5", L"-12.5"},
        {L"&##.#", L" 5.0", L"  5.0", L"5.0"},
        {L"&##.#", L"-3.5", L"- 3.5", L"-3.5"},
        {L"&##.#", L"+7.25", L"  7.2", L"7.2"},   // decimals beyond the mask are not shown
        {L"&##.#", L"1234.5", nullptr, L"."},     // more integer digits than the mask holds
        {L"&##.#", L"-123.5", nullptr, L"."},     // the sign would cover a digit
        {L"##.#", L"12", L"12. ", L"12."},
        {L"#####", L"   5", L"   5 ", L"5"},
        {L"#####", L"20000", L"20000", L"20000"},
        {L"&##", L"-3", L"-3 ", L"-3"},
        {L"##", L"123", nullptr, L""},           // does not fit
        {L"#####", L"12a", nullptr, L""},        // a letter where a digit goes
        {L"###.##", L" 10.00", L" 10.00", L"10.00"},
    };
    for (const PlaceCase& c : cases) {
        COXMaskedEdit edit;
        edit.SetMask(c.mask);
        const BOOL placed = edit.SetInputText(c.initial);
        SCOPED_TRACE(testing::Message() << "mask " << CStringA(c.mask).GetString() << " text '" << CStringA(c.initial).GetString() << "'");
        EXPECT_EQ(placed != FALSE, c.shown != nullptr);
        if (c.shown) {
            EXPECT_STREQ(c.shown, edit.GetText().GetString());
        }
        EXPECT_STREQ(c.confirmed, Confirmed(edit.GetText()).GetString());
    }
}

TEST(MaskedEdit, TypingFollowsTheMask)
{
    struct TypeCase {
        const wchar_t* mask;
        const wchar_t* keys;  // '\b' is backspace
        const wchar_t* shown;
    } cases[] = {
        {L"&##.#", L"12.5", L"12 .5"},
        {L"&##.#", L"-1", L"-1 . "},
        {L"##.#", L"9x.4", L"9 .4"},      // the letter is refused
        {L"#####", L"123\b\b7", L"17   "},
        {L"&##.#", L".5", L"   .5"},      // the point jumps to the fixed point
        {L"##", L"1234", L"12"},          // nothing past the last position
    };
    for (const TypeCase& c : cases) {
        COXMaskedEdit edit;
        edit.SetMask(c.mask);
        for (const wchar_t* k = c.keys; *k; ++k) {
            if (*k == L'\b')
                edit.Backspace();
            else
                edit.TypeChar(*k);
        }
        EXPECT_STREQ(c.shown, edit.GetText().GetString()) << CStringA(c.keys).GetString();
    }
}

TEST(MaskedEdit, ClearingLeavesOnlyTheFixedCharacters)
{
    COXMaskedEdit edit;
    edit.SetMask(L"##.#");
    ASSERT_TRUE(edit.SetInputText(L"12.5"));
    edit.SetCaret(4);
    edit.EmptyData();
    EXPECT_STREQ(L"  . ", edit.GetText().GetString());
    EXPECT_EQ(0, edit.GetCaret());
    EXPECT_STREQ(L".", Confirmed(edit.GetText()).GetString());
}

TEST(MaskedEdit, ARealEditControlShowsTheRules)
{
    HWND parent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 100, NULL, NULL, NULL, NULL);
    ASSERT_TRUE(parent);
    HWND hEdit = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 4, 4, 200, 24, parent,
                                   (HMENU)1120, NULL, NULL);
    ASSERT_TRUE(hEdit);
    COXMaskedEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    edit.SetMask(L"&##.#");
    edit.SetInputText(L"-12.5");
    wchar_t text[32] = {};
    ::GetWindowTextW(hEdit, text, 32);
    EXPECT_STREQ(L"-12.5", text);

    // Keys as the pad sends them: key down, character, key up, straight to the field.
    edit.EmptyData();
    for (wchar_t ch : {L'4', L'2', L'.', L'x', L'5'}) {
        ::SendMessageW(hEdit, WM_KEYDOWN, ch, 0);
        ::SendMessageW(hEdit, WM_CHAR, ch, 0);
        ::SendMessageW(hEdit, WM_KEYUP, ch, 0);
    }
    ::GetWindowTextW(hEdit, text, 32);
    EXPECT_STREQ(L"42 .5", text);
    ::SendMessageW(hEdit, WM_KEYDOWN, VK_BACK, 0);
    ::SendMessageW(hEdit, WM_CHAR, VK_BACK, 0);
    ::GetWindowTextW(hEdit, text, 32);
    EXPECT_STREQ(L"42 . ", text);
    ::SendMessageW(hEdit, WM_PASTE, 0, 0);  // nothing bypasses the mask
    ::GetWindowTextW(hEdit, text, 32);
    EXPECT_STREQ(L"42 . ", text);

    edit.UnsubclassWindow();
    ::DestroyWindow(parent);
}

}  // namespace
