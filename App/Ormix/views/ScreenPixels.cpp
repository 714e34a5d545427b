#include "ScreenPixels.h"

namespace UXK {

BITMAPINFO TopDownPixelsInfo(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void PutOpaquePixels(HDC dc, int x, int y, const Gdiplus::ARGB* pixels, int width, int height)
{
    const BITMAPINFO info = TopDownPixelsInfo(width, height);
    ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                        static_cast<UINT>(height), pixels, &info, DIB_RGB_COLORS);
}

} // namespace UXK
