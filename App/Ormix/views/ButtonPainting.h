// Painting steps the block views' buttons share: the shaded ellipse of their
// hover, focus and disabled states, their text centred on a rectangle, and
// the one painter of their state.
#pragma once

#include "UIObject.h"
#include "UIObjectButton.h"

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
// The first painter whose flag is set, in the order normal, down, disabled,
// focus, checked and, when over is true, over; none when no flag is set.
void DrawFlaggedPainter(Gdiplus::Graphics* graphics, CUIObjectButton& button, bool over);

} // namespace UXK
