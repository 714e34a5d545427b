#include "PixelTarget.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Gdiplus;

namespace UXK {

namespace {

struct Known {
    const Graphics* graphics;
    PixelTarget target;
};

// A canvas paints on the UI thread; a benchmark or a test may draw on others.
thread_local std::vector<Known> t_known;

// A premultiplied pixel over another in GDI+'s own steps and roundings under
// Wine: the one below read back unpremultiplied, both mixed by their alphas,
// the result premultiplied again; the same pixel as its DrawImage gives.
inline ARGB OverAsGdiplus(ARGB d, ARGB s)
{
    const unsigned sa = s >> 24, da = d >> 24;
    const unsigned scale = da == 0 ? 0u : (255u << 15) / da;
    auto straight = [da, scale](unsigned v) { return v > da ? 255u : (v * scale) >> 15; };
    const unsigned ba = da * (255 - sa) / 255;
    const unsigned a = ba + sa;
    auto channel = [&](int shift) {
        const unsigned mixed = (((s >> shift) & 0xFF) * 255 + straight((d >> shift) & 0xFF) * ba) / a;
        return (mixed * a + 127) / 255;
    };
    return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

} // namespace

CScopedPixelTarget::CScopedPixelTarget(const Graphics& graphics, ARGB* pixels, int width, int height)
    : m_graphics(&graphics)
{
    t_known.push_back({&graphics, {pixels, width, height}});
}

CScopedPixelTarget::~CScopedPixelTarget()
{
    for (size_t i = t_known.size(); i-- > 0;)
        if (t_known[i].graphics == m_graphics) {
            t_known.erase(t_known.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
}

bool OnlyShifts(Graphics& graphics, float& shiftX, float& shiftY)
{
    Matrix world;
    REAL m[6];
    if (graphics.GetTransform(&world) != Ok || world.GetElements(m) != Ok || m[0] != 1.0f || m[1] != 0.0f ||
        m[2] != 0.0f || m[3] != 1.0f)
        return false;
    shiftX = m[4];
    shiftY = m[5];
    return true;
}

bool NarrowToClip(Graphics& graphics, float shiftX, float shiftY, int& x0, int& y0, int& x1, int& y1)
{
    RectF bounds;
    if (graphics.GetClipBounds(&bounds) != Ok)
        return false;
    const float left = bounds.X + shiftX, top = bounds.Y + shiftY;
    const float right = left + bounds.Width, bottom = top + bounds.Height;
    auto whole = [](float v) { return v == std::floor(v); };
    // An edge at a fraction of a pixel that runs through the picture: which
    // pixels it leaves is GDI+'s to say.
    auto through = [](float edge, int low, int high) {
        return edge > static_cast<float>(low) && edge < static_cast<float>(high);
    };
    if ((!whole(left) && through(left, x0, x1)) || (!whole(right) && through(right, x0, x1)) ||
        (!whole(top) && through(top, y0, y1)) || (!whole(bottom) && through(bottom, y0, y1)))
        return false;
    auto clampTo = [](float v) { return static_cast<int>(std::max(-1.0e7f, std::min(1.0e7f, v))); };
    x0 = std::max(x0, clampTo(std::ceil(left)));
    y0 = std::max(y0, clampTo(std::ceil(top)));
    x1 = std::min(x1, clampTo(std::floor(right)));
    y1 = std::min(y1, clampTo(std::floor(bottom)));
    return true;
}

const PixelTarget* PixelTargetOf(const Graphics& graphics)
{
    for (size_t i = t_known.size(); i-- > 0;)
        if (t_known[i].graphics == &graphics)
            return &t_known[i].target;
    return nullptr;
}

bool LayOnByHand(Graphics& graphics, const ARGB* pixels, int width, int height, int x, int y)
{
    const PixelTarget* target = PixelTargetOf(graphics);
    if (target == nullptr || pixels == nullptr || width <= 0 || height <= 0)
        return false;
    if (graphics.GetCompositingMode() != CompositingModeSourceOver)
        return false;
    // The place in device pixels: only a shift by whole pixels is laid on by hand.
    float dx = 0, dy = 0;
    if (!OnlyShifts(graphics, dx, dy) || dx != std::floor(dx) || dy != std::floor(dy))
        return false;
    if (graphics.GetPageUnit() != UnitPixel && graphics.GetPageUnit() != UnitDisplay)
        return false;
    if (graphics.GetPageScale() != 1.0f)
        return false;
    const int shiftX = static_cast<int>(dx), shiftY = static_cast<int>(dy);
    const int left = x + shiftX, top = y + shiftY;
    int x0 = std::max(0, left), y0 = std::max(0, top);
    int x1 = std::min(target->width, left + width), y1 = std::min(target->height, top + height);
    if (!NarrowToClip(graphics, dx, dy, x0, y0, x1, y1))
        return false;
    for (int row = y0; row < y1; ++row) {
        const ARGB* from = pixels + static_cast<size_t>(row - top) * static_cast<size_t>(width) + (x0 - left);
        ARGB* to = target->pixels + static_cast<size_t>(row) * static_cast<size_t>(target->width) + x0;
        for (int col = x0; col < x1; ++col, ++from, ++to) {
            const ARGB s = *from;
            const unsigned a = s >> 24;
            if (a == 0)
                continue;
            if (a == 255) {
                *to = s;
                continue;
            }
            *to = OverAsGdiplus(*to, s);
        }
    }
    return true;
}

} // namespace UXK
