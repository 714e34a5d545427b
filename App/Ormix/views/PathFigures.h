// A grid's lines are kept as one path of many short figures (one per line).
// Wine's GDI+ strokes such a path about four times slower than the same
// figures one at a time, and a chart's first paint strokes several: the
// figures are stroked one by one. Where no two figures come within two
// pixels of each other (a grid's parallel lines) the pixels are the same as
// one stroke of the whole path, whatever the pen's alpha.
#pragma once

#include "UIGdiplus.h"

namespace UXK {

void StrokeFigures(Gdiplus::Graphics& graphics, const Gdiplus::Pen& pen, const Gdiplus::GraphicsPath& path);

} // namespace UXK
