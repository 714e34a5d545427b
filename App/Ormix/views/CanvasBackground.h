// What the limiter and crossover canvases paint and load beside their
// charts: the background picture with the layered window, and the focus ring
// and the caption of their frame.
#pragma once

#include <afxwin.h>

#include "EnBitmap.h"
#include "UIGdiplus.h"

namespace UXK {

// Loads picture id (type "JPG") into bitmap and image (replacing an earlier
// image) and makes the window layered; false when the picture is missing.
bool LoadCanvasBackground(CWnd& window, CEnBitmap& bitmap, Gdiplus::Bitmap*& image, UINT id, BYTE alpha);

// The ring between the two rounded rectangles (28 x 28 corners), in the
// focus colour while focused.
void DrawFocusRing(Gdiplus::Graphics* graphics, const CRect& outer, const CRect& inner, bool focused);

// The caption in Arial of that pixel size, centred on centreX, its top at y.
void DrawCaption(Gdiplus::Graphics* graphics, const CString& caption, float size, Gdiplus::ARGB color,
                 float centreX, float y);

// The device's two header texts along the bottom of rect: left from the
// left edge, right ending at the right edge; an empty text is not drawn.
void DrawDeviceTexts(Gdiplus::Graphics* graphics, const CString& left, const CString& right, const CRect& rect);

} // namespace UXK
