// Painting from the style records, shared by the box-shaped objects and the
// point objects (internal to the library).
#pragma once

#include "UICoordinate.h"

namespace UXK {

// The pen colour of the line-colour record: mode 1 the colour opaque, mode 2
// the colour with the record's alpha; FALSE (no line) for a disabled record
// or any other mode.
BOOL LineColorOf(const CUICoordinate& coordinate, Gdiplus::Color* color);

// Outlines the rectangle (or the ellipse in it) in the line colour.
void OutlineShape(Gdiplus::Graphics* graphics, const CUICoordinate& coordinate,
                  const Gdiplus::RectF& rect, bool ellipse, float penWidth);

// Fills the rectangle (or the ellipse in it) as the fill record's mode says;
// with skipSolid the solid mode 1 draws nothing (drag images).
void FillShape(Gdiplus::Graphics* graphics, const CUICoordinate& coordinate,
               const Gdiplus::RectF& rect, bool ellipse, bool skipSolid);

} // namespace UXK
