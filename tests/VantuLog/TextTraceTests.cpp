// The text record over real windows: texts drawn by GDI on the paint's device
// context, by GDI+ into an off-screen bitmap put on the window afterwards, and
// by an owner-drawn button for its parent, each noted on the window it shows
// on, with its box, its ink, its colour and the colour behind it; a new paint
// replaces a window's texts and a destroyed window's are forgotten.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <gdiplus.h>

#include <string>

#include "TextTrace.h"
#include "TextTraceGdiplus.h"

namespace
{
const int BUTTON_ID = 77;
const COLORREF PANEL = RGB(20, 40, 200);

// Draws its three texts in every paint; the button draws "Press" for it.
LRESULT CALLBACK PaintingProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
    {
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(wnd, &ps);
        RECT client;
        ::GetClientRect(wnd, &client);
        // GDI+ into an off-screen bitmap put on the window at its origin, as the
        // program's painters do: yellow on a blue panel.
        {
            Gdiplus::Bitmap buffer(client.right, client.bottom, PixelFormat32bppPARGB);
            {
                Gdiplus::Graphics g(&buffer);
                g.Clear(Gdiplus::Color(255, 0, 0, 0));
                Gdiplus::SolidBrush panel(Gdiplus::Color(255, GetRValue(PANEL), GetGValue(PANEL), GetBValue(PANEL)));
                g.FillRectangle(&panel, 0, 60, 200, 40);
                Gdiplus::Font font(L"Liberation Sans", 20, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
                Gdiplus::SolidBrush yellow(Gdiplus::Color(255, 255, 255, 0));
                const Gdiplus::RectF owner(5, 65, 190, 40);
                texttrace::DrawString(g, L"Threshold", -1, &font, Gdiplus::PointF(10, 70), &yellow, &owner);
            }
            Gdiplus::Graphics screen(dc);
            screen.DrawImage(&buffer, 0, 0);
        }
        // GDI on the window's own context: white on black, centred in its cell.
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, RGB(255, 255, 255));
        RECT cell = {10, 10, 150, 40};
        TracedDrawText(dc, L"Gain", -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ::EndPaint(wnd, &ps);
        return 0;
    }
    case WM_DRAWITEM:
    {
        const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        HBRUSH grey = ::CreateSolidBrush(RGB(90, 90, 90));
        ::FillRect(item->hDC, &item->rcItem, grey);
        ::DeleteObject(grey);
        ::SetBkMode(item->hDC, TRANSPARENT);
        ::SetTextColor(item->hDC, RGB(0, 0, 0));
        RECT r = item->rcItem;
        TracedDrawText(item->hDC, L"Press", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return TRUE;
    }
    }
    return ::DefWindowProcW(wnd, message, wParam, lParam);
}

class TextTraceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
        WNDCLASSW wc = {};
        wc.lpfnWndProc = PaintingProc;
        wc.hInstance = ::GetModuleHandleW(NULL);
        wc.lpszClassName = L"TextTraceTestWindow";
        wc.hCursor = ::LoadCursorW(NULL, IDC_ARROW);
        ::RegisterClassW(&wc);
        m_window = ::CreateWindowExW(0, wc.lpszClassName, L"text trace", WS_POPUP | WS_VISIBLE, 30, 30, 320, 200, NULL,
                                     NULL, wc.hInstance, NULL);
        ASSERT_NE(m_window, nullptr);
        m_button = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 220, 10, 90, 30, m_window,
                                     reinterpret_cast<HMENU>(BUTTON_ID), wc.hInstance, NULL);
        ASSERT_NE(m_button, nullptr);
    }
    void TearDown() override
    {
        CTextTrace::Stop();
        if (m_window != NULL && ::IsWindow(m_window))
            ::DestroyWindow(m_window);
        Gdiplus::GdiplusShutdown(m_token);
    }
    void Repaint() { ::RedrawWindow(m_window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW); }

    static const CTextTrace::Entry* Find(const std::vector<CTextTrace::Entry>& all, const wchar_t* text)
    {
        for (const CTextTrace::Entry& e : all)
            if (e.text == text)
                return &e;
        return nullptr;
    }

    ULONG_PTR m_token = 0;
    HWND m_window = NULL;
    HWND m_button = NULL;
};

bool Inside(const RECT& inner, const RECT& outer, int slack)
{
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
           inner.bottom <= outer.bottom + slack;
}

std::string Text(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}
}  // namespace

TEST_F(TextTraceTest, EachTextIsNotedOnTheWindowItShowsOnWithItsBoxInkAndColours)
{
    CTextTrace::Start();
    Repaint();
    const std::vector<CTextTrace::Entry> all = CTextTrace::Entries();
    struct Case
    {
        const wchar_t* text;
        HWND window;
        RECT within;     // where the box must lie, client coordinates of its window
        RECT owner;      // the area it was said to belong in
        COLORREF fore, back;
    };
    const Case cases[] = {
        {L"Gain", m_window, {10, 10, 150, 40}, {10, 10, 150, 40}, RGB(255, 255, 255), RGB(0, 0, 0)},
        {L"Threshold", m_window, {5, 65, 195, 105}, {5, 65, 195, 105}, RGB(255, 255, 0), PANEL},
        {L"Press", m_button, {0, 0, 90, 30}, {0, 0, 90, 30}, RGB(0, 0, 0), RGB(90, 90, 90)},
    };
    for (const Case& c : cases)
    {
        const CTextTrace::Entry* e = Find(all, c.text);
        ASSERT_NE(e, nullptr) << CStringA(c.text);
        EXPECT_EQ(e->window, c.window) << CStringA(c.text);
        EXPECT_TRUE(Inside(e->box, c.within, 0)) << CStringA(c.text) << " box " << Text(e->box);
        EXPECT_EQ(Text(e->owner), Text(c.owner)) << CStringA(c.text);
        EXPECT_GT(e->inkPixels, 10) << CStringA(c.text);
        // The ink lies in the text's line box (antialiasing may touch a pixel beyond).
        EXPECT_TRUE(Inside(e->ink, e->box, 2)) << CStringA(c.text) << " ink " << Text(e->ink) << " box " << Text(e->box);
        EXPECT_EQ(e->fore, c.fore) << CStringA(c.text);
        EXPECT_EQ(e->foreAlpha, 255) << CStringA(c.text);
        ASSERT_TRUE(e->backKnown) << CStringA(c.text);
        EXPECT_EQ(e->back, c.back) << CStringA(c.text);
    }
}

TEST_F(TextTraceTest, APaintReplacesTheWindowsTextsAndNothingIsNotedWhenStopped)
{
    CTextTrace::Start();
    Repaint();
    Repaint();
    EXPECT_EQ(CTextTrace::EntriesOf(m_window).size(), 2u);   // "Gain" and "Threshold", once each
    EXPECT_EQ(CTextTrace::EntriesOf(m_button).size(), 1u);

    // Painted through the message loop rather than sent: the same.
    ::InvalidateRect(m_window, NULL, TRUE);
    MSG msg;
    while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    EXPECT_EQ(CTextTrace::EntriesOf(m_window).size(), 2u);

    ::DestroyWindow(m_button);
    EXPECT_TRUE(CTextTrace::EntriesOf(m_button).empty());

    CTextTrace::Stop();
    CTextTrace::Start();   // starts empty
    CTextTrace::Stop();
    Repaint();
    EXPECT_TRUE(CTextTrace::Entries().empty());
}
