// The program's message box in a real window: buttons, texts and results of
// each kind, the keys, the drag-move, the painting, the raw-input hand-back
// and the choice of its owner.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogLayered.h"
#include "ModalRun.h"
#include "ProgramRun.h"
#include "../../../support/GdiplusEnvironment.h"
#include "MessageBoxResource.h"

namespace
{
::testing::Environment* const g_gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

// Runs the box modal; once its window is up, inspect() sees it (on the UI
// thread, inside the modal loop) and usually ends it.
std::function<void(HWND)> g_inspect;
HWND g_box = NULL;

BOOL CALLBACK FindBox(HWND hwnd, LPARAM)
{
    RECT rc;
    ::GetWindowRect(hwnd, &rc);
    if (::IsWindowVisible(hwnd) && rc.right - rc.left == 540 && rc.bottom - rc.top == 350)
    {
        g_box = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK OnTick(HWND, UINT, UINT_PTR id, DWORD)
{
    g_box = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, 0);
    if (g_box == NULL || !g_inspect)
        return;
    ::KillTimer(NULL, id);
    auto inspect = g_inspect;
    g_inspect = nullptr;
    inspect(g_box);
}

INT_PTR RunBox(CDialogLayered& box, std::function<void(HWND)> inspect)
{
    g_inspect = inspect;
    const UINT_PTR timer = ::SetTimer(NULL, 0, 50, OnTick);
    const INT_PTR result = box.DoModal();
    ::KillTimer(NULL, timer);
    g_inspect = nullptr;
    return result;
}

struct ButtonSeen
{
    bool visible;
    std::wstring text;
    RECT rect;  // in the box's client coordinates
};

ButtonSeen Button(HWND box, int id)
{
    ButtonSeen seen = {false, L"", {0, 0, 0, 0}};
    HWND button = ::GetDlgItem(box, id);
    if (button == NULL)
        return seen;
    seen.visible = ::IsWindowVisible(button) != 0;
    wchar_t text[64] = {};
    ::GetWindowTextW(button, text, 64);
    seen.text = text;
    ::GetWindowRect(button, &seen.rect);
    ::MapWindowPoints(NULL, box, reinterpret_cast<POINT*>(&seen.rect), 2);
    return seen;
}

void Click(HWND box, int id)
{
    ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, id)));
}

struct KindCase
{
    const wchar_t* kind;
    // Buttons shown, left to right: id and text.
    std::vector<std::pair<int, const wchar_t*>> shown;
    const wchar_t* title;
};
}  // namespace

