#include "UIObjectButtonDevice.h"
#include "GlyphText.h"

#include <algorithm>

#include "AppServices.h"
#include "ButtonPainting.h"
#include "TileTextLayout.h"
#include "TextTraceGdiplus.h"
#include "UIGeometry.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCornerRadius = 24;
// Room kept between a caption line and the tile's sides, inside its frame.
const float kTextInset = 4.0f;
// The smallest a tile's caption is drawn before it is wrapped.
const float kSmallestTextSize = 8.0f;
// How far above the rectangle's bottom a channel tile's caption ends: clear of the frame.
const float kFrameClearance = 4.0f;
// The caption's colour on the light grey of a disconnected tray tile.
const ARGB kTextOnGrey = 0xFF202020;

RectF Inflated(const RectF& r, float by)
{
    return RectF(r.X - by, r.Y - by, r.Width + 2 * by, r.Height + 2 * by);
}
} // namespace

CUIObjectButtonDevice::CUIObjectButtonDevice(const CDeviceInstanceEx& device, int channel, int dbIndex, PointF& pos,
                                             SizeF& size, DrawShape shape)
    : CUIObjectButtonRect(RectF(pos.X, pos.Y, size.Width, size.Height), shape),
      m_device(device),
      m_channel(channel),
      m_dbIndex(dbIndex),
      m_picture(NULL),
      m_bVisible(TRUE)
{
    CString text;
    text.Format(L"ButtonDevice%d", dbIndex + 1);
    SetShapeName(text);
    text.Format(L"%d", dbIndex + 1);
    SetText(text);
}

CUIObjectButtonDevice::~CUIObjectButtonDevice()
{
}

void CUIObjectButtonDevice::Init(DrawShape shape, RectF& rect)
{
    CUIObjectButtonRect::Init(shape, rect);
    SetPosition(rect);
    SetTextFontSize(15.0f);
}

BOOL CUIObjectButtonDevice::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), GetLineWidth());
}

int CUIObjectButtonDevice::HitTest(PointF& point, int mode)
{
    return CUIObjectButton::HitTest(point, mode);
}

void CUIObjectButtonDevice::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObjectButtonDevice::GetDeviceInstance(CDeviceInstanceEx& out, int& channel, int& dbIndex) const
{
    out = m_device;
    channel = m_channel;
    dbIndex = m_dbIndex;
}

void CUIObjectButtonDevice::MoveTo(const int& handle, const PointF& delta)
{
    if (NormalizeHandle(handle) != m_dbIndex)
        return;
    RectF r = GetPosition();
    r.X += delta.X;
    r.Y += delta.Y;
    SetPosition(r);
}

void CUIObjectButtonDevice::Draw(Graphics* graphics)
{
    if (!m_bVisible)
        return;
    TakePainterFlags();
    m_picture = GetModelBitmap(m_device.DeviceName, static_cast<int>(m_nButtonState));
    DrawBorder(graphics);
    // The over state is never painted: a tile in state 3 or 5 shows its frame alone.
    DrawFlaggedPainter(graphics, *this, false);
}

void CUIObjectButtonDevice::DrawDragImage(Graphics* graphics, PointF)
{
    SetFillAlpha(155.0f);
    Draw(graphics);
}

void CUIObjectButtonDevice::DrawBorder(Graphics* graphics)
{
    const bool selected = GetBorder() == 1;
    const RectF p = Inflated(GetPosition(), selected ? -1.0f : -2.0f);
    Pen pen(Color(selected ? 0xFF0000FF : 0xFFF5F5F5), selected ? 2.4f : 1.6f);
    GraphicsPath path;
    ::GetRoundRectPath(&path, p.X, p.Y, p.Width, p.Height, kCornerRadius);
    graphics->DrawPath(&pen, &path);
}

void CUIObjectButtonDevice::BuildShape(GraphicsPath& path, bool& pictureDrawn, Graphics* graphics)
{
    pictureDrawn = false;
    const RectF p = GetPosition();
    const RectF inner(p.X + 12, p.Y + 12, p.Width - 24, p.Height - 24);
    if (m_channel == -1) {
        ::GetRoundRectPath(&path, inner.X, inner.Y, inner.Width, inner.Height, kCornerRadius);
        return;
    }
    const RectF shifted(inner.X, inner.Y - 2, inner.Width, inner.Height);
    if (m_picture != NULL) {
        const Rect target(static_cast<INT>(shifted.X), static_cast<INT>(shifted.Y), static_cast<INT>(shifted.Width),
                          static_cast<INT>(shifted.Height));
        graphics->DrawImage(m_picture, target, 0, 0, static_cast<INT>(m_picture->GetWidth()),
                            static_cast<INT>(m_picture->GetHeight()), UnitPixel);
        pictureDrawn = true;
        return;
    }
    path.AddEllipse(shifted);
}

