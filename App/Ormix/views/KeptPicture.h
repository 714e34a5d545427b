// A small drawing kept as a picture once drawn, for what a chart draws again
// unchanged at every paint (its knobs): under Wine, GDI+ takes about a third
// of a millisecond for a knob's disc and as much for its number, and a
// 17-band chart's knobs cost more than a third of a frame at every drag step.
// The picture is the drawing made on a transparent surface at the same
// fraction of a pixel and in the same graphics state as on the target, and is
// laid on the target unscaled at whole pixels.
#pragma once

// The framework's header first: it brings the sockets library's before windows.h.
#include "DrawKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace UXK {

class CKeptPicture {
public:
    // Draws what draw draws inside area (the target's world coordinates) on
    // the target, from the picture kept since the last call when key (a digest
    // of all the drawing reads) is the same, and leaves the target's graphics
    // state as draw leaves it. Drawn directly, and nothing kept, while the
    // text record is on (it notes every text drawn) or when the target's
    // transform is more than a whole-pixel shift.
    void Draw(Gdiplus::Graphics* target, const Gdiplus::RectF& area, uint64_t key,
              const std::function<void(Gdiplus::Graphics*)>& draw);
    // Every kept picture is drawn afresh at its next Draw, as on a window just
    // made (what a benchmark of a first paint needs).
    static void ForgetAll();

private:
    // The state a drawing may read from its graphics and leave changed on it.
    struct GraphicsState {
        Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeDefault;
        Gdiplus::CompositingQuality compositingQuality = Gdiplus::CompositingQualityDefault;
        Gdiplus::CompositingMode compositingMode = Gdiplus::CompositingModeSourceOver;
        Gdiplus::InterpolationMode interpolation = Gdiplus::InterpolationModeDefault;
        Gdiplus::PixelOffsetMode pixelOffset = Gdiplus::PixelOffsetModeDefault;
        Gdiplus::TextRenderingHint textHint = Gdiplus::TextRenderingHintSystemDefault;
        UINT textContrast = 4;

        GraphicsState() = default;
        explicit GraphicsState(Gdiplus::Graphics& g)
            : smoothing(g.GetSmoothingMode()), compositingQuality(g.GetCompositingQuality()),
              compositingMode(g.GetCompositingMode()), interpolation(g.GetInterpolationMode()),
              pixelOffset(g.GetPixelOffsetMode()), textHint(g.GetTextRenderingHint()), textContrast(g.GetTextContrast())
        {
        }
        void ApplyTo(Gdiplus::Graphics& g) const
        {
            g.SetSmoothingMode(smoothing);
            g.SetCompositingQuality(compositingQuality);
            g.SetCompositingMode(compositingMode);
            g.SetInterpolationMode(interpolation);
            g.SetPixelOffsetMode(pixelOffset);
            g.SetTextRenderingHint(textHint);
            g.SetTextContrast(textContrast);
        }
        void AddTo(DrawKey& key) const
        {
            key.Add(static_cast<int>(smoothing)).Add(static_cast<int>(compositingQuality));
            key.Add(static_cast<int>(compositingMode)).Add(static_cast<int>(interpolation));
            key.Add(static_cast<int>(pixelOffset)).Add(static_cast<int>(textHint)).Add(textContrast);
        }
    };

    uint64_t m_key = 0;
    unsigned m_generation = 0;
    GraphicsState m_after;
    std::vector<Gdiplus::ARGB> m_pixels;           // premultiplied, rows top to bottom
    std::unique_ptr<Gdiplus::Bitmap> m_picture;     // on m_pixels
    std::unique_ptr<Gdiplus::Graphics> m_surface;   // on m_picture; goes before it
};

} // namespace UXK
