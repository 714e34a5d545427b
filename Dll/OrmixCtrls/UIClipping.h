// Keeping drawing within what a surface shows (internal to the library).
// Records from a file or the clipboard may hold sizes, positions and pen
// widths far beyond any canvas; the platform's GDI+ walks every pixel of a
// thin outline, visible or not, and takes minutes over one that runs a
// billion pixels off the surface. Shapes are therefore cut to the visible
// part of the surface, grown by a margin that keeps every cut edge, cap and
// join out of sight, so what shows is what the whole shape would show.
#pragma once

#include "UIGdiplus.h"
#include "UITypes.h"

#include <vector>

namespace UXK {

// Far beyond any canvas: wider pens, taller fonts, larger ellipses and
// wider corner arcs are not drawn (GDI+ flattens larger curves, glyph
// outlines included, to a depth that overflows its stack).
const float kMaxCanvasExtent = 16384.0f;
const float kMaxPenWidth = kMaxCanvasExtent;

// The most segments of one object drawn: far more than a surface can show.
const size_t kMaxDrawnSegments = 0x10001;

// The most line length worth drawing with a pen of the width within the
// bounds: enough to cover them four times over. Lines beyond it add
// nothing a person can see but time.
double InkBudget(const Gdiplus::RectF& bounds, float penWidth);

// A finite width no wider than kMaxPenWidth.
bool IsDrawablePenWidth(float width);

// The visible part of the surface in world units, grown by margin on every
// side. FALSE when the surface shows nothing or the margin is not finite.
bool DrawingBounds(Gdiplus::Graphics* graphics, float margin, Gdiplus::RectF* bounds);

// The rectangle with positive width and height, edges beyond the bounds
// moved onto them; empty when it lies wholly outside.
Gdiplus::RectF ClampRect(const Gdiplus::RectF& rect, const Gdiplus::RectF& bounds);

// Whether the normalised rectangle lies wholly within the bounds.
bool IsWithin(const Gdiplus::RectF& rect, const Gdiplus::RectF& bounds);

// Cuts the segment to its part inside the bounds; FALSE when none is.
bool ClipSegment(Gdiplus::PointF* a, Gdiplus::PointF* b, const Gdiplus::RectF& bounds);

// The closed polygon cut to the bounds; empty when nothing of it is inside.
std::vector<Gdiplus::PointF> ClipPolygon(const std::vector<Gdiplus::PointF>& polygon,
                                         const Gdiplus::RectF& bounds);

// The ellipse inscribed in the rectangle as a polygon, fine enough that no
// pixel within the bounds differs (it is refined only where it passes near
// them), for ellipses too large for GDI+ to flatten.
std::vector<Gdiplus::PointF> EllipsePolygon(const Gdiplus::RectF& rect, const Gdiplus::RectF& bounds);

// The margin that hides a cut edge of a line drawn with the pen width,
// caps and joins included.
float HiddenMargin(float penWidth);

} // namespace UXK
