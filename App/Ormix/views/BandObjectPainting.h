// What the band knob, the value label and the Q-factor bar share: the set-up
// of a rectangular band panel, its rounded-rectangle hit test and text drawn
// centred in a box with the font of an object's Text record.
#pragma once

#include <afxwin.h>

#include "DrawKey.h"
#include "UIGdiplus.h"
#include "UIObjectButton.h"

namespace UXK {

// Object name "ButtonBand%d" and text "%d", both with index + 1.
void NameBandObject(CUIObject& object, int index);

// The button's own Init, then the rectangle, then font size 16.
void InitBandPanel(CUIObjectButton& panel, DrawShape kind, Gdiplus::RectF& rect);

// The button's state and the painter flags Draw takes from it, into a kept
// picture's key (after TakePainterFlags).
void AddPainterFlags(DrawKey& key, const CUIObjectButton& button);

// Widens the probe in place by half the line width plus one on every side;
// TRUE when any part of it (as an integer rectangle) lies inside the shape's
// rectangle with 3 x 3 rounded corners (edges truncated to integers).
BOOL RoundRectHitTest(Gdiplus::RectF& probe, const Gdiplus::RectF& shape, float lineWidth);

// How the text is placed in the box.
enum class TextFit {
    Always,          // drawn whatever its width
    WithinWidth,     // left out when wider than the box; drawn anti-aliased
    Shrink,          // at a smaller size where the given one would not fit the box
};

// Draws the text centred in the box with the Text record's font name, style,
// unit and rendering hint at the given size, in a solid brush of the colour;
// measured without a layout box and drawn without a string format. FALSE
// when nothing was drawn (an empty text, a font that cannot be made, or a
// text too wide for the fit). Shrink draws at the largest size, in steps of
// half a pixel down to 6, whose measured box fits the box.
BOOL DrawTextCentred(Gdiplus::Graphics* graphics, const CString& text, CUIObject& object, float size,
                     Gdiplus::ARGB color, const Gdiplus::RectF& box, TextFit fit = TextFit::Always);

} // namespace UXK
