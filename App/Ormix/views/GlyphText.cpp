#include "GlyphText.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "PixelTarget.h"
#include "TextTraceGdiplus.h"

using namespace Gdiplus;

namespace UXK {

namespace {

// One glyph as GDI makes it for GDI+'s anti-aliased text: its coverage
// (0 to 255, black box wide and high) and metrics.
struct Glyph {
    int width = 0, height = 0;
    int originX = 0, originY = 0;   // of the black box, from the pen, y up
    int advance = 0;
    std::vector<BYTE> coverage;
};

// One font as GDI+ asks GDI for it, with the device context that makes its glyphs.
struct FaceKey {
    std::wstring face;
    LONG height;
    LONG weight;
    BYTE italic;
    bool operator<(const FaceKey& o) const
    {
        return std::tie(face, height, weight, italic) < std::tie(o.face, o.height, o.weight, o.italic);
    }
};

struct Face {
    HDC dc = NULL;
    HFONT font = NULL;
    int ascent = 0;
    int lineHeight = 0;
    std::map<WCHAR, Glyph> glyphs;
};

std::mutex g_lock;
std::map<FaceKey, Face> g_faces;

Face* FaceFor(const LOGFONTW& lf)
{
    FaceKey key{lf.lfFaceName, lf.lfHeight, lf.lfWeight, lf.lfItalic};
    auto found = g_faces.find(key);
    if (found != g_faces.end())
        return found->second.dc != NULL ? &found->second : nullptr;
    Face& face = g_faces[key];
    LOGFONTW made = {};
    made.lfHeight = lf.lfHeight;
    made.lfWeight = lf.lfWeight;
    made.lfItalic = lf.lfItalic;
    made.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(made.lfFaceName, lf.lfFaceName, LF_FACESIZE - 1);
    HDC dc = ::CreateCompatibleDC(NULL);
    HFONT font = dc != NULL ? ::CreateFontIndirectW(&made) : NULL;
    TEXTMETRICW metrics;
    if (font == NULL || ::SelectObject(dc, font) == NULL || !::GetTextMetricsW(dc, &metrics)) {
        if (font != NULL)
            ::DeleteObject(font);
        if (dc != NULL)
            ::DeleteDC(dc);
        return nullptr;
    }
    face.dc = dc;
    face.font = font;
    face.ascent = metrics.tmAscent;
    face.lineHeight = metrics.tmHeight;
    return &face;
}

const Glyph* GlyphOf(Face& face, WCHAR c)
{
    auto found = face.glyphs.find(c);
    if (found != face.glyphs.end())
        return &found->second;
    static const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS gm;
    const DWORD size = ::GetGlyphOutlineW(face.dc, c, GGO_GRAY8_BITMAP, &gm, 0, NULL, &identity);
    if (size == GDI_ERROR)
        return nullptr;
    Glyph glyph;
    glyph.advance = gm.gmCellIncX;
    glyph.originX = gm.gmptGlyphOrigin.x;
    glyph.originY = gm.gmptGlyphOrigin.y;
    if (size > 0) {
        std::vector<BYTE> bits(size);
        if (::GetGlyphOutlineW(face.dc, c, GGO_GRAY8_BITMAP, &gm, size, bits.data(), &identity) == GDI_ERROR)
            return nullptr;
        glyph.width = static_cast<int>(gm.gmBlackBoxX);
        glyph.height = static_cast<int>(gm.gmBlackBoxY);
        const int stride = (glyph.width + 3) & ~3;
        if (static_cast<size_t>(stride) * static_cast<size_t>(glyph.height) > bits.size())
            return nullptr;
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<size_t>(y * glyph.width + x)] =
                    static_cast<BYTE>(std::min(64, static_cast<int>(bits[static_cast<size_t>(y * stride + x)])) * 255 / 64);
    }
    return &(face.glyphs[c] = std::move(glyph));
}

// Printable ASCII in lines ended by a line feed.
bool PlainText(const WCHAR* text, INT length)
{
    for (INT i = 0; i < length; ++i)
        if ((text[i] < 0x20 && text[i] != L'\n') || text[i] > 0x7E || text[i] == L'&')
            return false;
    return text[length - 1] != L'\n';
}

// The brush colour (r, g, b at alpha) at coverage c (0 to 255) over a
// premultiplied pixel, in GDI+'s steps and roundings under Wine: the pixel is
// read back unpremultiplied, the colours are mixed by their alphas and the
// result is premultiplied again. This gives GDI+'s pixel over an opaque, a
// clear and a label's translucent pixel; over others it may be a step off.
inline ARGB Over(ARGB d, unsigned r, unsigned g, unsigned b, unsigned alpha, unsigned c)
{
    const unsigned fa = (alpha * c + 127) / 255;
    if (fa == 0)
        return d;
    if (fa == 255)
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    const unsigned da = d >> 24;
    const unsigned scale = da == 0 ? 0u : (255u << 15) / da;
    auto straight = [da, scale](unsigned v) { return v > da ? 255u : (v * scale) >> 15; };
    const unsigned ba = da * (255 - fa) / 255;
    const unsigned a = ba + fa;
    auto mix = [fa, ba, a](unsigned fg, unsigned bg) { return (fg * fa + bg * ba) / a; };
    auto premultiplied = [a](unsigned v) { return (v * a + 127) / 255; };
    const unsigned mr = mix(r, straight((d >> 16) & 0xFF)), mg = mix(g, straight((d >> 8) & 0xFF)),
                   mb = mix(b, straight(d & 0xFF));
    return (a << 24) | (premultiplied(mr) << 16) | (premultiplied(mg) << 8) | premultiplied(mb);
}

} // namespace

