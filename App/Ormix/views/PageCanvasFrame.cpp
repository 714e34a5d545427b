#include "PageCanvasFrame.h"
#include "GlyphText.h"

#include <memory>
#include <vector>

#include "UICanvas.h"
#include "TextTraceGdiplus.h"
#include "UIGeometry.h"
#include "UIObject.h"
#include "ScreenPixels.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCorner = 28;

DWORD WINAPI FocusThread(LPVOID window)
{
    HWND hwnd = static_cast<HWND>(window);
    if (::IsWindow(hwnd))
        RegisterCanvasRawInput(hwnd);
    return 0;
}
} // namespace

BOOL CreatePageCanvas(CWnd* canvas, CWnd* parent, LPCWSTR caption, UINT id)
{
    LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW));
    return canvas->CWnd::Create(cls, caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent, id);
}

bool LoadCanvasBackground(CWnd& window, CEnBitmap& bitmap, Bitmap*& image, UINT id, BYTE alpha)
{
    if (!bitmap.LoadImage(id, L"JPG", NULL, 0))
        return false;
    window.ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(window.GetSafeHwnd(), 0, alpha, LWA_ALPHA);
    delete image;
    image = Bitmap::FromHBITMAP(static_cast<HBITMAP>(bitmap.GetSafeHandle()), NULL);
    if (image == NULL || image->GetLastStatus() != Ok) {
        delete image;
        image = NULL;
        return false;
    }
    return true;
}

CRect ShapeOverPageParent(CWnd* canvas)
{
    CRect r(0, 0, 640, 640);
    CWnd* parent = canvas->GetParent();
    CWnd* holder = parent != NULL && parent->GetParent() != NULL ? parent->GetParent() : parent;
    if (holder != NULL)
        holder->GetClientRect(&r);
    HRGN region = ::CreateRoundRectRgn(r.left, r.top, r.right - r.left, r.bottom - r.top, kCorner, kCorner);
    ::SetWindowPos(canvas->GetSafeHwnd(), HWND_NOTOPMOST, r.left, r.top, r.Width(), r.Height(), SWP_SHOWWINDOW);
    if (::SetWindowRgn(canvas->GetSafeHwnd(), region, TRUE) == 0)
        ::DeleteObject(region);
    return r;
}

