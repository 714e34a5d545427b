// The cell and group-box widgets of the pages and popups: colours, clicks, the
// switch state, and their drawing read back from real device contexts.
#include <gtest/gtest.h>

#include "CalendarCell.h"
#include "SxGroupBox.h"

namespace {

// A 32-bit memory DC to draw into and read back.
struct Surface {
    HDC dc = NULL;
    HBITMAP bitmap = NULL;
    HGDIOBJ old = NULL;
    Surface(int w, int h, COLORREF background)
    {
        HDC screen = ::GetDC(NULL);
        dc = ::CreateCompatibleDC(screen);
        bitmap = ::CreateCompatibleBitmap(screen, w, h);
        ::ReleaseDC(NULL, screen);
        old = ::SelectObject(dc, bitmap);
        RECT rc = {0, 0, w, h};
        HBRUSH b = ::CreateSolidBrush(background);
        ::FillRect(dc, &rc, b);
        ::DeleteObject(b);
    }
    ~Surface()
    {
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(dc, x, y); }
};

void DrawCell(CCalendarCell& cell, Surface& s, int w, int h, UINT state = 0)
{
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hDC = s.dc;
    dis.rcItem = {0, 0, w, h};
    cell.DrawItem(&dis);
}

TEST(CalendarCell, StatesPickTheirColours)
{
    const struct { int state; COLORREF colour; } table[] = {
        // State 2's red is dark enough for the white caption of a switch that is on.
        {0, RGB(255, 198, 198)}, {1, RGB(0, 0, 255)}, {2, RGB(224, 0, 0)}, {3, RGB(128, 255, 0)},
        {4, RGB(0, 0, 0)},       {5, RGB(192, 192, 192)}, {-1, RGB(192, 192, 192)}, {1000, RGB(192, 192, 192)},
    };
    for (const auto& t : table) {
        CCalendarCell cell;
        cell.SetValue(0, FALSE, FALSE);
        cell.SetState(t.state, FALSE);
        EXPECT_EQ(t.colour, cell.FillColor()) << t.state;
    }
}

TEST(CalendarCell, ANewCellIsWhiteWithFrameAndBevelASetOneTakesItsState)
{
    CCalendarCell fresh;
    EXPECT_EQ(RGB(128, 128, 128), fresh.m_crText);
    Surface a(60, 24, RGB(10, 200, 10));
    DrawCell(fresh, a, 60, 24);
    EXPECT_EQ(RGB(255, 255, 255), a.At(30, 12));
    EXPECT_EQ(RGB(70, 110, 235), a.At(0, 10));     // the bevel's left side
    EXPECT_EQ(RGB(70, 110, 235), a.At(30, 24 - 1)); // the wide bevel at the bottom

    CCalendarCell black;
    black.SetValue(0, FALSE, FALSE);
    black.SetState(4, TRUE);  // no window: nothing to redraw, no failure
    EXPECT_EQ(RGB(0, 0, 0), black.m_crText);
    Surface b(60, 24, RGB(10, 200, 10));
    DrawCell(black, b, 60, 24);
    EXPECT_EQ(RGB(0, 0, 0), b.At(30, 12));
    EXPECT_EQ(RGB(0, 0, 0), b.At(1, 10));  // no bevel on a state cell
}

TEST(CalendarCell, SwitchCellsDrawOnAndOffTheSameWay)
{
    CCalendarCell cell;
    cell.SetValue(0, TRUE, FALSE);
    cell.SetText(L"Mute", 0, FALSE);
    cell.SetSwitch(TRUE, FALSE);
    EXPECT_TRUE(cell.GetSwitch());
    EXPECT_EQ(2, cell.GetState());
    EXPECT_EQ(RGB(255, 255, 255), cell.m_crText);
    Surface on(60, 24, RGB(0, 0, 0));
    DrawCell(cell, on, 60, 24);
    EXPECT_FALSE(cell.ToggleSwitch(FALSE));
    EXPECT_EQ(1, cell.GetState());
    Surface off(60, 24, RGB(0, 0, 0));
    DrawCell(cell, off, 60, 24);
    // Same layout, other fill: a corner pixel of the fill and the caption's place agree but for colour.
    EXPECT_EQ(RGB(224, 0, 0), on.At(2, 2));
    EXPECT_EQ(RGB(0, 0, 255), off.At(2, 2));
    int inkOn = 0, inkOff = 0;
    for (int x = 1; x < 59; ++x)
        for (int y = 1; y < 23; ++y) {
            inkOn += on.At(x, y) == RGB(255, 255, 255);
            inkOff += off.At(x, y) == RGB(255, 255, 255);
        }
    EXPECT_GT(inkOn, 0);
    EXPECT_EQ(inkOn, inkOff);
}

struct Recorder {
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        if (m == UWM_CELL_LCLICK || m == UWM_CELL_RCLICK) {
            last = m;
            lastId = w;
            lastValue = l;
            ++count;
            return 0;
        }
        return ::DefWindowProcW(h, m, w, l);
    }
    static UINT last;
    static WPARAM lastId;
    static LPARAM lastValue;
    static int count;
};
UINT Recorder::last;
WPARAM Recorder::lastId;
LPARAM Recorder::lastValue;
int Recorder::count;

