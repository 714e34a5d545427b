// The background of a block canvas that loads a picture of its own: the
// picture resource, the layered window at the canvas's alpha and the GDI+
// image the canvas paints and sizes itself by.
#pragma once

#include <afxwin.h>

#include "EnBitmap.h"
#include "UIGdiplus.h"

namespace UXK {

// Loads picture id (type "JPG") into bitmap and image (replacing an earlier
// image) and makes the window layered; false when the picture is missing.
bool LoadCanvasBackground(CWnd& window, CEnBitmap& bitmap, Gdiplus::Bitmap*& image, UINT id, BYTE alpha);

} // namespace UXK
