// Text colours that can be read: a text colour's lightness raised or lowered,
// its hue and saturation kept, until it reaches a contrast of 4.5:1 (WCAG's
// figure for normal text) against the colour behind it.
#pragma once

#include "UIGdiplus.h"

namespace UXK {

// WCAG's contrast ratio of two opaque colours (alpha ignored), 1 to 21.
double ContrastRatio(Gdiplus::ARGB a, Gdiplus::ARGB b);
// A little above 4.5:1, so that the drawn pixels' rounding keeps the figure.
const double kReadableContrast = 4.6;
// For a title the chart's grid lines cross: they make what is around the
// letters lighter than the background they were drawn on.
const double kTitleContrast = 5.5;
// What a colour with its alpha shows over an opaque background.
Gdiplus::ARGB SeenOver(Gdiplus::ARGB colour, Gdiplus::ARGB background);
// The text colour as it is when, drawn over the background, it reaches the
// contrast; else made opaque and its lightness moved away from the
// background's (toward white over a dark background, toward black over a
// light one) just far enough. A fully transparent colour is left as it is.
Gdiplus::ARGB ReadableColour(Gdiplus::ARGB text, Gdiplus::ARGB background, double contrast = kReadableContrast);
// The mean colour of a picture's pixels in the area (clipped to the picture),
// opaque; black for an empty area or a picture that cannot be read.
Gdiplus::ARGB MeanColour(Gdiplus::Bitmap* picture, const Gdiplus::Rect& area);

} // namespace UXK
