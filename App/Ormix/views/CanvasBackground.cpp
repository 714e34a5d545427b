#include "CanvasBackground.h"

using namespace Gdiplus;

namespace UXK {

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

} // namespace UXK

namespace UXK {

void DrawFocusRing(Graphics* graphics, const CRect& outer, const CRect& inner, bool focused)
{
    const int corner = 28;
    HRGN ring = ::CreateRoundRectRgn(outer.left, outer.top, outer.right, outer.bottom, corner, corner);
    HRGN hole = ::CreateRoundRectRgn(inner.left, inner.top, inner.right, inner.bottom, corner, corner);
    if (::CombineRgn(ring, ring, hole, RGN_XOR) != NULLREGION) {
        Region region(ring);
        SolidBrush brush{Color(focused ? 0xD03737EF : 0xD0EFEFEF)};
        graphics->FillRegion(&brush, &region);
    }
    ::DeleteObject(ring);
    ::DeleteObject(hole);
}

void DrawCaption(Graphics* graphics, const CString& caption, float size, ARGB color, float centreX, float y)
{
    if (caption.IsEmpty())
        return;
    FontFamily family(L"Arial");
    Font font(&family, size, FontStyleRegular, UnitPixel);
    RectF box;
    graphics->MeasureString(caption, caption.GetLength(), &font, PointF(0, 0), &box);
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    SolidBrush brush{Color(color)};
    graphics->DrawString(caption, caption.GetLength(), &font, PointF(centreX - box.Width / 2, y), &brush);
}

} // namespace UXK