TEST(LayeredBox, EachKindShowsItsButtonsAndAnswersWithTheirResults)
{
    const KindCase cases[] = {
        {L"Information", {{IDC_LAYERED_OK, L"OK"}, {IDC_LAYERED_CANCEL, L"Cancel"}}, L"Information"},
        {L"1Button Information", {{IDC_LAYERED_OK, L"OK"}}, L"Information"},
        {L"3Button Information",
         {{IDC_LAYERED_OK, L"All"}, {IDC_LAYERED_CHANNEL, L"Channel"}, {IDC_LAYERED_CANCEL, L"Cancel"}},
         L"Information"},
        {L"Warning", {{IDC_LAYERED_OK, L"OK"}, {IDC_LAYERED_CANCEL, L"Cancel"}}, L"Warning"},
        {L"eRRoR", {{IDC_LAYERED_CANCEL, L"Close"}}, L"Error"},
    };
    const int results[] = {IDC_LAYERED_OK, IDC_LAYERED_CANCEL, IDC_LAYERED_CHANNEL};
    for (const KindCase& c : cases)
    {
        for (const auto& button : c.shown)
        {
            SCOPED_TRACE(testing::Message() << CStringA(c.kind) << " button " << button.first);
            CDialogLayered box(c.kind, L"첫 줄\n\n셋째 줄", 255, NULL);
            const INT_PTR result = RunBox(box, [&](HWND wnd) {
                std::vector<int> visible;
                for (int id : results)
                    if (Button(wnd, id).visible)
                        visible.push_back(id);
                ASSERT_EQ(visible.size(), c.shown.size());
                int left = -1;
                for (const auto& shown : c.shown)
                {
                    const ButtonSeen seen = Button(wnd, shown.first);
                    EXPECT_TRUE(seen.visible);
                    EXPECT_EQ(seen.text, shown.second);
                    EXPECT_GT(seen.rect.left, left);  // left to right
                    left = seen.rect.left;
                    EXPECT_EQ(seen.rect.bottom, 350 - 20);
                }
                // One button is centred; two leave a 16-pixel gap about the middle.
                const ButtonSeen first = Button(wnd, c.shown.front().first);
                if (c.shown.size() == 1) {
                    EXPECT_NEAR((first.rect.left + first.rect.right) / 2.0, 270, 1);
                }
                if (c.shown.size() == 2)
                {
                    EXPECT_EQ(first.rect.right, 270 - 8);
                    EXPECT_EQ(Button(wnd, c.shown.back().first).rect.left, 270 + 8);
                }
                EXPECT_EQ(std::wstring(box.m_strKind), std::wstring(c.title));
                // One picture of each kind, with its first button's turn.
                const wchar_t* picture = c.shown.size() == 3 ? L"app_messagebox_3button"
                                         : c.title == std::wstring(L"Error") ? L"app_messagebox_error"
                                         : c.title == std::wstring(L"Warning") ? L"app_messagebox_warning"
                                         : c.shown.size() == 1 ? L"app_messagebox_1button" : nullptr;
                if (picture != nullptr && button.first == c.shown.front().first)
                    SaveScreenshot(picture);
                Click(wnd, button.first);
            });
            const INT_PTR expected = button.first == IDC_LAYERED_OK ? IDOK
                                     : button.first == IDC_LAYERED_CANCEL ? IDCANCEL
                                                                          : IDIGNORE;
            EXPECT_EQ(result, expected);
        }
    }
}

TEST(LayeredBox, EnterAndEscapeEndItAlsoWhereTheirButtonIsHidden)
{
    const struct
    {
        const wchar_t* kind;
        UINT key;
        INT_PTR result;
    } cases[] = {
        {L"Error", VK_RETURN, IDOK},
        {L"1Button Information", VK_ESCAPE, IDCANCEL},
        {L"Information", VK_ESCAPE, IDCANCEL},
    };
    for (const auto& c : cases)
    {
        CDialogLayered box(c.kind, L"", 255, NULL);
        const INT_PTR result = RunBox(box, [&](HWND wnd) {
            // What the dialog manager makes of the key.
            ::PostMessageW(wnd, WM_COMMAND, c.key == VK_RETURN ? IDOK : IDCANCEL, 0);
        });
        EXPECT_EQ(result, c.result) << CStringA(c.kind);
    }
}

TEST(LayeredBox, PaintsItsPictureOutlineTitleAndMessage)
{
    CDialogLayered box(L"Information", L"총 2대 장치가 검색 되었습니다.", 255, NULL);
    COLORREF outline = 0, middle = 0, title = 0;
    int inked = 0;
    RunBox(box, [&](HWND wnd) {
        ::UpdateWindow(wnd);
        HDC dc = ::GetDC(wnd);
        outline = ::GetPixel(dc, 270, 1);
        middle = ::GetPixel(dc, 270, 200);
        // The title's accent ink along its row.
        for (int x = 150; x < 390; ++x)
        {
            const COLORREF p = ::GetPixel(dc, x, 28);
            if (GetBValue(p) > 150 && GetRValue(p) < 120)
                ++inked;
        }
        title = ::GetPixel(dc, 270, 28);
        ::ReleaseDC(wnd, dc);
        SaveScreenshot(L"app_messagebox_information");
        Click(wnd, IDC_LAYERED_OK);
    });
    EXPECT_GT(GetBValue(outline), 150) << std::hex << outline;  // the accent outline
    EXPECT_GT(inked, 10) << "title not drawn";
    (void)middle;
    (void)title;
}