void CUIObjectButtonDevice::DrawTileText(Graphics* graphics, const RectF& around, bool centredVertically,
                                         bool atBottom, ARGB colour)
{
    const CString text = GetText();
    if (text.IsEmpty())
        return;
    const FontFamily& family = FontFamilyNamed(GetTextFontName());
    SolidBrush brush{Color(colour != 0 ? colour : GetTextColor())};
    StringFormat format;
    graphics->SetTextRenderingHint(static_cast<TextRenderingHint>(GetTextRenderHint()));
    // Line by line: a line break is never handed to the text drawing, which
    // may show it as a box. A caption too wide for the tile is drawn smaller,
    // then wrapped, and only as a last resort cut with "...", rather than
    // running past the tile's sides.
    const Unit unit = static_cast<Unit>(GetTextUnit());
    auto measure = [&](const CString& line, float size) {
        Font sized(&family, size, GetTextFontStyle(), unit);
        RectF box;
        graphics->MeasureString(line, line.GetLength(), &sized, PointF(0, 0), &format, &box);
        return box.Width;
    };
    const float size = GetTextFontSize();
    const TileText fitted =
        FitTileText(text, around.Width - 2 * kTextInset, size, std::min(size, kSmallestTextSize), measure);
    const std::vector<CString>& lines = fitted.lines;
    Font font(&family, fitted.size, GetTextFontStyle(), unit);
    auto width = [&](const CString& line) { return measure(line, fitted.size); };
    const float lineHeight = font.GetHeight(graphics);
    const float height = lineHeight * static_cast<float>(lines.size());
    float y = around.Y + around.Height / 2 - height / 2;
    // At the bottom, the caption ends above the tile's frame (drawn 2 inside
    // its rectangle), so that the frame's line never runs through it.
    if (!centredVertically && atBottom)
        y = around.Y + around.Height - kFrameClearance - height;
    const GraphicsState state = graphics->Save();
    graphics->SetClip(around, CombineModeIntersect);
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    for (const CString& line : lines) {
        if (!line.IsEmpty()) {
            const float x = around.X + around.Width / 2 - width(line) / 2;
            DrawViewString(*graphics, line, line.GetLength(), &font, PointF(x, y), &format, &brush, &around);
        }
        y += lineHeight;
    }
    graphics->Restore(state);
}

void CUIObjectButtonDevice::DrawNormal(Graphics* graphics)
{
    GraphicsPath path;
    bool pictureDrawn = false;
    BuildShape(path, pictureDrawn, graphics);
    if (!pictureDrawn) {
        Pen pen(Color(GetLineColor()), 1.0f);
        const ARGB alpha = static_cast<ARGB>(static_cast<int>(GetFillAlpha())) << 24;
        SolidBrush fill{Color(GetFillColor() | alpha)};
        graphics->DrawPath(&pen, &path);
        graphics->FillPath(&fill, &path);
    }
    DrawTileText(graphics, GetPosition(), m_channel == -1, true);
}

void CUIObjectButtonDevice::DrawDisabled(Graphics* graphics)
{
    GraphicsPath path;
    bool pictureDrawn = false;
    BuildShape(path, pictureDrawn, graphics);
    if (!pictureDrawn && path.GetPointCount() > 0)
        FillGradientPath(graphics, path, 0xFFF5F5F5, 0xFFA9A9A9);
    // The tray tile's caption lies on the light grey: dark, to read on it.
    DrawTileText(graphics, GetPosition(), m_channel == -1, true, m_channel == -1 ? kTextOnGrey : 0);
}

void CUIObjectButtonDevice::DrawDown(Graphics* graphics)
{
    const RectF d = Inflated(GetPosition(), 2.0f);
    SetFillAlpha(255.0f);
    GraphicsPath path;
    if (m_channel == -1)
        ::GetRoundRectPath(&path, d.X, d.Y, d.Width, d.Height, kCornerRadius);
    else
        path.AddEllipse(d);
    Pen pen(Color(0xFFFFFFFF), 2.0f);
    SolidBrush fill{Color(GetFillColor() | 0xFF000000)};
    graphics->DrawPath(&pen, &path);
    graphics->FillPath(&fill, &path);
    DrawTileText(graphics, d, true, false);
}

void CUIObjectButtonDevice::DrawOver(Graphics* graphics)
{
    DrawFocus(graphics);
}

void CUIObjectButtonDevice::DrawFocus(Graphics* graphics)
{
    const RectF r = GetPosition();
    FillGradientEllipse(graphics, r, GetFillColor(), GetFillBackColor());
    DrawTileText(graphics, r, true, false);
}

} // namespace UXK
