// What the canvases share of their frame: the background picture and layered
// window, the window over the page's parent with the rounded region, the
// double-buffered paint, the focus ring, the caption and header texts, the
// raw-input focus thread, and the invalidation and moving of their objects.
#pragma once

#include <afxwin.h>

#include <functional>

#include "EnBitmap.h"
#include "UIGdiplus.h"

namespace UXK {

class CUICanvas;
class CUIObject;

// Creates the canvas as a visible child of parent in the block canvases'
// window class (CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, arrow cursor).
BOOL CreatePageCanvas(CWnd* canvas, CWnd* parent, LPCWSTR caption, UINT id);
// Loads picture id (type "JPG") into bitmap and image (replacing an earlier
// image) and makes the window layered; false when the picture is missing.
bool LoadCanvasBackground(CWnd& window, CEnBitmap& bitmap, Gdiplus::Bitmap*& image, UINT id, BYTE alpha);
// The client rectangle of the canvas's parent's parent (the parent's own
// when the parent has none); the window placed over it with the 28 x 28
// rounded region. Returns the rectangle.
CRect ShapeOverPageParent(CWnd* canvas);
// The dark blue the Main and Preset pages are painted on.
const Gdiplus::ARGB kPageBackground = 0xFF000019;
// Paints through an off-screen 32-bit bitmap and a cached bitmap. With an
// opaque background colour the off-screen picture starts in that colour, and
// draw need not fill it: Wine's GDI+ takes 50-80 ms to fill a full-screen
// picture, a plain fill of its pixels a millisecond or two.
void PaintDoubleBuffered(CWnd* canvas, const std::function<void(Gdiplus::Graphics*, int, int)>& draw,
                         Gdiplus::ARGB opaqueBackground = 0);
// The page colour over the whole of a target PaintDoubleBuffered did not prepare.
void FillPageBackground(Gdiplus::Graphics* graphics, int width, int height);
// The ring between the two rounded rectangles (28 x 28 corners), in the
// focus colour (0xD03737EF) while focused, else 0xD0EFEFEF.
void DrawFocusRing(Gdiplus::Graphics* graphics, const CRect& outer, const CRect& inner, bool focused);
// The ring of a client rectangle: inside it from (1, 2) to 2 px from the
// right and 3 px from the bottom.
void DrawFocusRing(Gdiplus::Graphics* graphics, const CRect& client, bool focused);
// The caption in Arial of that pixel size, centred on centreX, its top at y.
void DrawCaption(Gdiplus::Graphics* graphics, const CString& caption, float size, Gdiplus::ARGB color,
                 float centreX, float y);
// The device's two header texts along the bottom of rect: left from the
// left edge, right ending at the right edge; an empty text is not drawn.
void DrawDeviceTexts(Gdiplus::Graphics* graphics, const CString& left, const CString& right, const CRect& rect);
// A text ending 4 px (margin) from the right edge, white Arial of that size.
void DrawRightAlignedText(Gdiplus::Graphics* graphics, const CString& text, float size, int right, int top,
                          int margin);
// Registers the window for raw input again on a short time-critical thread.
void StartFocusThread(HWND window);
// The raw-input registration the focus thread makes: keyboard and mouse,
// for the foreground only (no keystrokes of other programs).
BOOL RegisterCanvasRawInput(HWND window);
// Whether another window of this thread has the keyboard focus and is the
// raw mouse input target: a canvas made then leaves the target to it.
bool FocusHoldsRawInput(HWND window);
// Invalidates the object's client rectangle, grown by 4 px while it is
// selected and by 1 px otherwise.
void InvalidatePageObject(CUICanvas& canvas, CUIObject* object);
// Moves every selected object by to - from and invalidates it.
void MoveSelection(CUICanvas& canvas, const int& handle, const CPoint& from, const CPoint& to);

} // namespace UXK
