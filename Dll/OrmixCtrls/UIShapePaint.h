// Painting from the style records, shared by the box-shaped objects and the
// point objects (internal to the library).
#pragma once

#include "UIClipping.h"
#include "UICoordinate.h"

namespace UXK {

// Values read from a file or the clipboard may be NaN or infinite; nothing
// is drawn or hit-tested with them.
bool IsFiniteValue(float value);
bool IsFiniteRect(const Gdiplus::RectF& rect);
bool IsFinitePoint(const Gdiplus::PointF& point);

// Whether a shape (grown by margin on every side) meets the visible part of
// the surface. Curves far outside it are not drawn at all: besides being
// invisible, the platform's GDI+ overflows its stack flattening small
// curves at device coordinates beyond about 10000.
bool IsVisibleOn(Gdiplus::Graphics* graphics, const Gdiplus::RectF& shape, float margin);

// The plain contents of the elliptic objects: a black two-pixel ellipse in
// the rectangle, skipped where it cannot be seen.
void DrawPlainEllipse(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect);

// An image path from a record names a local file: paths of the network or
// device namespaces (beginning with two slashes) are not opened.
bool IsLocalImagePath(const CString& path);

// The pen colour of the line-colour record: mode 1 the colour opaque, mode 2
// the colour with the record's alpha; FALSE (no line) for a disabled record
// or any other mode.
BOOL LineColorOf(const CUICoordinate& coordinate, Gdiplus::Color* color);

// Outlines the rectangle (or the ellipse in it) in the line colour; a pen
// wider than any canvas draws no outline.
void OutlineShape(Gdiplus::Graphics* graphics, const CUICoordinate& coordinate,
                  const Gdiplus::RectF& rect, bool ellipse, float penWidth);

// Outlines the rectangle with the pen, cut to the visible part of the
// surface (see UIClipping.h).
void DrawBoundedRectangle(Gdiplus::Graphics* graphics, const Gdiplus::Pen* pen, const Gdiplus::RectF& rect,
                          float penWidth);

// Fills the rectangle (or the ellipse in it) as the fill record's mode says;
// with skipSolid the solid mode 1 draws nothing (drag images).
void FillShape(Gdiplus::Graphics* graphics, const CUICoordinate& coordinate,
               const Gdiplus::RectF& rect, bool ellipse, bool skipSolid);

} // namespace UXK
