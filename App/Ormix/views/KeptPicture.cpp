#include "KeptPicture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "DrawKey.h"
#include "PixelTarget.h"
#include "TextTrace.h"

using namespace Gdiplus;

namespace UXK {

namespace {

// Whether the graphics' transform only shifts, by whole pixels.
bool IsWholePixelShift(Graphics& graphics)
{
    float dx = 0, dy = 0;
    return OnlyShifts(graphics, dx, dy) && dx == std::floor(dx) && dy == std::floor(dy);
}

std::atomic<unsigned> g_generation(0);

} // namespace

void CKeptPicture::ForgetAll()
{
    ++g_generation;
}

void CKeptPicture::Draw(Graphics* target, const RectF& area, uint64_t key,
                        const std::function<void(Graphics*)>& draw)
{
    if (target == nullptr)
        return;
    if (CTextTrace::IsOn() || !IsWholePixelShift(*target) || area.Width <= 0 || area.Height <= 0) {
        m_surface.reset();
        m_picture.reset();
        draw(target);
        return;
    }

    const GraphicsState before(*target);
    const float left = std::floor(area.X), top = std::floor(area.Y);
    DrawKey whole;
    whole.Add(key).Add(area.X - left).Add(area.Y - top).Add(area.Width).Add(area.Height);
    before.AddTo(whole);

    const unsigned generation = g_generation.load();
    if (m_picture == nullptr || whole.Value() != m_key || m_generation != generation) {
        const INT width = static_cast<INT>(std::ceil(area.X + area.Width) - left);
        const INT height = static_cast<INT>(std::ceil(area.Y + area.Height) - top);
        // A picture of the same size is drawn on again: making a bitmap and a
        // graphics for it costs a third of what the drawing itself does. Its
        // pixels are the picture's own, cleared by hand: GDI+'s Clear costs a
        // twentieth of a millisecond under Wine, and a bitmap on pixels of
        // its own is laid on three times faster than one GDI+ allocated.
        if (m_picture == nullptr || static_cast<INT>(m_picture->GetWidth()) != width ||
            static_cast<INT>(m_picture->GetHeight()) != height) {
            m_surface.reset();
            m_picture.reset();
            m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
            m_picture.reset(new Bitmap(width, height, width * 4, PixelFormat32bppPARGB,
                                       reinterpret_cast<BYTE*>(m_pixels.data())));
            if (m_picture->GetLastStatus() == Ok)
                m_surface.reset(new Graphics(m_picture.get()));
            if (m_surface == nullptr || m_surface->GetLastStatus() != Ok) {
                m_surface.reset();
                m_picture.reset();
                draw(target);
                return;
            }
        } else {
            std::fill(m_pixels.begin(), m_pixels.end(), 0);
        }
        m_surface->ResetTransform();
        m_surface->ResetClip();
        before.ApplyTo(*m_surface);
        m_surface->TranslateTransform(-left, -top);
        {
            const CScopedPixelTarget known(*m_surface, m_pixels.data(), static_cast<int>(m_picture->GetWidth()),
                                           static_cast<int>(m_picture->GetHeight()));
            draw(m_surface.get());
        }
        // What the drawing left set, as the paints after it may rely on it.
        m_after = GraphicsState(*m_surface);
        m_key = whole.Value();
        m_generation = generation;
    }

    const INT x = static_cast<INT>(left), y = static_cast<INT>(top);
    const INT w = static_cast<INT>(m_picture->GetWidth()), h = static_cast<INT>(m_picture->GetHeight());
    // Unscaled at whole pixels, nearest neighbour and no half-pixel offset copy
    // the picture's pixels as they are.
    target->SetCompositingMode(CompositingModeSourceOver);
    target->SetInterpolationMode(InterpolationModeNearestNeighbor);
    target->SetPixelOffsetMode(PixelOffsetModeNone);
    if (!LayOnByHand(*target, m_pixels.data(), w, h, x, y))
        target->DrawImage(m_picture.get(), Rect(x, y, w, h), 0, 0, w, h, UnitPixel);
    m_after.ApplyTo(*target);
}

} // namespace UXK
