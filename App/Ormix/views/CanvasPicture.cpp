#include "CanvasPicture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "PixelTarget.h"
#include "ScreenPixels.h"
#include "TextTrace.h"

using namespace Gdiplus;

namespace UXK {

// What a graphics carries from one drawing call to the next.
struct CanvasPicture::Settings {
    CompositingMode compositingMode = CompositingModeSourceOver;
    CompositingQuality compositingQuality = CompositingQualityDefault;
    InterpolationMode interpolation = InterpolationModeDefault;
    PixelOffsetMode pixelOffset = PixelOffsetModeDefault;
    SmoothingMode smoothing = SmoothingModeDefault;
    TextRenderingHint textHint = TextRenderingHintSystemDefault;
    UINT textContrast = 4;
    INT originX = 0, originY = 0;
    Unit pageUnit = UnitDisplay;
    REAL pageScale = 1.0f;
    REAL transform[6] = {1, 0, 0, 1, 0, 0};
    std::unique_ptr<Region> clip;   // none: not clipped

    void Capture(Graphics& g)
    {
        compositingMode = g.GetCompositingMode();
        compositingQuality = g.GetCompositingQuality();
        interpolation = g.GetInterpolationMode();
        pixelOffset = g.GetPixelOffsetMode();
        smoothing = g.GetSmoothingMode();
        textHint = g.GetTextRenderingHint();
        textContrast = g.GetTextContrast();
        g.GetRenderingOrigin(&originX, &originY);
        pageUnit = g.GetPageUnit();
        pageScale = g.GetPageScale();
        Matrix m;
        g.GetTransform(&m);
        m.GetElements(transform);
        Region region;
        clip.reset();
        if (g.GetClip(&region) == Ok && !region.IsInfinite(&g))
            clip.reset(region.Clone());
    }

    void Apply(Graphics& g) const
    {
        g.SetCompositingMode(compositingMode);
        g.SetCompositingQuality(compositingQuality);
        g.SetInterpolationMode(interpolation);
        g.SetPixelOffsetMode(pixelOffset);
        g.SetSmoothingMode(smoothing);
        g.SetTextRenderingHint(textHint);
        g.SetTextContrast(textContrast);
        g.SetRenderingOrigin(originX, originY);
        g.SetPageUnit(pageUnit);
        g.SetPageScale(pageScale);
        Matrix m(transform[0], transform[1], transform[2], transform[3], transform[4], transform[5]);
        g.SetTransform(&m);
        if (clip)
            g.SetClip(clip.get());
    }
};

// One kept layer: its pixels, the key they were drawn for and the graphics
// settings the drawing left.
struct CanvasPicture::Kept {
    std::vector<ARGB> pixels;
    uint64_t key = 0;
    bool valid = false;
    unsigned rebuilds = 0;
    Settings settings;
};

CanvasPicture::CanvasPicture()
    : m_width(0), m_height(0), m_surfaceDc(NULL), m_surface(NULL), m_surfaceOld(NULL), m_surfaceBits(NULL),
      m_surfaceWidth(0), m_surfaceHeight(0)
{
}

CanvasPicture::~CanvasPicture()
{
    FreeSurface();
    for (Kept* kept : m_layers)
        delete kept;
}

void CanvasPicture::Forget()
{
    for (Kept* kept : m_layers)
        kept->valid = false;
}

unsigned CanvasPicture::Rebuilds(size_t layer) const
{
    return layer < m_layers.size() ? m_layers[layer]->rebuilds : 0u;
}

void CanvasPicture::Render(ARGB* pixels, int width, int height, ARGB background, const std::vector<Layer>& kept,
                           const Draw& front)
{
    if (pixels == NULL || width <= 0 || height <= 0)
        return;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    while (m_layers.size() < kept.size())
        m_layers.push_back(new Kept());
    // The text record keeps what a window's latest paint drew: while it is
    // on, every paint draws every text again.
    bool below = width != m_width || height != m_height || CTextTrace::IsOn();
    m_width = width;
    m_height = height;
    const Kept* top = NULL;
    for (size_t i = 0; i < kept.size(); ++i) {
        Kept& layer = *m_layers[i];
        below = below || !layer.valid || layer.key != kept[i].key;
        if (below) {
            if (top == NULL)
                layer.pixels.assign(count, background);   // an opaque colour is its own premultiplied value
            else
                layer.pixels = top->pixels;
            Bitmap picture(width, height, width * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(layer.pixels.data()));
            Graphics graphics(&picture);
            const CScopedPixelTarget known(graphics, layer.pixels.data(), width, height);
            if (top != NULL)
                top->settings.Apply(graphics);
            if (kept[i].draw)
                kept[i].draw(&graphics);
            layer.settings.Capture(graphics);
            layer.key = kept[i].key;
            layer.valid = true;
            ++layer.rebuilds;
        }
        top = &layer;
    }
    if (top != NULL)
        std::memcpy(pixels, top->pixels.data(), count * sizeof(ARGB));
    else
        std::fill(pixels, pixels + count, background);
    if (!front)
        return;
    Bitmap picture(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels));
    Graphics graphics(&picture);
    const CScopedPixelTarget known(graphics, pixels, width, height);
    if (top != NULL)
        top->settings.Apply(graphics);
    front(&graphics);
}

bool CanvasPicture::EnsureSurface(HDC reference, int width, int height)
{
    if (m_surface != NULL && width == m_surfaceWidth && height == m_surfaceHeight)
        return true;
    FreeSurface();
    m_surfaceDc = ::CreateCompatibleDC(reference);
    if (m_surfaceDc == NULL)
        return false;
    const BITMAPINFO info = TopDownPixelsInfo(width, height);
    void* bits = NULL;
    m_surface = ::CreateDIBSection(m_surfaceDc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (m_surface == NULL || bits == NULL) {
        FreeSurface();
        return false;
    }
    m_surfaceOld = ::SelectObject(m_surfaceDc, m_surface);
    m_surfaceBits = static_cast<ARGB*>(bits);
    m_surfaceWidth = width;
    m_surfaceHeight = height;
    return true;
}

void CanvasPicture::FreeSurface()
{
    if (m_surfaceDc != NULL && m_surfaceOld != NULL)
        ::SelectObject(m_surfaceDc, m_surfaceOld);
    if (m_surface != NULL)
        ::DeleteObject(m_surface);
    if (m_surfaceDc != NULL)
        ::DeleteDC(m_surfaceDc);
    m_surfaceDc = NULL;
    m_surface = NULL;
    m_surfaceOld = NULL;
    m_surfaceBits = NULL;
    m_surfaceWidth = 0;
    m_surfaceHeight = 0;
}

void CanvasPicture::Paint(CWnd* window, ARGB background, const std::vector<Layer>& kept, const Draw& front)
{
    CPaintDC dc(window);
    if (!window->IsWindowVisible())
        return;
    CRect client;
    window->GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    if (w <= 0 || h <= 0)
        return;
    if (EnsureSurface(dc.GetSafeHdc(), w, h)) {
        ::GdiFlush();
        Render(m_surfaceBits, w, h, background, kept, front);
        ::BitBlt(dc.GetSafeHdc(), 0, 0, w, h, m_surfaceDc, 0, 0, SRCCOPY);
        return;
    }
    // No DIB section to be had: the same picture through a plain buffer.
    std::vector<ARGB> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    Render(pixels.data(), w, h, background, kept, front);
    PutOpaquePixels(dc.GetSafeHdc(), 0, 0, pixels.data(), w, h);
}

} // namespace UXK
