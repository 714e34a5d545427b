// The pixels behind a graphics the program made on pixels of its own (the
// layers of a canvas's picture, a kept picture's surface), so that what lays
// a picture on it unscaled can copy pixels instead of asking GDI+: under Wine
// GDI+'s DrawImage of a knob-sized picture costs about 60 microseconds.
#pragma once

// The framework's header first: it brings the sockets library's before windows.h.
#include "UIGdiplus.h"

namespace UXK {

// Premultiplied ARGB, rows top to bottom, width pixels a row.
struct PixelTarget {
    Gdiplus::ARGB* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// Known as the pixels of graphics while it lives, on this thread.
class CScopedPixelTarget {
public:
    CScopedPixelTarget(const Gdiplus::Graphics& graphics, Gdiplus::ARGB* pixels, int width, int height);
    ~CScopedPixelTarget();

private:
    CScopedPixelTarget(const CScopedPixelTarget&) = delete;
    CScopedPixelTarget& operator=(const CScopedPixelTarget&) = delete;
    const Gdiplus::Graphics* m_graphics;
};

// The pixels of graphics, or none when it was not made on pixels of the program's.
const PixelTarget* PixelTargetOf(const Gdiplus::Graphics& graphics);

// The graphics' shift, when its transform only shifts (no scale, turn or shear).
bool OnlyShifts(Gdiplus::Graphics& graphics, float& shiftX, float& shiftY);

// Narrows the device pixel rectangle [x0, x1) x [y0, y1) to what the graphics'
// clip leaves drawn; (shiftX, shiftY) is the graphics' shift. The
// program clips by rectangles only (a rectangle, intersected with the one
// before), so the clip's bounds, which GDI+ gives in the whole pixels it clips
// to, are the clip. False when an edge at a fraction of a pixel runs through
// the rectangle: which pixels it leaves is GDI+'s to say.
bool NarrowToClip(Gdiplus::Graphics& graphics, float shiftX, float shiftY, int& x0, int& y0, int& x1, int& y1);

// Lays width x height premultiplied pixels on graphics at device (x, y), over
// what is there, exactly as DrawImage does unscaled with nearest-neighbour
// sampling and no half-pixel offset, within the graphics' clip. Does nothing and returns false when it
// cannot do that by hand: the graphics is not a known target, composites by
// copying, is placed otherwise than by whole pixels, or its clip has an edge at
// a fraction of a pixel through the picture.
bool LayOnByHand(Gdiplus::Graphics& graphics, const Gdiplus::ARGB* pixels, int width, int height, int x, int y);

} // namespace UXK
