// Both keypads as real modal windows: a driver thread finds the open pad, presses
// its keys with the messages the buttons send, types Enter and Escape into the
// field, and checks the field after every step; the test thread runs the pad.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <gdiplus.h>

#include <functional>
#include <thread>

#include "DialogAlphaPad.h"
#include "DialogNumberPad.h"
#include "KeypadsResource.h"
#include "OrmixDlg.h"
#include "ProgramRun.h"

namespace
{
class GdiplusRun : public testing::Environment
{
public:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};
testing::Environment* const gdiplus = testing::AddGlobalTestEnvironment(new GdiplusRun);

// The visible pad of the given thread: the top-level window holding the field.
HWND FindPad(DWORD thread)
{
    HWND found = NULL;
    ::EnumThreadWindows(
        thread,
        [](HWND w, LPARAM out) -> BOOL {
            if (::IsWindowVisible(w) && ::GetDlgItem(w, IDC_PAD_FIELD) != NULL)
            {
                *reinterpret_cast<HWND*>(out) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

CString FieldText(HWND pad)
{
    wchar_t text[64] = {};
    ::GetWindowTextW(::GetDlgItem(pad, IDC_PAD_FIELD), text, 64);
    return text;
}

CString ItemText(HWND pad, int id)
{
    wchar_t text[32] = {};
    ::GetWindowTextW(::GetDlgItem(pad, id), text, 32);
    return text;
}

// A button press as the button reports it; handled before this returns.
void Press(HWND pad, int id)
{
    ::SendMessageW(pad, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(pad, id)));
}

// A key typed into the field, through the pad's message loop.
void Key(HWND pad, UINT vk)
{
    HWND field = ::GetDlgItem(pad, IDC_PAD_FIELD);
    ::PostMessageW(field, WM_KEYDOWN, vk, 1);
    ::PostMessageW(field, WM_KEYUP, vk, 0xC0000001);
}

// A caret key handled by the field at once (the edit control moves its caret
// in its own key-down handling), in order with the key presses sent after it.
void CaretKey(HWND pad, UINT vk)
{
    HWND field = ::GetDlgItem(pad, IDC_PAD_FIELD);
    ::SendMessageW(field, WM_KEYDOWN, vk, 1);
    ::SendMessageW(field, WM_KEYUP, vk, 0xC0000001);
}

// Runs the pad on this thread while script drives it from another; the
// pad's result. The script gets the pad's window once it is shown.
INT_PTR Drive(const std::function<INT_PTR()>& run, const std::function<void(HWND)>& script)
{
    const DWORD self = ::GetCurrentThreadId();
    std::thread driver([&] {
        HWND pad = NULL;
        if (!WaitUntil([&] { return (pad = FindPad(self)) != NULL; }, 20000))
        {
            ADD_FAILURE() << "the pad did not open";
            return;
        }
        script(pad);
    });
    const INT_PTR result = run();
    driver.join();
    return result;
}

// Waits until the pad has taken every posted message (a sent one comes after them).
void Settle(HWND pad) { ::SendMessageW(pad, WM_NULL, 0, 0); }

bool Ended(HWND pad)
{
    return WaitUntil([&] { return !::IsWindow(pad) || !::IsWindowVisible(pad); }, 10000);
}

// Escape, Alt+F4 and WM_CLOSE leave the pad open; Enter ends it.
void OnlyEnterEnds(HWND pad)
{
    Key(pad, VK_ESCAPE);
    ::PostMessageW(pad, WM_SYSCOMMAND, SC_CLOSE, 0);
    ::PostMessageW(pad, WM_CLOSE, 0, 0);
    Settle(pad);
    EXPECT_TRUE(::IsWindowVisible(pad));
    Key(pad, VK_RETURN);
    EXPECT_TRUE(Ended(pad));
}

// The text colour the pad gives its field (as the field asks when it paints).
COLORREF FieldTextColour(HWND pad)
{
    HDC dc = ::CreateCompatibleDC(NULL);
    ::SetTextColor(dc, RGB(1, 2, 3));
    ::SendMessageW(pad, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(::GetDlgItem(pad, IDC_PAD_FIELD)));
    const COLORREF colour = ::GetTextColor(dc);
    ::DeleteDC(dc);
    return colour;
}

// The field as another program can set it, past the mask.
void SetFieldText(HWND pad, const wchar_t* text, bool replace)
{
    HWND field = ::GetDlgItem(pad, IDC_PAD_FIELD);
    if (!replace)
    {
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        return;
    }
    ::SendMessageW(field, EM_SETSEL, 0, -1);
    ::SendMessageW(field, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}

// The pad drawn whole, then the screen saved.
void Picture(HWND pad, const wchar_t* name)
{
    ::RedrawWindow(pad, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle(pad);
    SaveScreenshot(name);
}

}  // namespace

TEST(NumberPad, InitialTextsAndWhatOkReturns)
{
    const struct
    {
        const wchar_t* mask;
        const wchar_t* initial;
        const wchar_t* shown;
        const wchar_t* returned;  // NULL: OK refuses the empty field, cancel ends the pad
    } cases[] = {
        {L"&##.#", L"-12.5", L"-12.5", L"-12.5"},
        {L"&##.#", L"  5.0", L"  5.0", L"5.0"},
        {L"#####", L"   5", L"   5 ", L"5"},
        {L"&##.#", L"1234.5", L"   . ", NULL},  // does not fit: the pad opens empty
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CStringA(c.mask) + " '" + CStringA(c.initial) + "'");
        CDialogNumberPad pad(L"Gain", L"Value", c.mask, c.initial, 255, NULL);
        CString shown;
        bool open = false;
        const INT_PTR result = Drive([&] { return pad.DoModal(); },
                                     [&](HWND w) {
                                         shown = FieldText(w);
                                         Press(w, IDOK);
                                         Settle(w);
                                         open = ::IsWindowVisible(w) != FALSE;
                                         if (open)
                                             Press(w, IDCANCEL);
                                     });
        EXPECT_EQ(c.returned != NULL ? IDOK : IDCANCEL, result);
        EXPECT_EQ(c.returned == NULL, open);
        EXPECT_STREQ(c.shown, shown);
        EXPECT_STREQ(c.returned != NULL ? c.returned : c.initial, pad.m_strText);
    }
}

TEST(NumberPad, KeysTypeAtTheCaretClearEnterAndEscape)
{
    CDialogNumberPad pad(L"Frequency", L"Hz", L"&##.#", L"", 255, NULL);
    pad.m_strText = L"";
    const INT_PTR result = Drive([&] { return pad.DoModal(); },
                                 [&](HWND w) {
                                     for (int id : {IDC_PAD_MINUS, IDC_PAD_1, IDC_PAD_0 + 2, IDC_PAD_POINT, IDC_PAD_0 + 5})
                                         Press(w, id);
                                     EXPECT_STREQ(L"-12.5", FieldText(w));
                                     Press(w, IDC_PAD_BACK);
                                     EXPECT_STREQ(L"-12. ", FieldText(w));
                                     Press(w, IDC_PAD_CLEAR);
                                     EXPECT_STREQ(L"   . ", FieldText(w));
                                     Press(w, IDC_PAD_0 + 7);
                                     Press(w, IDC_PAD_POINT);
                                     Press(w, IDC_PAD_0 + 5);
                                     Picture(w, L"app_keypads_number_pad");
                                     OnlyEnterEnds(w);
                                 });
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ(L"7.5", pad.m_strText);
}

TEST(NumberPad, CancelLeavesTheValue)
{
    float value = 20000;
    const INT_PTR result = Drive([&] { return COrmixDlg::ShowNumberPad(L"Delay", L"ms", L"#####", &value); },
                                 [&](HWND w) {
                                     EXPECT_STREQ(L"20000", FieldText(w));
                                     Press(w, IDC_PAD_CLEAR);
                                     Press(w, IDC_PAD_1);
                                     Press(w, IDCANCEL);
                                 });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(20000.0f, value);
}

TEST(NumberPad, TheLauncherFormatsAfterTheMaskAndReadsTheNumberBack)
{
    const struct
    {
        const wchar_t* mask;
        const wchar_t* format;
    } formats[] = {{L"#####", L"%4.0f"}, {L"##", L"%1.0f"},     {L"&##", L"%2.0f"},    {L"##.#", L"%2.1f"},
                   {L"&##.#", L"%3.1f"}, {L"###.##", L"%3.2f"}, {L"&##.##", L"%3.2f"}};
    for (const auto& f : formats)
        EXPECT_STREQ(f.format, COrmixDlg::NumberPadFormat(f.mask)) << CStringA(f.mask).GetString();

    const struct
    {
        float start;
        std::function<void(HWND)> keys;
        float end;
        const wchar_t* shown;
        INT_PTR result;
    } runs[] = {
        {-3.5f, [](HWND w) { Press(w, IDOK); }, -3.5f, L"- 3.5", IDOK},
        {-3.5f, [](HWND w) { Press(w, IDC_PAD_CLEAR); Press(w, IDC_PAD_1); Press(w, IDC_PAD_0 + 2); Press(w, IDOK); },
         12.0f, L"- 3.5", IDOK},
        // Only the fixed "." is left: no number, OK is refused, the value stays.
        {-3.5f, [](HWND w) { Press(w, IDC_PAD_CLEAR); Press(w, IDOK); Settle(w); Press(w, IDCANCEL); }, -3.5f,
         L"- 3.5", IDCANCEL},
    };
    for (const auto& r : runs)
    {
        float value = r.start;
        CString shown;
        const INT_PTR result = Drive([&] { return COrmixDlg::ShowNumberPad(L"Gain", L"dB", L"&##.#", &value); },
                                     [&](HWND w) {
                                         shown = FieldText(w);
                                         r.keys(w);
                                     });
        EXPECT_EQ(r.result, result);
        EXPECT_STREQ(r.shown, shown);
        EXPECT_EQ(r.end, value);
    }
    float value = 1.0f;
    EXPECT_FALSE(COrmixDlg::ParsePadNumber(L"-", &value));
    EXPECT_FALSE(COrmixDlg::ParsePadNumber(L"", &value));
    EXPECT_EQ(1.0f, value);
}

// Texts set into the field by another program, past its mask: OK takes only one
// whole finite number the mask could hold; anything else leaves the pad open with
// its previous value and the field shown as wrong until its text changes.
TEST(NumberPad, OkTakesOnlyOneWholeNumberTheMaskHolds)
{
    const struct
    {
        const wchar_t* mask;
        const wchar_t* text;
        bool replace;   // EM_REPLACESEL over the whole field instead of WM_SETTEXT
        bool taken;
        float value;    // the value after OK, or the previous one
    } rows[] = {
        {L"&##.#", L"-12.5", false, true, -12.5f},
        {L"&##.#", L" 7.5 ", false, true, 7.5f},
        {L"&##.#", L"+3.0", true, true, 3.0f},
        {L"#####", L"20000", false, true, 20000.0f},
        {L"&##.#", L"12.5abc", false, false, 1.0f},
        {L"&##.#", L"1e39", false, false, 1.0f},
        {L"&##.#", L"1e3", true, false, 1.0f},
        {L"&##.#", L"inf", false, false, 1.0f},
        {L"&##.#", L"nan", false, false, 1.0f},
        {L"&##.#", L"0x10", true, false, 1.0f},
        {L"&##.#", L"1.2.3", false, false, 1.0f},
        {L"&##.#", L"--1", false, false, 1.0f},
        {L"&##.#", L"-", false, false, 1.0f},
        {L"&##.#", L"", false, false, 1.0f},
        {L"&##.#", L"12 34", false, false, 1.0f},
        {L"&##.#", L"1234.5", false, false, 1.0f},   // more integer digits than the mask
        {L"&##.#", L"-123.0", true, false, 1.0f},    // the sign takes the third place
        {L"&##.#", L"1.25", false, false, 1.0f},     // more decimals than the mask
        {L"#####", L"-5", false, false, 1.0f},       // no place for a sign
        {L"#####", L"99999999999999999999999999999999999999999", true, false, 1.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(CStringA(row.mask) + " '" + CStringA(row.text) + "'" + (row.replace ? " replaced" : " set"));
        float value = 1.0f;
        bool open = false;
        COLORREF wrong = 0, normal = 0, after = 0;
        const INT_PTR result = Drive([&] { return COrmixDlg::ShowNumberPad(L"Gain", L"dB", row.mask, &value); },
                                     [&](HWND w) {
                                         normal = FieldTextColour(w);
                                         SetFieldText(w, row.text, row.replace);
                                         Press(w, IDOK);
                                         Settle(w);
                                         open = ::IsWindowVisible(w) != FALSE;
                                         if (!open)
                                             return;
                                         wrong = FieldTextColour(w);
                                         if (wcscmp(row.text, L"12.5abc") == 0)
                                             Picture(w, L"app_keypads_number_pad_wrong");
                                         Press(w, IDC_PAD_CLEAR);   // a change of the text clears the mark
                                         after = FieldTextColour(w);
                                         Press(w, IDCANCEL);
                                     });
        EXPECT_EQ(row.taken ? IDOK : IDCANCEL, result);
        EXPECT_EQ(!row.taken, open);
        EXPECT_EQ(row.value, value);
        if (!row.taken)
        {
            EXPECT_NE(normal, wrong) << "the field is not shown as wrong";
            EXPECT_EQ(normal, after);
        }
    }
    float parsed = 0;
    EXPECT_TRUE(COrmixDlg::ParsePadNumber(L"-0.5", &parsed));
    EXPECT_EQ(-0.5f, parsed);
    for (const wchar_t* text : {L"5x", L"1e39", L"1e3", L" 5", L"."})
        EXPECT_FALSE(COrmixDlg::ParsePadNumber(text, &parsed)) << CStringA(text).GetString();
}

TEST(AlphaPad, LabelsFollowModeAndPage)
{
    // Opens in upper-case letters; then each row's key is pressed first.
    const struct
    {
        int press;
        int mode, page;
        const wchar_t *a, *j, *shift, *modeKey;
        wchar_t typedQ;
    } table[] = {
        {0, 0, 0, L"A", L"J", L"\x25B2", L"123", L'Q'},
        {IDC_ALPHA_SHIFT, 0, 1, L"a", L"j", L"\x25B3", L"123", L'q'},
        {IDC_ALPHA_MODE, 1, 1, L"$", L"&&", L"2/2", L"ABC", L'+'},
        {IDC_ALPHA_SHIFT, 1, 0, L"!", L"", L"1/2", L"ABC", L'1'},
        {IDC_ALPHA_MODE, 0, 0, L"A", L"J", L"\x25B2", L"123", L'Q'},
    };
    CDialogAlphaPad pad(L"Edit Label", L"Group Name", L"????????????", L"", 255, NULL);
    Drive([&] { return pad.DoModal(); },
          [&](HWND w) {
              for (const auto& t : table)
              {
                  SCOPED_TRACE(testing::Message() << t.mode << "," << t.page);
                  if (t.press != 0)
                      Press(w, t.press);
                  EXPECT_STREQ(t.a, ItemText(w, IDC_ALPHA_A));
                  EXPECT_STREQ(t.j, ItemText(w, IDC_ALPHA_A + 9));
                  EXPECT_STREQ(t.shift, ItemText(w, IDC_ALPHA_SHIFT));
                  EXPECT_STREQ(t.modeKey, ItemText(w, IDC_ALPHA_MODE));
                  EXPECT_EQ(t.typedQ, CDialogAlphaPad::KeyCharacter(IDC_ALPHA_A + 16, t.mode, t.page));
              }
              Press(w, IDCANCEL);
          });
}

TEST(AlphaPad, TypingHangulCutAndDone)
{
    CDialogAlphaPad pad(L"Edit Label", L"Label Name", L"????????????", L"Hall \xD55C" L"A", 255, NULL);
    const INT_PTR result = Drive([&] { return pad.DoModal(); },
                                 [&](HWND w) {
                                     EXPECT_STREQ(L"Hall ", FieldText(w));
                                     CaretKey(w, VK_END);  // keeps the text it opened with
                                     Press(w, IDC_ALPHA_MODE);
                                     Press(w, IDC_ALPHA_SHIFT);
                                     Press(w, IDC_ALPHA_A + 9);  // "&" on page "2/2"
                                     Press(w, IDC_ALPHA_A + 11); // nothing there
                                     Press(w, IDC_ALPHA_MODE);
                                     Press(w, IDC_ALPHA_A + 1);  // lower case b
                                     Press(w, IDC_ALPHA_SPACE);
                                     Press(w, IDC_ALPHA_POINT);
                                     Press(w, IDC_ALPHA_BACK);
                                     Press(w, IDC_ALPHA_SPACE);
                                     EXPECT_STREQ(L"Hall &b  ", FieldText(w));
                                     // Hangul typed from the keyboard is cut away again.
                                     ::SendMessageW(::GetDlgItem(w, IDC_PAD_FIELD), WM_CHAR, 0x3131, 1);
                                     EXPECT_STREQ(L"Hall &b  ", FieldText(w));
                                     Picture(w, L"app_keypads_alpha_pad");
                                     OnlyEnterEnds(w);
                                 });
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ(L"Hall &b  ", pad.m_strText);  // untrimmed
}

TEST(AlphaPad, OpensWithItsTextSelectedSoTypingReplacesItAndArrowsEditInPlace)
{
    // Each step: a key pressed on the pad (or a key typed into the field), and the field after it.
    const struct
    {
        int press;  // a pad key, or 0
        UINT key;   // a keyboard key, or 0
        const wchar_t* field;
    } steps[] = {
        {IDC_ALPHA_A + 18, 0, L"S"},                         // "S" replaces the whole "Group"
        {IDC_ALPHA_SHIFT, 0, L"S"},   {IDC_ALPHA_A + 19, 0, L"St"},
        {0, VK_LEFT, L"St"},          {IDC_ALPHA_A + 23, 0, L"Sxt"},  // typed where the caret is
        {IDC_ALPHA_BACK, 0, L"St"},   {0, VK_HOME, L"St"},
        {IDC_ALPHA_SPACE, 0, L" St"}, {0, VK_END, L" St"}, {IDC_ALPHA_POINT, 0, L" St."},
    };
    CDialogAlphaPad pad(L"Edit Label", L"Group Name", L"????????????", L"Group", 255, NULL);
    const INT_PTR result = Drive([&] { return pad.DoModal(); },
                                 [&](HWND w) {
                                     HWND field = ::GetDlgItem(w, IDC_PAD_FIELD);
                                     DWORD from = 1, to = 0;
                                     ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                                                    reinterpret_cast<LPARAM>(&to));
                                     EXPECT_EQ(0u, from);
                                     EXPECT_EQ(5u, to);
                                     for (const auto& s : steps)
                                     {
                                         SCOPED_TRACE(CStringA(s.field).GetString());
                                         if (s.press != 0)
                                             Press(w, s.press);
                                         else
                                             CaretKey(w, s.key);
                                         EXPECT_STREQ(s.field, FieldText(w));
                                     }
                                     Press(w, IDOK);
                                 });
    EXPECT_EQ(IDOK, result);
    EXPECT_STREQ(L" St.", pad.m_strText);
}

TEST(AlphaPad, LongTextsAreCutToTheFieldAndCancelKeepsTheText)
{
    CString text = L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const INT_PTR result = Drive([&] { return COrmixDlg::ShowAlphaPad(L"Edit Label", L"Group Name", L"????????????", text); },
                                 [&](HWND w) {
                                     EXPECT_STREQ(L"ABCDEFGHIJKLMNOP", FieldText(w));
                                     CaretKey(w, VK_END);
                                     Press(w, IDC_ALPHA_A);  // the field is full
                                     EXPECT_STREQ(L"ABCDEFGHIJKLMNOP", FieldText(w));
                                     Press(w, IDCANCEL);
                                 });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_STREQ(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", text);

    const INT_PTR done = Drive([&] { return COrmixDlg::ShowAlphaPad(L"Edit Label", L"Group Name", L"????????????", text); },
                               [&](HWND w) { Press(w, IDOK); });
    EXPECT_EQ(IDOK, done);
    EXPECT_STREQ(L"ABCDEFGHIJKLMNOP", text);
}
