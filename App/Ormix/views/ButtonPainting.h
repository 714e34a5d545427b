// Painting steps the block views' buttons share: the shaded ellipse of their
// hover, focus and disabled states, and their text centred on a rectangle.
#pragma once

#include "UIObject.h"

namespace UXK {

// The path filled from centre (at its middle) to surround (at its edge),
// gamma correction off, high-quality smoothing.
void FillGradientPath(Gdiplus::Graphics* graphics, Gdiplus::GraphicsPath& path, Gdiplus::ARGB centre,
                      Gdiplus::ARGB surround);
// The ellipse in rect, filled from centre (at its middle) to surround (at its
// edge), gamma correction off, high-quality smoothing.
void FillGradientEllipse(Gdiplus::Graphics* graphics, const Gdiplus::RectF& rect, Gdiplus::ARGB centre,
                         Gdiplus::ARGB surround);
// The object's text in its Text record's font, colour and hint, centred on
// rect; a text wider than rect is left out rather than cut.
void DrawCentredText(Gdiplus::Graphics* graphics, CUIObject& object, const Gdiplus::RectF& rect);

} // namespace UXK
