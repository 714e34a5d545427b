// The views' text: lines of plain text in a solid brush, drawn by
// hand on the program's own pixels from glyphs kept once made. Under Wine,
// GDI+ makes every glyph of every string afresh and fills the string's box
// with its brush, about 8 microseconds a glyph and 20 a string: a third of a
// response chart's first paint. By hand it lays the same glyphs at the same
// places: the pixels are GDI+'s under Wine (colours within a step of
// rounding over translucent pixels). Whatever it cannot place as GDI+ would (a layout box, wrapping,
// a transform, another brush, hint or unit, characters outside plain ASCII,
// the text record on) goes to GDI+ through the text record.
#pragma once

// The framework's header first: it brings the sockets library's before windows.h.
#include "UIGdiplus.h"

namespace UXK {

Gdiplus::Status DrawViewString(Gdiplus::Graphics& graphics, const WCHAR* text, INT length, const Gdiplus::Font* font,
                               const Gdiplus::PointF& origin, const Gdiplus::Brush* brush,
                               const Gdiplus::RectF* owner = nullptr);
Gdiplus::Status DrawViewString(Gdiplus::Graphics& graphics, const WCHAR* text, INT length, const Gdiplus::Font* font,
                               const Gdiplus::PointF& origin, const Gdiplus::StringFormat* format,
                               const Gdiplus::Brush* brush, const Gdiplus::RectF* owner = nullptr);
Gdiplus::Status DrawViewString(Gdiplus::Graphics& graphics, const WCHAR* text, INT length, const Gdiplus::Font* font,
                               const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format,
                               const Gdiplus::Brush* brush, const Gdiplus::RectF* owner = nullptr);

// Draws by hand and returns true, or draws nothing and returns false.
bool DrawTextByHand(Gdiplus::Graphics& graphics, const WCHAR* text, INT length, const Gdiplus::Font* font,
                    const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush);

// The kept glyphs are made afresh as they are next needed (a benchmark of a
// first paint in a program just started).
void ForgetGlyphs();

} // namespace UXK
