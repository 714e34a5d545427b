// GDI+ text drawing noted in the text record (TextTrace.h): the same calls as
// Graphics::DrawString, with the area the text belongs in where the caller
// knows one (a value box, a tile, a group). Off, they only draw.
#pragma once

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <climits>
#include <memory>
#include <vector>

#include "TextTrace.h"

namespace texttrace
{
// r in the graphics' world coordinates, as a rectangle of its device.
inline RECT DeviceRect(Gdiplus::Graphics& g, const Gdiplus::RectF& r)
{
    Gdiplus::PointF corners[4] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X, r.Y + r.Height},
                                  {r.X + r.Width, r.Y + r.Height}};
    g.TransformPoints(Gdiplus::CoordinateSpaceDevice, Gdiplus::CoordinateSpaceWorld, corners, 4);
    float left = corners[0].X, right = corners[0].X, top = corners[0].Y, bottom = corners[0].Y;
    for (const Gdiplus::PointF& p : corners)
    {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    const float limit = 1.0e6f;
    auto clamp = [limit](float v) { return std::isfinite(v) ? std::max(-limit, std::min(limit, v)) : 0.0f; };
    RECT out = {static_cast<LONG>(std::floor(clamp(left))), static_cast<LONG>(std::floor(clamp(top))),
                static_cast<LONG>(std::ceil(clamp(right))), static_cast<LONG>(std::ceil(clamp(bottom)))};
    return out;
}

inline DWORD BrushColour(const Gdiplus::Brush* brush)
{
    Gdiplus::Color c(0, 0, 0, 0);
    if (brush == nullptr)
        return c.GetValue();
    switch (brush->GetType())
    {
    case Gdiplus::BrushTypeSolidColor:
        static_cast<const Gdiplus::SolidBrush*>(brush)->GetColor(&c);
        break;
    case Gdiplus::BrushTypeLinearGradient:
    {
        Gdiplus::Color both[2];
        if (static_cast<const Gdiplus::LinearGradientBrush*>(brush)->GetLinearColors(both) == Gdiplus::Ok)
            c = both[0];
        break;
    }
    default:
        break;
    }
    return c.GetValue();
}

// The lines of the text as drawn: the character cells, without the format's padding.
inline Gdiplus::RectF TextBox(Gdiplus::Graphics& g, const WCHAR* text, INT length, const Gdiplus::Font* font,
                              const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format)
{
    std::unique_ptr<Gdiplus::StringFormat> own(format != nullptr ? format->Clone() : new Gdiplus::StringFormat());
    Gdiplus::RectF area = layout;
    const bool nearAligned = own->GetAlignment() == Gdiplus::StringAlignmentNear &&
                             own->GetLineAlignment() == Gdiplus::StringAlignmentNear;
    if (area.Width <= 0 || area.Height <= 0)
    {
        if (!nearAligned)
        {
            Gdiplus::RectF measured;
            g.MeasureString(text, length, font, layout, own.get(), &measured);
            return measured;
        }
        area.Width = area.Width <= 0 ? 100000.0f : area.Width;
        area.Height = area.Height <= 0 ? 100000.0f : area.Height;
    }
    Gdiplus::CharacterRange all(0, length);
    own->SetMeasurableCharacterRanges(1, &all);
    Gdiplus::Region region;
    Gdiplus::RectF bounds;
    if (length > 0 && g.MeasureCharacterRanges(text, length, font, area, own.get(), 1, &region) == Gdiplus::Ok &&
        region.GetBounds(&bounds, &g) == Gdiplus::Ok && bounds.Width > 0)
        return bounds;
    g.MeasureString(text, length, font, layout, own.get(), &bounds);
    return bounds;
}

