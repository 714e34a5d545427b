// A window's paint in layers: kept layers (grid, scales and titles; the
// labels and curves of the bands not being edited) each drawn once into a
// picture of its own and drawn again only when its key changes, and the
// front layer (what a drag moves) drawn at every paint on a copy of the top
// kept picture. A layer's last graphics settings carry over to the next, so
// the layers give the same pixels as one drawing of them all. Wine's GDI+ fills about 25 ns a pixel: a chart's
// grid, boxes and labels cost more than a frame, a copy of the picture a
// tenth of a millisecond.
#pragma once

#include <afxwin.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "UIGdiplus.h"

namespace UXK {

class CanvasPicture {
public:
    typedef std::function<void(Gdiplus::Graphics*)> Draw;
    // A kept layer: drawn again when its key, the size or a layer below changed.
    struct Layer {
        uint64_t key;
        Draw draw;
    };

    CanvasPicture();
    ~CanvasPicture();

    // Draws into width x height premultiplied pixels, rows top to bottom: a
    // copy of the top kept layer, then the front. The first kept layer is
    // drawn on pixels that start in the opaque background colour, each next
    // one on a copy of the one below.
    void Render(Gdiplus::ARGB* pixels, int width, int height, Gdiplus::ARGB background,
                const std::vector<Layer>& kept, const Draw& front);
    // The window's WM_PAINT: renders into a picture of the client's size and
    // puts it on the screen with one BitBlt.
    void Paint(CWnd* window, Gdiplus::ARGB background, const std::vector<Layer>& kept, const Draw& front);
    // The next render draws every kept layer again.
    void Forget();
    // How often the kept layer was drawn.
    unsigned Rebuilds(size_t layer) const;
    // What the last WM_PAINT put on the screen (null before the first), rows top to bottom.
    const Gdiplus::ARGB* Painted(int& width, int& height) const
    {
        width = m_surfaceWidth;
        height = m_surfaceHeight;
        return m_surfaceBits;
    }

private:
    CanvasPicture(const CanvasPicture&) = delete;
    CanvasPicture& operator=(const CanvasPicture&) = delete;

    struct Settings;
    struct Kept;
    bool EnsureSurface(HDC reference, int width, int height);
    void FreeSurface();

    std::vector<Kept*> m_layers;
    int m_width;
    int m_height;
    // The screen picture: a DIB section the paint draws on and blits from.
    HDC m_surfaceDc;
    HBITMAP m_surface;
    HGDIOBJ m_surfaceOld;
    Gdiplus::ARGB* m_surfaceBits;
    int m_surfaceWidth;
    int m_surfaceHeight;
};

} // namespace UXK
