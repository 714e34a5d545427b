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