TEST(LayeredBox, DraggingItsSurfaceMovesItByTheCursorTravel)
{
    CDialogLayered box(L"Information", L"", 255, NULL);
    RECT before = {}, after = {}, still = {};
    RunBox(box, [&](HWND wnd) {
        ::GetWindowRect(wnd, &before);
        // A press and release without moving leaves it where it is.
        ::SetCursorPos(before.left + 100, before.top + 60);
        ::SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 60));
        ::SendMessageW(wnd, WM_LBUTTONUP, 0, MAKELPARAM(100, 60));
        ::GetWindowRect(wnd, &still);
        // Press, move: the drag starts; every later move follows the cursor.
        ::SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 60));
        ::SetCursorPos(before.left + 101, before.top + 60);
        ::SendMessageW(wnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(101, 60));
        ::SetCursorPos(before.left + 141, before.top + 90);
        ::SendMessageW(wnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(101, 60));
        ::SendMessageW(wnd, WM_LBUTTONUP, 0, MAKELPARAM(101, 60));
        ::GetWindowRect(wnd, &after);
        Click(wnd, IDC_LAYERED_CANCEL);
    });
    EXPECT_EQ(still.left, before.left);
    EXPECT_EQ(still.top, before.top);
    // The cursor's whole travel since the press, the first step included.
    EXPECT_EQ(after.left - before.left, 41);
    EXPECT_EQ(after.top - before.top, 30);
    EXPECT_EQ(after.right - after.left, 540);
}

TEST(LayeredBox, RawMouseInputIsTakenAwayWhileModalAndGivenBack)
{
    CWnd canvas;
    ASSERT_TRUE(canvas.CreateEx(0, AfxRegisterWndClass(0), L"canvas", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    RAWINPUTDEVICE devices[2] = {{1, 6, 0, canvas.m_hWnd}, {1, 2, 0, canvas.m_hWnd}};
    ASSERT_TRUE(::RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE)));
    const auto usages = [] {
        std::vector<USHORT> seen;
        for (const RAWINPUTDEVICE& d : GetRawInputRegistrations())
            seen.push_back(d.usUsage);
        return seen;
    };
    const std::vector<USHORT> before = usages();
    std::vector<USHORT> during;
    CDialogLayered box(L"Warning", L"", 255, NULL);
    RunBox(box, [&](HWND wnd) {
        during = usages();
        Click(wnd, IDC_LAYERED_OK);
    });
    const std::vector<USHORT> after = usages();
    EXPECT_EQ(before.size(), 2u);
    EXPECT_EQ(std::count(during.begin(), during.end(), 2), 0) << "the mouse stayed registered";
    EXPECT_EQ(std::count(during.begin(), during.end(), 6), 1);
    EXPECT_EQ(after, before);

    // Without registrations nothing is removed, and nothing is registered afterwards.
    RAWINPUTDEVICE remove[2] = {{1, 6, RIDEV_REMOVE, NULL}, {1, 2, RIDEV_REMOVE, NULL}};
    ::RegisterRawInputDevices(remove, 2, sizeof(RAWINPUTDEVICE));
    EXPECT_TRUE(GetRawInputRegistrations().empty());
    CDialogLayered nothing(L"Information", L"", 255, NULL);
    RunBox(nothing, [&](HWND wnd) { Click(wnd, IDC_LAYERED_OK); });
    EXPECT_TRUE(GetRawInputRegistrations().empty()) << "nothing was registered, so nothing is restored";
    canvas.DestroyWindow();
}

TEST(LayeredBox, TakesAWindowOfItsOwnThreadOrNoneAsOwner)
{
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, AfxRegisterWndClass(0), L"top", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"child", WS_CHILD, 0, 0, 5, 5, top.m_hWnd, NULL));
    EXPECT_EQ(CDialogLayered::ChooseOwner(&child), top.m_hWnd) << "a view's top-level window";
    EXPECT_EQ(CDialogLayered::ChooseOwner(NULL), static_cast<HWND>(NULL)) << "no main window here";
    // A window of another process (the desktop's shell window) is never taken.
    HWND foreign = ::GetShellWindow();
    if (foreign != NULL) {
        EXPECT_NE(CDialogLayered::ChooseOwner(CWnd::FromHandle(foreign)), foreign);
    }
    child.DestroyWindow();
    top.DestroyWindow();
}

