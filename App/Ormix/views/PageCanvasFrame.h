// What the Main and Preset canvases share of the block canvases' frame: the
// background picture and layered window, the window at the size of the
// page's parent with the rounded region, the double-buffered paint, the
// focus ring, the raw-input focus thread and reading a raw-input record.
#pragma once

#include <afxwin.h>

#include <functional>
#include <vector>

#include "EnBitmap.h"
#include "UIGdiplus.h"

namespace UXK {

// Creates the canvas as a visible child of parent in the block canvases'
// window class (CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, arrow cursor).
BOOL CreatePageCanvas(CWnd* canvas, CWnd* parent, LPCWSTR caption, UINT id);
// Loads the background (resource 176 of type "JPG"), makes the window
// layered with that alpha and makes the GDI+ copy; FALSE when any fails.
BOOL LoadPageBackground(CWnd* canvas, CEnBitmap& background, Gdiplus::Bitmap*& image, BYTE alpha);
// The client rectangle of the canvas's parent's parent (the parent's own
// when the parent has none); the window placed over it with the 28 x 28
// rounded region. Returns the rectangle.
CRect ShapeOverPageParent(CWnd* canvas);
// Paints through an off-screen 32-bit bitmap and a cached bitmap.
void PaintDoubleBuffered(CWnd* canvas, const std::function<void(Gdiplus::Graphics*, int, int)>& draw);
// The ring of the client rectangle: 0xD03737EF with the focus, else 0xD0EFEFEF.
void DrawFocusRing(Gdiplus::Graphics* graphics, const CRect& client, bool focused);
// Registers the window for raw input again on a short time-critical thread.
void StartFocusThread(HWND window);
// The record of a raw-input handle; NULL when it cannot be read whole.
RAWINPUT* ReadRawInput(HRAWINPUT handle, std::vector<BYTE>& buffer);
// A text ending 4 px (margin) from the right edge, white Arial of that size.
void DrawRightAlignedText(Gdiplus::Graphics* graphics, const CString& text, float size, int right, int top,
                          int margin);

} // namespace UXK