void PaintDoubleBuffered(CWnd* canvas, const std::function<void(Graphics*, int, int)>& draw, ARGB opaqueBackground)
{
    CPaintDC dc(canvas);
    if (!canvas->IsWindowVisible())
        return;
    CRect client;
    canvas->GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    // An opaque colour is the same premultiplied: its ARGB value is the pixel.
    const bool filled = (opaqueBackground >> 24) == 0xFF;
    std::vector<ARGB> pixels(filled ? static_cast<size_t>(client.Width()) * static_cast<size_t>(client.Height()) : 0,
                             opaqueBackground);
    std::unique_ptr<Bitmap> offscreen(
        filled ? new Bitmap(client.Width(), client.Height(), client.Width() * 4, PixelFormat32bppPARGB,
                            reinterpret_cast<BYTE*>(pixels.data()))
               : new Bitmap(client.Width(), client.Height(), PixelFormat32bppPARGB));
    {
        Graphics graphics(offscreen.get());
        draw(&graphics, client.Width(), client.Height());
    }
    if (filled) {
        // Drawn over an opaque colour, the picture is opaque: it goes to the
        // screen as it is.
        offscreen.reset();
        PutOpaquePixels(dc.GetSafeHdc(), 0, 0, pixels.data(), client.Width(), client.Height());
        return;
    }
    Graphics screen(dc.GetSafeHdc());
    CachedBitmap cached(offscreen.get(), &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

void FillPageBackground(Graphics* graphics, int width, int height)
{
    SolidBrush back{Color(kPageBackground)};
    graphics->FillRectangle(&back, 0, 0, width, height);
}

void DrawFocusRing(Graphics* graphics, const CRect& outer, const CRect& inner, bool focused)
{
    HRGN ring = ::CreateRoundRectRgn(outer.left, outer.top, outer.right, outer.bottom, kCorner, kCorner);
    HRGN hole = ::CreateRoundRectRgn(inner.left, inner.top, inner.right, inner.bottom, kCorner, kCorner);
    if (::CombineRgn(ring, ring, hole, RGN_XOR) != NULLREGION) {
        // Filled in pieces along the edges: GDI+ under Wine fills a region at a
        // cost of its bounding box, and the ring's box is the whole canvas (a
        // sixth of a frame on a maximised page). Whatever of the ring the edge
        // strips miss is filled as a last piece, so every pixel is filled once.
        SolidBrush brush{Color(focused ? 0xD03737EF : 0xD0EFEFEF)};
        const RECT strips[4] = {{outer.left, outer.top, outer.right, outer.top + kCorner},
                                {outer.left, outer.bottom - kCorner, outer.right, outer.bottom},
                                {outer.left, outer.top + kCorner, outer.left + kCorner, outer.bottom - kCorner},
                                {outer.right - kCorner, outer.top + kCorner, outer.right, outer.bottom - kCorner}};
        for (const RECT& strip : strips) {
            HRGN piece = ::CreateRectRgnIndirect(&strip);
            if (::CombineRgn(piece, piece, ring, RGN_AND) != NULLREGION) {
                Region region(piece);
                graphics->FillRegion(&brush, &region);
            }
            ::CombineRgn(ring, ring, piece, RGN_DIFF);
            ::DeleteObject(piece);
        }
        RECT rest = {};
        if (::GetRgnBox(ring, &rest) != NULLREGION) {
            Region region(ring);
            graphics->FillRegion(&brush, &region);
        }
    }
    ::DeleteObject(ring);
    ::DeleteObject(hole);
}

void DrawFocusRing(Graphics* graphics, const CRect& client, bool focused)
{
    DrawFocusRing(graphics, client, CRect(1, 2, client.Width() - 2, client.Height() - 3), focused);
}

void DrawCaption(Graphics* graphics, const CString& caption, float size, ARGB color, float centreX, float y)
{
    if (caption.IsEmpty())
        return;
    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, size, FontStyleRegular, UnitPixel);
    RectF box;
    graphics->MeasureString(caption, caption.GetLength(), &font, PointF(0, 0), &box);
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    SolidBrush brush{Color(color)};
    DrawViewString(*graphics, caption, caption.GetLength(), &font, PointF(centreX - box.Width / 2, y), &brush);
}

void DrawDeviceTexts(Graphics* graphics, const CString& left, const CString& right, const CRect& rect)
{
    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, 16.0f, FontStyleRegular, UnitPixel);
    SolidBrush white{Color(0xFFFFFFFF)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    const REAL y = static_cast<REAL>(rect.bottom - 24);
    if (!left.IsEmpty())
        DrawViewString(*graphics, left, left.GetLength(), &font, PointF(static_cast<REAL>(rect.left + 8), y), &white);
    if (!right.IsEmpty()) {
        RectF box;
        graphics->MeasureString(right, right.GetLength(), &font, PointF(0, 0), &box);
        DrawViewString(*graphics, right, right.GetLength(), &font,
                              PointF(static_cast<REAL>(rect.right) - box.Width - 4, y), &white);
    }
}

void DrawRightAlignedText(Graphics* graphics, const CString& text, float size, int right, int top, int margin)
{
    if (text.IsEmpty())
        return;
    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, size, FontStyleRegular, UnitPixel);
    RectF box;
    graphics->MeasureString(text, text.GetLength(), &font, PointF(0, 0), &box);
    SolidBrush white{Color(0xFFFFFFFF)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    DrawViewString(*graphics, text, text.GetLength(), &font,
                          PointF(right - box.Width - margin, static_cast<REAL>(top)), &white);
}

BOOL RegisterCanvasRawInput(HWND window)
{
    RAWINPUTDEVICE devices[2] = {};
    devices[0].usUsagePage = 1;
    devices[0].usUsage = 6;
    devices[0].hwndTarget = window;
    devices[1].usUsagePage = 1;
    devices[1].usUsage = 2;
    devices[1].hwndTarget = window;
    return ::RegisterRawInputDevices(devices, 2, sizeof(RAWINPUTDEVICE));
}

bool FocusHoldsRawInput(HWND window)
{
    const HWND focus = ::GetFocus();
    if (focus == NULL || focus == window)
        return false;
    RAWINPUTDEVICE devices[16];
    UINT count = 16;
    const UINT found = ::GetRegisteredRawInputDevices(devices, &count, sizeof(RAWINPUTDEVICE));
    if (found == static_cast<UINT>(-1))
        return false;
    for (UINT i = 0; i < found; ++i) {
        if (devices[i].usUsagePage == 1 && devices[i].usUsage == 2)
            return devices[i].hwndTarget == focus || ::IsChild(devices[i].hwndTarget, focus);
    }
    return false;
}

void StartFocusThread(HWND window)
{
    HANDLE thread = ::CreateThread(NULL, 0, &FocusThread, window, CREATE_SUSPENDED, NULL);
    if (thread == NULL)
        return;
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    ::CloseHandle(thread);
}

void InvalidatePageObject(CUICanvas& canvas, CUIObject* object)
{
    if (object == NULL)
        return;
    RectF position = object->GetPosition();
    CRect r = RectAtlFromGdi(position);
    canvas.DocToClient(r);
    r.InflateRect(canvas.IsSelected(object) ? 4 : 1, canvas.IsSelected(object) ? 4 : 1);
    canvas.InvalidateRect(&r, TRUE);
}

void MoveSelection(CUICanvas& canvas, const int& handle, const CPoint& from, const CPoint& to)
{
    if (from == to)
        return;
    const PointF delta(static_cast<REAL>(to.x - from.x), static_cast<REAL>(to.y - from.y));
    for (CUIObject* object : canvas.m_selection) {
        object->MoveTo(handle, delta);
        canvas.InvalidateObject(object);
    }
}

} // namespace UXK
