// A real top-level window under the test display that paints with GDI+
// whatever the test gives it, captured back from the window for pixel checks
// and saved as a screenshot for a person to look at.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

#include <functional>
#include <memory>

namespace viewstest {

class PaintWindow {
public:
    using Painter = std::function<void(Gdiplus::Graphics&)>;

    // A white client area of width x height; the painter runs on every
    // WM_PAINT. One window serves the whole test program: taking a window
    // down waits for the display to withdraw it, which costs seconds.
    PaintWindow(int width, int height, Painter painter);
    ~PaintWindow();
    PaintWindow(const PaintWindow&) = delete;
    PaintWindow& operator=(const PaintWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    void SetPainter(Painter painter);
    // Paints now and reads the client area back from the window.
    std::unique_ptr<Gdiplus::Bitmap> Capture();
    // Capture, saved as <name>.png in the screenshot folder.
    bool Screenshot(const wchar_t* name);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static HWND SharedWindow();
    void Paint();

    HWND m_hwnd = nullptr;
    int m_width;
    int m_height;
    Painter m_painter;
};

// A face every test prefix has, whatever font substitutes it is given.
const wchar_t kTestFont[] = L"Liberation Sans";

// Colour of one pixel of a captured bitmap.
Gdiplus::Color PixelAt(Gdiplus::Bitmap& bitmap, int x, int y);
bool IsWhite(const Gdiplus::Color& c);
// Within tolerance of (r, g, b) per channel.
bool Near(const Gdiplus::Color& c, int r, int g, int b, int tolerance = 16);
// Pixels that differ between two bitmaps of the same size.
int DifferentPixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b);

} // namespace viewstest
