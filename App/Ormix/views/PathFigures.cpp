#include "PathFigures.h"

using namespace Gdiplus;

namespace UXK {

void StrokeFigures(Graphics& graphics, const Pen& pen, const GraphicsPath& path)
{
    // The iterator only reads the path; this GDI+ header asks for a non-const one.
    GraphicsPathIterator figures(const_cast<GraphicsPath*>(&path));
    GraphicsPath figure;
    BOOL closed = FALSE;
    while (figures.NextSubpath(&figure, &closed) > 0)
        graphics.DrawPath(&pen, &figure);
}

} // namespace UXK
