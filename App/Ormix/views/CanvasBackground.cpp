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

void DrawDeviceTexts(Graphics* graphics, const CString& left, const CString& right, const CRect& rect)
{
    FontFamily family(L"Arial");
    Font font(&family, 16.0f, FontStyleRegular, UnitPixel);
    SolidBrush white{Color(0xFFFFFFFF)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAlias);
    const REAL y = static_cast<REAL>(rect.bottom - 24);
    if (!left.IsEmpty())
        graphics->DrawString(left, left.GetLength(), &font, PointF(static_cast<REAL>(rect.left + 8), y), &white);
    if (!right.IsEmpty()) {
        RectF box;
        graphics->MeasureString(right, right.GetLength(), &font, PointF(0, 0), &box);
        graphics->DrawString(right, right.GetLength(), &font, PointF(static_cast<REAL>(rect.right) - box.Width - 4, y),
                             &white);
    }
}

} // namespace UXK