HWND MakeParent()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Recorder::Proc;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.lpszClassName = L"WidgetsTestParent";
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(0, L"WidgetsTestParent", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL, wc.hInstance, NULL);
}

TEST(CalendarCell, ClicksAreReportedOnlyWhenAsked)
{
    HWND parent = MakeParent();
    ASSERT_TRUE(parent);
    CCalendarCell cell;
    ASSERT_TRUE(cell.Create(L"A", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 70, 34), CWnd::FromHandle(parent), 1234));
    cell.SetValue(7, FALSE, TRUE);
    Recorder::count = 0;
    cell.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    cell.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(1, Recorder::count);
    EXPECT_EQ((UINT)UWM_CELL_LCLICK, Recorder::last);
    EXPECT_EQ(1234u, Recorder::lastId);
    EXPECT_EQ(7, Recorder::lastValue);
    cell.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ((UINT)UWM_CELL_RCLICK, Recorder::last);

    cell.SetValue(0, FALSE, FALSE);
    Recorder::count = 0;
    cell.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    cell.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0, Recorder::count);
    cell.DestroyWindow();
    ::DestroyWindow(parent);
}

TEST(SxGroupBox, SettersKeepOnlyKnownValues)
{
    CSxGroupBox box;
    box.SetFrameStyle(13);
    EXPECT_EQ(11, box.GetFrameStyle());
    box.SetFrameStyle(0xF000);
    EXPECT_EQ(0xF000, box.GetFrameStyle());
    box.SetTextAlign(0);
    EXPECT_EQ(0x100, box.GetTextAlign());
    box.SetTextAlign(0x300);
    EXPECT_EQ(0x300, box.GetTextAlign());
    box.SetFrameColors(RGB(1, 2, 3), RGB(4, 5, 6), FALSE);
    EXPECT_EQ(RGB(1, 2, 3), box.GetShadowColor());
    box.SetFrameColors(0, 0, FALSE);
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), box.GetShadowColor());
    EXPECT_EQ(::GetSysColor(COLOR_BTNHIGHLIGHT), box.GetHighlightColor());
}

TEST(SxGroupBox, TitleLineAndSpan)
{
    CSxGroupBox box;
    box.SetFrameRect({4, 40, 204, 260});
    EXPECT_EQ(40 - 1 + 7, box.TitleLineY(14));
    box.SetFrameOffset(14);
    EXPECT_EQ(40 + 14 / 2 + 11, box.TitleLineY(14));  // arc corners: h0/2 + 11 below the top line
    int x1 = 0, x2 = 0;
    box.TitleSpan(50, x1, x2);
    EXPECT_EQ(12, x1);
    EXPECT_EQ(62, x2);
    box.SetTextAlign(0x200);
    box.TitleSpan(50, x1, x2);
    EXPECT_EQ(196, x2);
    EXPECT_EQ(146, x1);
    box.SetTextAlign(0x300);
    box.TitleSpan(51, x1, x2);
    EXPECT_EQ(4 + (200 - 51) / 2, x1);
}

TEST(SxGroupBox, FramesLeaveTheTitleGapOpen)
{
    for (int style : {0x8000, 11, 12}) {
        CSxGroupBox box;
        box.SetFrameStyle(style);
        box.SetFrameRect({10, 10, 190, 110});
        box.SetFrameColors(RGB(255, 0, 0), RGB(0, 0, 255), FALSE);
        box.SetText(L"", FALSE);  // even an empty title keeps two blanks of gap
        Surface s(200, 120, RGB(0, 0, 0));
        CDC* dc = CDC::FromHandle(s.dc);
        box.Paint(dc);
        const int y = box.TitleLineY(dc->GetTextExtent(L"  ").cy);
        EXPECT_EQ(RGB(255, 0, 0), s.At(10, 60)) << style;  // left side
        EXPECT_EQ(RGB(255, 0, 0), s.At(100, y)) << style;  // top line beyond the gap
        EXPECT_NE(RGB(255, 0, 0), s.At(10 + 8 + 1, y)) << style;  // inside the gap
    }
}

TEST(SxGroupBox, ARealGroupBoxPaintsWithoutRepaintingItsParentForEver)
{
    HWND parent = MakeParent();
    ASSERT_TRUE(parent);
    CSxGroupBox box;
    ASSERT_TRUE(box.Create(L"Mode", WS_CHILD | WS_VISIBLE | BS_GROUPBOX | BS_CENTER, CRect(10, 10, 300, 200),
                           CWnd::FromHandle(parent), 1447));
    EXPECT_EQ(0x300, box.GetTextAlign());  // taken from the window style
    box.SetText(L"Mode", TRUE);
    ::ShowWindow(parent, SW_SHOW);
    ::UpdateWindow(parent);
    MSG msg;
    for (int i = 0; i < 200 && ::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE); ++i)
        ::DispatchMessageW(&msg);
    EXPECT_FALSE(::GetUpdateRect(parent, NULL, FALSE));
    box.DestroyWindow();
    ::DestroyWindow(parent);
}

}  // namespace