void ForgetGlyphs()
{
    std::lock_guard<std::mutex> hold(g_lock);
    for (auto& entry : g_faces)
        entry.second.glyphs.clear();
}

bool DrawTextByHand(Graphics& graphics, const WCHAR* text, INT length, const Font* font, const RectF& layout,
                    const StringFormat* format, const Brush* brush)
{
    if (text == nullptr || font == nullptr || brush == nullptr || CTextTrace::IsOn())
        return false;
    if (length < 0)
        length = static_cast<INT>(std::wcslen(text));
    if (length == 0 || !PlainText(text, length))
        return false;
    const PixelTarget* target = PixelTargetOf(graphics);
    if (target == nullptr || brush->GetType() != BrushTypeSolidColor)
        return false;
    // Only a box of no size: nothing wraps or is clipped to it.
    if (layout.Width != 0.0f || layout.Height != 0.0f)
        return false;
    StringAlignment align = StringAlignmentNear;
    if (format != nullptr) {
        if ((format->GetFormatFlags() & ~(StringFormatFlagsNoWrap | StringFormatFlagsNoClip)) != 0 ||
            format->GetLineAlignment() != StringAlignmentNear || format->GetHotkeyPrefix() != HotkeyPrefixNone)
            return false;
        align = format->GetAlignment();
    }
    const TextRenderingHint hint = graphics.GetTextRenderingHint();
    if (hint != TextRenderingHintSystemDefault && hint != TextRenderingHintAntiAlias &&
        hint != TextRenderingHintAntiAliasGridFit)
        return false;
    if (graphics.GetCompositingMode() != CompositingModeSourceOver)
        return false;
    if ((graphics.GetPageUnit() != UnitPixel && graphics.GetPageUnit() != UnitDisplay) ||
        graphics.GetPageScale() != 1.0f)
        return false;
    const Unit unit = font->GetUnit();
    if (unit != UnitPixel && unit != UnitWorld)
        return false;
    if ((font->GetStyle() & (FontStyleUnderline | FontStyleStrikeout)) != 0)
        return false;
    float dx = 0, dy = 0;
    if (!OnlyShifts(graphics, dx, dy))
        return false;
    LOGFONTW lf;
    if (font->GetLogFontW(&graphics, &lf) != Ok)
        return false;
    Color colour;
    if (static_cast<const SolidBrush*>(brush)->GetColor(&colour) != Ok)
        return false;
    const float em = font->GetSize();

    std::lock_guard<std::mutex> hold(g_lock);
    Face* face = FaceFor(lf);
    if (face == nullptr)
        return false;
    // Each line's glyphs and the pen's start on the device. GDI+ keeps a sixth
    // of the em clear before a line; a box of no size ends (far) or centres
    // (centre) each line's cells at its point, and lines follow at the font's
    // height.
    struct Line {
        std::vector<const Glyph*> glyphs;
        int x = 0, y = 0;
    };
    std::vector<Line> lines(1);
    for (INT i = 0; i < length; ++i) {
        if (text[i] == L'\n') {
            lines.emplace_back();
            continue;
        }
        const Glyph* glyph = GlyphOf(*face, text[i]);
        if (glyph == nullptr)
            return false;
        lines.back().glyphs.push_back(glyph);
    }
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool any = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        Line& line = lines[n];
        int width = 0;
        for (const Glyph* g : line.glyphs)
            width += g->advance;
        float penX = layout.X + em / 6.0f;
        if (align == StringAlignmentCenter)
            penX -= static_cast<float>(width) / 2.0f;
        else if (align == StringAlignmentFar)
            penX -= static_cast<float>(width);
        const float penY = layout.Y + static_cast<float>(face->ascent) +
                           static_cast<float>(n) * static_cast<float>(face->lineHeight);
        line.x = static_cast<int>(std::floor(penX + dx + 0.5f));
        line.y = static_cast<int>(std::floor(penY + dy + 0.5f));
        // The ink's box.
        int pen = line.x;
        for (const Glyph* g : line.glyphs) {
            if (g->width > 0) {
                const int left = pen + g->originX, top = line.y - g->originY;
                x0 = any ? std::min(x0, left) : left;
                y0 = any ? std::min(y0, top) : top;
                x1 = any ? std::max(x1, left + g->width) : left + g->width;
                y1 = any ? std::max(y1, top + g->height) : top + g->height;
                any = true;
            }
            pen += g->advance;
        }
    }
    if (!any)
        return true;
    // Narrowed to the target and the clip.
    int cx0 = std::max(0, x0), cy0 = std::max(0, y0), cx1 = std::min(target->width, x1),
        cy1 = std::min(target->height, y1);
    if (!NarrowToClip(graphics, dx, dy, cx0, cy0, cx1, cy1))
        return false;
    const unsigned alpha = colour.GetA(), r = colour.GetR(), gr = colour.GetG(), b = colour.GetB();
    for (const Line& line : lines) {
        int x = line.x;
        for (const Glyph* g : line.glyphs) {
            const int left = x + g->originX, top = line.y - g->originY;
            for (int row = std::max(top, cy0); row < std::min(top + g->height, cy1); ++row) {
                const BYTE* cover = g->coverage.data() + static_cast<size_t>((row - top) * g->width);
                ARGB* pixels = target->pixels + static_cast<size_t>(row) * static_cast<size_t>(target->width);
                for (int col = std::max(left, cx0); col < std::min(left + g->width, cx1); ++col) {
                    const unsigned c = cover[col - left];
                    if (c != 0)
                        pixels[col] = Over(pixels[col], r, gr, b, alpha, c);
                }
            }
            x += g->advance;
        }
    }
    return true;
}

Status DrawViewString(Graphics& graphics, const WCHAR* text, INT length, const Font* font, const RectF& layout,
                      const StringFormat* format, const Brush* brush, const RectF* owner)
{
    if (DrawTextByHand(graphics, text, length, font, layout, format, brush))
        return Ok;
    return texttrace::DrawString(graphics, text, length, font, layout, format, brush, owner);
}

Status DrawViewString(Graphics& graphics, const WCHAR* text, INT length, const Font* font, const PointF& origin,
                      const StringFormat* format, const Brush* brush, const RectF* owner)
{
    if (DrawTextByHand(graphics, text, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush))
        return Ok;
    return texttrace::DrawString(graphics, text, length, font, origin, format, brush, owner);
}

Status DrawViewString(Graphics& graphics, const WCHAR* text, INT length, const Font* font, const PointF& origin,
                      const Brush* brush, const RectF* owner)
{
    return DrawViewString(graphics, text, length, font, origin, nullptr, brush, owner);
}

} // namespace UXK
