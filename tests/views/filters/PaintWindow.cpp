#include "PaintWindow.h"

#include <cstdlib>

#include "CtrlsTestSupport.h"

using namespace Gdiplus;

namespace viewstest {

namespace {
const wchar_t kClassName[] = L"OrmixViewsPaintTest";

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
} // namespace

HWND PaintWindow::SharedWindow()
{
    static HWND window = nullptr;
    if (window == nullptr) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &PaintWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        ::RegisterClassW(&wc);
        window = ::CreateWindowExW(WS_EX_TOPMOST, kClassName, L"Ormix views", WS_POPUP | WS_VISIBLE, 10, 10, 100,
                                   100, nullptr, nullptr, wc.hInstance, nullptr);
    }
    return window;
}

PaintWindow::PaintWindow(int width, int height, Painter painter)
    : m_width(width), m_height(height), m_painter(std::move(painter))
{
    m_hwnd = SharedWindow();
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowPos(m_hwnd, HWND_TOPMOST, 10, 10, width, height, SWP_SHOWWINDOW);
    ::UpdateWindow(m_hwnd);
    Pump();
}

PaintWindow::~PaintWindow()
{
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
    Pump();
}

void PaintWindow::SetPainter(Painter painter)
{
    m_painter = std::move(painter);
}

LRESULT CALLBACK PaintWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<PaintWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == WM_PAINT) {
        self->Paint();
        return 0;
    }
    if (message == WM_PAINT) {
        ::ValidateRect(hwnd, nullptr);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

void PaintWindow::Paint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hwnd, &ps);
    {
        // Drawn off screen first, so a capture never sees half a picture.
        Bitmap buffer(m_width, m_height, PixelFormat32bppARGB);
        {
            Graphics g(&buffer);
            g.Clear(Color(255, 255, 255, 255));
            if (m_painter)
                m_painter(g);
        }
        Graphics screen(dc);
        screen.DrawImage(&buffer, 0, 0, m_width, m_height);
    }
    ::EndPaint(m_hwnd, &ps);
}

std::unique_ptr<Bitmap> PaintWindow::Capture()
{
    ::RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();
    HDC window = ::GetDC(m_hwnd);
    HDC memory = ::CreateCompatibleDC(window);
    HBITMAP bits = ::CreateCompatibleBitmap(window, m_width, m_height);
    HGDIOBJ old = ::SelectObject(memory, bits);
    ::BitBlt(memory, 0, 0, m_width, m_height, window, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
    ::ReleaseDC(m_hwnd, window);
    std::unique_ptr<Bitmap> copy(new Bitmap(m_width, m_height, PixelFormat32bppARGB));
    {
        Bitmap captured(bits, nullptr);
        Graphics g(copy.get());
        g.DrawImage(&captured, 0, 0, m_width, m_height);
    }
    ::DeleteObject(bits);
    return copy;
}

bool PaintWindow::Screenshot(const wchar_t* name)
{
    std::unique_ptr<Bitmap> bitmap = Capture();
    return CtrlsTest::SaveScreenshot(*bitmap, name);
}

Color PixelAt(Bitmap& bitmap, int x, int y)
{
    Color c;
    bitmap.GetPixel(x, y, &c);
    return c;
}

bool IsWhite(const Color& c)
{
    return c.GetR() > 245 && c.GetG() > 245 && c.GetB() > 245;
}

bool Near(const Color& c, int r, int g, int b, int tolerance)
{
    return std::abs(c.GetR() - r) <= tolerance && std::abs(c.GetG() - g) <= tolerance &&
           std::abs(c.GetB() - b) <= tolerance;
}

int DifferentPixels(Bitmap& a, Bitmap& b)
{
    int n = 0;
    const int w = static_cast<int>(a.GetWidth()), h = static_cast<int>(a.GetHeight());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color ca, cb;
            a.GetPixel(x, y, &ca);
            b.GetPixel(x, y, &cb);
            if (ca.GetValue() != cb.GetValue())
                ++n;
        }
    return n;
}

} // namespace viewstest
