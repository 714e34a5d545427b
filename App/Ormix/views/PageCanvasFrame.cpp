#include "PageCanvasFrame.h"

#include "UIBlockCanvas.h"
#include "res/ViewPictureIds.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCorner = 28;
}

BOOL CreatePageCanvas(CWnd* canvas, CWnd* parent, LPCWSTR caption, UINT id)
{
    LPCWSTR cls = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(NULL, IDC_ARROW));
    return canvas->CWnd::Create(cls, caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent, id);
}

BOOL LoadPageBackground(CWnd* canvas, CEnBitmap& background, Bitmap*& image, BYTE alpha)
{
    if (!background.LoadImage(IDR_JPG_CANVAS_BACKGROUND, L"JPG", NULL, 0))
        return FALSE;
    BITMAP header = {};
    background.GetObject(sizeof(header), &header);
    canvas->ModifyStyleEx(0, WS_EX_LAYERED);
    ::SetLayeredWindowAttributes(canvas->GetSafeHwnd(), 0, alpha, LWA_ALPHA);
    delete image;
    image = Bitmap::FromHBITMAP(static_cast<HBITMAP>(background.GetSafeHandle()), NULL);
    if (image == NULL || image->GetLastStatus() != Ok) {
        delete image;
        image = NULL;
        return FALSE;
    }
    return TRUE;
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

void PaintDoubleBuffered(CWnd* canvas, const std::function<void(Graphics*, int, int)>& draw)
{
    CPaintDC dc(canvas);
    if (!canvas->IsWindowVisible())
        return;
    CRect client;
    canvas->GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    Graphics screen(dc.GetSafeHdc());
    Bitmap offscreen(client.Width(), client.Height(), PixelFormat32bppPARGB);
    {
        Graphics graphics(&offscreen);
        draw(&graphics, client.Width(), client.Height());
    }
    CachedBitmap cached(&offscreen, &screen);
    screen.DrawCachedBitmap(&cached, 0, 0);
}

void DrawFocusRing(Graphics* graphics, const CRect& client, bool focused)
{
    HRGN outer = ::CreateRoundRectRgn(client.left, client.top, client.right, client.bottom, kCorner, kCorner);
    HRGN inner = ::CreateRoundRectRgn(1, 2, client.Width() - 2, client.Height() - 3, kCorner, kCorner);
    if (::CombineRgn(outer, outer, inner, RGN_XOR) != NULLREGION) {
        Region ring(outer);
        SolidBrush brush{Color(focused ? 0xD03737EF : 0xD0EFEFEF)};
        graphics->FillRegion(&brush, &ring);
    }
    ::DeleteObject(outer);
    ::DeleteObject(inner);
}

void StartFocusThread(HWND window)
{
    HANDLE thread = ::CreateThread(NULL, 0, &CUIBlockCanvas::FocusThread, window, CREATE_SUSPENDED, NULL);
    if (thread == NULL)
        return;
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    ::CloseHandle(thread);
}

RAWINPUT* ReadRawInput(HRAWINPUT handle, std::vector<BYTE>& buffer)
{
    UINT asked = 0;
    if (::GetRawInputData(handle, RID_INPUT, NULL, &asked, sizeof(RAWINPUTHEADER)) != 0 || asked == 0)
        return NULL;
    buffer.assign(asked, 0);
    UINT size = asked;
    const UINT read = ::GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER));
    if (read != asked || asked < sizeof(RAWINPUTHEADER))
        return NULL;
    return reinterpret_cast<RAWINPUT*>(buffer.data());
}

void DrawRightAlignedText(Graphics* graphics, const CString& text, float size, int right, int top, int margin)
{
    if (text.IsEmpty())
        return;
    FontFamily family(L"Arial");
    Font font(&family, size, FontStyleRegular, UnitPixel);
    RectF box;
    graphics->MeasureString(text, text.GetLength(), &font, PointF(0, 0), &box);
    SolidBrush white{Color(0xFFFFFFFF)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    graphics->DrawString(text, text.GetLength(), &font, PointF(right - box.Width - margin, static_cast<REAL>(top)),
                         &white);
}

} // namespace UXK