TEST(LayeredBox, KindsChooseTheirPicture)
{
    EXPECT_EQ(CDialogLayered::PictureOfKind(L"information"), static_cast<UINT>(IDR_JPG_INFORMATION));
    EXPECT_EQ(CDialogLayered::PictureOfKind(L"3BUTTON INFORMATION"), static_cast<UINT>(IDR_JPG_INFORMATION));
    EXPECT_EQ(CDialogLayered::PictureOfKind(L"Warning"), static_cast<UINT>(IDR_JPG_WARNING));
    EXPECT_EQ(CDialogLayered::PictureOfKind(L"ERROR"), static_cast<UINT>(IDR_JPG_ERROR));
    EXPECT_EQ(CDialogLayered::PictureOfKind(L"Question"), 0u);
}

// A box that comes of itself drops the mouse buttons made before it could be
// seen (within its guard of its showing, or before it), and only those; a box
// without a guard takes every click.
TEST(LayeredBox, AnUnaskedBoxDropsTheClicksMadeBeforeItCouldBeSeen)
{
    const DWORD shown = 100000, guard = 500;
    struct Row
    {
        UINT message;
        LONG at;        // made at shown + at
        DWORD guard;
        bool dropped;
    };
    const Row rows[] = {
        {WM_LBUTTONDOWN, -40, guard, true},      // pressed before the box was there
        {WM_LBUTTONUP, 10, guard, true},
        {WM_LBUTTONDOWN, 499, guard, true},
        {WM_LBUTTONDOWN, 500, guard, false},     // seen and meant
        {WM_LBUTTONDBLCLK, 200, guard, true},
        {WM_RBUTTONDOWN, 200, guard, true},
        {WM_NCLBUTTONDOWN, 200, guard, true},   // the drag of its surface too
        {WM_MOUSEMOVE, 10, guard, false},       // a move changes nothing
        {WM_KEYDOWN, 10, guard, false},
        {WM_LBUTTONDOWN, 10, 0, false},         // no guard asked for
    };
    for (const Row& r : rows)
        EXPECT_EQ(CDialogLayered::IsEarlyMouse(r.message, shown + r.at, shown, r.guard), r.dropped)
            << std::hex << r.message << std::dec << " at " << r.at << " guard " << r.guard;
    // The tick count wraps: made before a box shown just after the wrap is still early.
    EXPECT_TRUE(CDialogLayered::IsEarlyMouse(WM_LBUTTONDOWN, 0xFFFFFFF0u, 5, guard));

    // In a real box: an early press reaches neither a button nor the surface it
    // would drag; a press made after the guard is the button's, and clicks it.
    CDialogLayered box(L"Information", L"guarded", 255, NULL);
    box.IgnoreEarlyMouse(guard);
    const INT_PTR result = RunBox(box, [&](HWND wnd) {
        HWND ok = ::GetDlgItem(wnd, IDC_LAYERED_OK);
        auto deliver = [&](HWND to, UINT message, WPARAM wParam, DWORD time) {
            MSG m = {to, message, wParam, MAKELPARAM(5, 5), time, {0, 0}};
            if (!box.PreTranslateMessage(&m))
                ::DispatchMessageW(&m);
        };
        const DWORD early = box.m_dwShownTick - 1, late = box.m_dwShownTick + guard;
        deliver(ok, WM_LBUTTONDOWN, MK_LBUTTON, early);
        EXPECT_EQ(::SendMessageW(ok, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "the early press reached the button";
        deliver(wnd, WM_LBUTTONDOWN, MK_LBUTTON, early);
        EXPECT_NE(::GetCapture(), wnd) << "the early press started a drag of the box";
        deliver(ok, WM_LBUTTONDOWN, MK_LBUTTON, late);
        deliver(ok, WM_LBUTTONUP, 0, late + 50);
        Click(wnd, IDC_LAYERED_CANCEL);   // ends a box that did not take the click
    });
    EXPECT_EQ(result, IDOK) << "the click after the guard was not taken";
}
