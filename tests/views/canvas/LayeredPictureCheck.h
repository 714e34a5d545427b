// A drawing made at once and the same drawing made in layers through a kept
// picture (CanvasPicture), as pixels, and where they first differ: what the
// tests of the charts' and canvases' kept pictures compare.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "CanvasPicture.h"
#include "UIBlockCanvas.h"

namespace canvastest {

// width x height pixels that start black, drawn on at once.
inline std::vector<Gdiplus::ARGB> DrawnWhole(const UXK::CanvasPicture::Draw& draw, int width, int height)
{
    std::vector<Gdiplus::ARGB> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000);
    Gdiplus::Bitmap bitmap(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()));
    {
        Gdiplus::Graphics graphics(&bitmap);
        draw(&graphics);
    }
    return pixels;
}

// The same through the picture's kept layers and the front.
inline std::vector<Gdiplus::ARGB> DrawnInLayers(UXK::CanvasPicture& picture,
                                                const std::vector<UXK::CanvasPicture::Layer>& kept,
                                                const UXK::CanvasPicture::Draw& front, int width, int height)
{
    std::vector<Gdiplus::ARGB> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    picture.Render(pixels.data(), width, height, 0xFF000000, kept, front);
    return pixels;
}

// Empty when equal, else where the first pixel differs.
inline std::string FirstDifference(const std::vector<Gdiplus::ARGB>& whole,
                                   const std::vector<Gdiplus::ARGB>& layered, int width)
{
    if (whole.size() != layered.size())
        return "sizes differ";
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] != layered[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "(%d, %d): %08lx whole, %08lx in layers", static_cast<int>(i % width),
                          static_cast<int>(i / width), static_cast<unsigned long>(whole[i]),
                          static_cast<unsigned long>(layered[i]));
            return text;
        }
    }
    return std::string();
}

// A canvas that paints in layers, drawn whole (DrawCanvas, on black) and as
// its paints put it on the screen (through the kept layers its real paints
// drew, drawn again only if something changed since): where they differ.
inline std::string CanvasPaintDifference(UXK::CUIBlockCanvas& canvas)
{
    CRect client;
    canvas.GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    const std::vector<Gdiplus::ARGB> whole =
        DrawnWhole([&](Gdiplus::Graphics* g) { canvas.DrawCanvas(g, w, h); }, w, h);
    std::vector<Gdiplus::ARGB> painted(whole.size(), 0);
    canvas.RenderPicture(painted.data(), w, h);
    return FirstDifference(whole, painted, w);
}

// The same against what the canvas's last WM_PAINT put on the screen.
inline std::string ScreenPaintDifference(UXK::CUIBlockCanvas& canvas)
{
    CRect client;
    canvas.GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    int pw = 0, ph = 0;
    const Gdiplus::ARGB* painted = canvas.Picture().Painted(pw, ph);
    if (painted == nullptr || pw != w || ph != h)
        return "no paint of the canvas's size";
    const std::vector<Gdiplus::ARGB> whole =
        DrawnWhole([&](Gdiplus::Graphics* g) { canvas.DrawCanvas(g, w, h); }, w, h);
    return FirstDifference(whole, std::vector<Gdiplus::ARGB>(painted, painted + whole.size()), w);
}

} // namespace canvastest
