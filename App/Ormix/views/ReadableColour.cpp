#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

using namespace Gdiplus;

namespace UXK {

namespace {

double Linear(BYTE channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(ARGB c)
{
    return 0.2126 * Linear(static_cast<BYTE>(c >> 16)) + 0.7152 * Linear(static_cast<BYTE>(c >> 8)) +
           0.0722 * Linear(static_cast<BYTE>(c));
}

struct Hsl {
    double h, s, l;
};

Hsl ToHsl(ARGB c)
{
    const double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hsl out = {0.0, 0.0, (hi + lo) / 2.0};
    const double d = hi - lo;
    if (d <= 0.0)
        return out;
    out.s = out.l > 0.5 ? d / (2.0 - hi - lo) : d / (hi + lo);
    if (hi == r)
        out.h = (g - b) / d + (g < b ? 6.0 : 0.0);
    else if (hi == g)
        out.h = (b - r) / d + 2.0;
    else
        out.h = (r - g) / d + 4.0;
    out.h /= 6.0;
    return out;
}

double HueChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

ARGB FromHsl(const Hsl& c)
{
    double r = c.l, g = c.l, b = c.l;
    if (c.s > 0.0) {
        const double q = c.l < 0.5 ? c.l * (1.0 + c.s) : c.l + c.s - c.l * c.s;
        const double p = 2.0 * c.l - q;
        r = HueChannel(p, q, c.h + 1.0 / 3.0);
        g = HueChannel(p, q, c.h);
        b = HueChannel(p, q, c.h - 1.0 / 3.0);
    }
    auto byte = [](double v) { return static_cast<ARGB>(std::lround(std::min(1.0, std::max(0.0, v)) * 255.0)); };
    return 0xFF000000u | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

} // namespace

double ContrastRatio(ARGB a, ARGB b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ARGB SeenOver(ARGB colour, ARGB background)
{
    const unsigned alpha = colour >> 24;
    auto mix = [alpha](ARGB f, ARGB b) { return (f * alpha + b * (255 - alpha) + 127) / 255; };
    ARGB out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= mix((colour >> shift) & 0xFF, (background >> shift) & 0xFF) << shift;
    return out;
}

ARGB ReadableColour(ARGB text, ARGB background, double contrast)
{
    background |= 0xFF000000u;
    // A text meant to be invisible stays so.
    if ((text >> 24) == 0 || ContrastRatio(SeenOver(text, background), background) >= contrast)
        return text;
    const ARGB opaque = text | 0xFF000000u;
    const bool lighter = ContrastRatio(0xFFFFFFFF, background) >= ContrastRatio(0xFF000000, background);
    Hsl hsl = ToHsl(opaque);
    // The least change of lightness that is enough: halve the step between
    // the colour's own lightness and white (or black).
    double closer = hsl.l, farther = lighter ? 1.0 : 0.0;
    Hsl probe = hsl;
    probe.l = farther;
    if (ContrastRatio(FromHsl(probe), background) < contrast)
        return FromHsl(probe);   // white (or black) is as far as lightness goes
    for (int i = 0; i < 24; ++i) {
        probe.l = (closer + farther) / 2.0;
        if (ContrastRatio(FromHsl(probe), background) >= contrast)
            farther = probe.l;
        else
            closer = probe.l;
    }
    probe.l = farther;
    return FromHsl(probe);
}

ARGB MeanColour(Bitmap* picture, const Rect& area)
{
    if (picture == nullptr)
        return 0xFF000000;
    Rect r = area;
    if (!r.Intersect(Rect(0, 0, static_cast<INT>(picture->GetWidth()), static_cast<INT>(picture->GetHeight()))) ||
        r.Width <= 0 || r.Height <= 0)
        return 0xFF000000;
    BitmapData data;
    if (picture->LockBits(&r, ImageLockModeRead, PixelFormat32bppARGB, &data) != Ok)
        return 0xFF000000;
    unsigned long long sum[3] = {0, 0, 0};
    for (INT y = 0; y < r.Height; ++y) {
        const ARGB* row = reinterpret_cast<const ARGB*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        for (INT x = 0; x < r.Width; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += (row[x] >> (8 * c)) & 0xFF;
    }
    picture->UnlockBits(&data);
    const unsigned long long n = static_cast<unsigned long long>(r.Width) * static_cast<unsigned long long>(r.Height);
    return 0xFF000000u | static_cast<ARGB>(sum[2] / n) << 16 | static_cast<ARGB>(sum[1] / n) << 8 |
           static_cast<ARGB>(sum[0] / n);
}

} // namespace UXK