// Where the text puts its ink on the device: the same text drawn the same way, in
// white, on a bitmap of its own (the target's pixels cannot always be read back).
inline void Ink(Gdiplus::Graphics& g, const WCHAR* text, INT length, const Gdiplus::Font* font,
                const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format, const RECT& box,
                CTextTrace::CText& traced)
{
    RECT area = box;
    ::InflateRect(&area, 4, 4);
    const LONG w = area.right - area.left, h = area.bottom - area.top;
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return;
    Gdiplus::Bitmap mask(w, h, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics m(&mask);
        m.Clear(Gdiplus::Color(0, 0, 0, 0));
        m.SetPageUnit(g.GetPageUnit());
        m.SetPageScale(g.GetPageScale());
        m.SetTextRenderingHint(g.GetTextRenderingHint());
        m.SetSmoothingMode(g.GetSmoothingMode());
        m.SetTextContrast(g.GetTextContrast());
        Gdiplus::Matrix t;
        g.GetTransform(&t);
        Gdiplus::Matrix shifted;
        shifted.Translate(static_cast<Gdiplus::REAL>(-area.left), static_cast<Gdiplus::REAL>(-area.top));
        shifted.Multiply(&t, Gdiplus::MatrixOrderPrepend);
        m.SetTransform(&shifted);
        Gdiplus::SolidBrush white(Gdiplus::Color(255, 255, 255, 255));
        m.DrawString(text, length, font, layout, format, &white);
    }
    Gdiplus::BitmapData data;
    Gdiplus::Rect all(0, 0, w, h);
    if (mask.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return;
    RECT ink = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    auto alphaAt = [&](LONG x, LONG y) {
        return static_cast<const BYTE*>(data.Scan0)[y * data.Stride + x * 4 + 3];
    };
    for (LONG y = 0; y < h; ++y)
        for (LONG x = 0; x < w; ++x)
            if (alphaAt(x, y) >= 64)
            {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    if (ink.left <= ink.right && ink.left != LONG_MAX)
    {
        std::vector<BYTE> bits(static_cast<size_t>(ink.right - ink.left) * static_cast<size_t>(ink.bottom - ink.top));
        size_t i = 0;
        for (LONG y = ink.top; y < ink.bottom; ++y)
            for (LONG x = ink.left; x < ink.right; ++x)
                bits[i++] = alphaAt(x, y) >= 64 ? 1 : 0;
        ::OffsetRect(&ink, area.left, area.top);
        traced.SetInk(ink, bits);
    }
    mask.UnlockBits(&data);
}

inline Gdiplus::Status DrawString(Gdiplus::Graphics& g, const WCHAR* text, INT length, const Gdiplus::Font* font,
                                  const Gdiplus::RectF& layout, const Gdiplus::StringFormat* format,
                                  const Gdiplus::Brush* brush, const Gdiplus::RectF* owner = nullptr)
{
    if (!CTextTrace::IsOn() || text == nullptr || font == nullptr)
        return g.DrawString(text, length, font, layout, format, brush);
    if (length < 0)
        length = static_cast<INT>(std::wcslen(text));
    const RECT box = DeviceRect(g, TextBox(g, text, length, font, layout, format));
    RECT area = {};
    if (owner != nullptr)
        area = DeviceRect(g, *owner);
    else if (layout.Width > 0 && layout.Height > 0)
        area = DeviceRect(g, layout);
    std::unique_ptr<CTextTrace::CText> traced(
        new CTextTrace::CText(NULL, CString(text, length), box, ::IsRectEmpty(&area) ? nullptr : &area,
                              BrushColour(brush)));
    Ink(g, text, length, font, layout, format, box, *traced);
    const Gdiplus::Status status = g.DrawString(text, length, font, layout, format, brush);
    traced->Drawn(NULL);
    return status;
}

inline Gdiplus::Status DrawString(Gdiplus::Graphics& g, const WCHAR* text, INT length, const Gdiplus::Font* font,
                                  const Gdiplus::PointF& origin, const Gdiplus::StringFormat* format,
                                  const Gdiplus::Brush* brush, const Gdiplus::RectF* owner = nullptr)
{
    if (!CTextTrace::IsOn())
        return g.DrawString(text, length, font, origin, format, brush);
    return DrawString(g, text, length, font, Gdiplus::RectF(origin.X, origin.Y, 0, 0), format, brush, owner);
}

inline Gdiplus::Status DrawString(Gdiplus::Graphics& g, const WCHAR* text, INT length, const Gdiplus::Font* font,
                                  const Gdiplus::PointF& origin, const Gdiplus::Brush* brush,
                                  const Gdiplus::RectF* owner = nullptr)
{
    return DrawString(g, text, length, font, origin, nullptr, brush, owner);
}
}  // namespace texttrace
