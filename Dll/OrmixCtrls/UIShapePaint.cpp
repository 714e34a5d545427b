#include "UIShapePaint.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Gdiplus;

namespace UXK {

namespace {
// Outlining an ellipse makes the platform's GDI+ flatten its curves
// recursively, to a depth that grows with the ellipse's size: one of some
// 25000 pixels or more (a size read from a damaged record) overflows the
// stack.
bool IsOutlinableEllipse(const RectF& rect)
{
    return std::fabs(rect.Width) <= kMaxCanvasExtent && std::fabs(rect.Height) <= kMaxCanvasExtent;
}

BYTE AlphaOf(float alpha)
{
    return static_cast<BYTE>(std::max(0, std::min(255, TruncToInt(alpha))));
}

void FillWith(Graphics* graphics, const Brush* brush, const RectF& rect, bool ellipse)
{
    // Brushes keep their own origin, so the visible part fills alike.
    RectF bounds;
    if (!DrawingBounds(graphics, 1.0f, &bounds))
        return;
    if (ellipse && IsOutlinableEllipse(rect)) {
        graphics->FillEllipse(brush, rect);
        return;
    }
    if (ellipse) {
        const std::vector<PointF> polygon = ClipPolygon(EllipsePolygon(rect, bounds), bounds);
        if (polygon.size() >= 3)
            graphics->FillPolygon(brush, polygon.data(), static_cast<INT>(polygon.size()));
        return;
    }
    graphics->FillRectangle(brush, IsWithin(rect, bounds) ? rect : ClampRect(rect, bounds));
}

// Stretches the whole image into the rectangle; of a rectangle larger than
// the surface only the visible part, from the matching part of the image.
void DrawImageInto(Graphics* graphics, Image* image, const RectF& rect, ImageAttributes* attributes)
{
    const REAL width = static_cast<REAL>(image->GetWidth());
    const REAL height = static_cast<REAL>(image->GetHeight());
    RectF bounds;
    if (!DrawingBounds(graphics, 1.0f, &bounds))
        return;
    if (IsWithin(rect, bounds)) {
        graphics->DrawImage(image, rect, 0.0f, 0.0f, width, height, UnitPixel, attributes);
        return;
    }
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f))
        return;   // a mirrored picture beyond the surface: nothing of it is drawn
    const RectF part = ClampRect(rect, bounds);
    if (!(part.Width > 0.0f) || !(part.Height > 0.0f))
        return;
    const double sx = width / static_cast<double>(rect.Width), sy = height / static_cast<double>(rect.Height);
    graphics->DrawImage(image, part, static_cast<REAL>((part.X - static_cast<double>(rect.X)) * sx),
                        static_cast<REAL>((part.Y - static_cast<double>(rect.Y)) * sy),
                        static_cast<REAL>(part.Width * sx), static_cast<REAL>(part.Height * sy), UnitPixel,
                        attributes);
}

std::unique_ptr<Image> LoadImageFile(const CString& path)
{
    if (!IsLocalImagePath(path))
        return nullptr;
    std::unique_ptr<Image> image(new Image(path));
    if (image->GetLastStatus() != Ok || image->GetWidth() == 0 || image->GetHeight() == 0)
        return nullptr;
    return image;
}
} // namespace

bool IsFiniteValue(float value)
{
    return std::isfinite(value);
}

bool IsFiniteRect(const RectF& rect)
{
    return std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) && std::isfinite(rect.Height);
}

bool IsFinitePoint(const PointF& point)
{
    return std::isfinite(point.X) && std::isfinite(point.Y);
}

bool IsVisibleOn(Graphics* graphics, const RectF& shape, float margin)
{
    if (graphics == nullptr || !IsFiniteRect(shape) || !IsFiniteValue(margin))
        return false;
    RectF visible;
    if (graphics->GetVisibleClipBounds(&visible) != Ok)
        return true;
    const float m = std::fabs(margin);
    const float left = std::min(shape.X, shape.X + shape.Width) - m;
    const float top = std::min(shape.Y, shape.Y + shape.Height) - m;
    const float right = std::max(shape.X, shape.X + shape.Width) + m;
    const float bottom = std::max(shape.Y, shape.Y + shape.Height) + m;
    return left <= visible.X + visible.Width && right >= visible.X && top <= visible.Y + visible.Height &&
           bottom >= visible.Y;
}

void DrawPlainEllipse(Graphics* graphics, const RectF& rect)
{
    if (graphics == nullptr || !IsVisibleOn(graphics, rect, 2.0f) || !IsOutlinableEllipse(rect))
        return;
    Pen pen(Color(0xFF000000), 2.0f);
    graphics->DrawEllipse(&pen, rect);
}

bool IsLocalImagePath(const CString& path)
{
    if (path.IsEmpty())
        return false;
    const auto slash = [](wchar_t c) { return c == L'\\' || c == L'/'; };
    return !(path.GetLength() >= 2 && slash(path[0]) && slash(path[1]));
}

BOOL LineColorOf(const CUICoordinate& coordinate, Color* color)
{
    const CUIShapeFormatLineColor& record = coordinate.m_lineColor;
    if (!record.m_bEnabled)
        return FALSE;
    const Color base(record.m_crColor);
    if (record.m_nShapeMode == 1) {
        *color = Color(255, base.GetR(), base.GetG(), base.GetB());
        return TRUE;
    }
    if (record.m_nShapeMode == 2) {
        *color = Color(AlphaOf(record.m_fAlpha), base.GetR(), base.GetG(), base.GetB());
        return TRUE;
    }
    return FALSE;
}

void OutlineShape(Graphics* graphics, const CUICoordinate& coordinate, const RectF& rect, bool ellipse, float penWidth)
{
    Color color;
    if (graphics == nullptr || !IsFiniteRect(rect) || !IsFiniteValue(penWidth) || !LineColorOf(coordinate, &color))
        return;
    if (!IsDrawablePenWidth(penWidth) || !IsVisibleOn(graphics, rect, penWidth) ||
        (ellipse && !IsOutlinableEllipse(rect)))
        return;
    const GraphicsState state = graphics->Save();
    Pen pen(color, penWidth);
    if (ellipse)
        graphics->DrawEllipse(&pen, rect);
    else
        DrawBoundedRectangle(graphics, &pen, rect, penWidth);
    graphics->Restore(state);
}

void DrawBoundedRectangle(Graphics* graphics, const Pen* pen, const RectF& rect, float penWidth)
{
    RectF bounds;
    if (graphics == nullptr || pen == nullptr || !IsFiniteRect(rect) ||
        !DrawingBounds(graphics, HiddenMargin(penWidth), &bounds))
        return;
    if (IsWithin(rect, bounds)) {
        graphics->DrawRectangle(pen, rect);
        return;
    }
    const RectF clamped = ClampRect(rect, bounds);
    if (clamped.Width > 0.0f || clamped.Height > 0.0f)
        graphics->DrawRectangle(pen, clamped);
}

void FillShape(Graphics* graphics, const CUICoordinate& coordinate, const RectF& rect, bool ellipse, bool skipSolid)
{
    const CUIShapeFormatFill& fill = coordinate.m_fill;
    if (graphics == nullptr || !fill.m_bEnabled || !IsFiniteRect(rect))
        return;
    // Mode 5 fills at the picture's own place, which may be visible when the
    // object is not.
    if (fill.m_nShapeMode != 5 && !IsVisibleOn(graphics, rect, 0.0f))
        return;
    const GraphicsState state = graphics->Save();
    switch (fill.m_nShapeMode) {
    case 1:
    case 2: {
        if (fill.m_nShapeMode == 1 && skipSolid)
            break;
        const Color base(fill.m_crColor);
        SolidBrush brush(Color(AlphaOf(fill.m_fAlpha), base.GetR(), base.GetG(), base.GetB()));
        FillWith(graphics, &brush, rect, ellipse);
        break;
    }
    case 3: {
        const REAL x = rect.X + rect.Width / 2.0f;
        LinearGradientBrush brush(PointF(x, rect.Y - 100.0f), PointF(x, rect.Y + rect.Height + 2.0f),
                                  Color(fill.m_crColor), Color(fill.m_crGradientColor));
        brush.SetGammaCorrection(TRUE);
        FillWith(graphics, &brush, rect, ellipse);
        break;
    }
    case 4: {
        std::unique_ptr<Image> image = LoadImageFile(fill.m_strImageFile);
        if (!image)
            break;
        TextureBrush brush(image.get(), WrapModeTile);
        FillWith(graphics, &brush, rect, ellipse);
        break;
    }
    case 5: {
        std::unique_ptr<Image> image = LoadImageFile(fill.m_strImageFile);
        if (!image)
            break;
        TextureBrush brush(image.get());
        RectF bounds;
        Unit unit = UnitPixel;
        if (image->GetBounds(&bounds, &unit) == Ok)
            FillWith(graphics, &brush, bounds, ellipse);
        break;
    }
    case 6: {
        std::unique_ptr<Image> image = LoadImageFile(fill.m_strImageFile);
        if (!image)
            break;
        // Colours unchanged, alpha at 0.8; the whole rectangle for both shapes.
        ColorMatrix matrix = {{{1, 0, 0, 0, 0},
                               {0, 1, 0, 0, 0},
                               {0, 0, 1, 0, 0},
                               {0, 0, 0, 0.8f, 0},
                               {0, 0, 0, 0, 1}}};
        ImageAttributes attributes;
        attributes.SetColorMatrix(&matrix);
        DrawImageInto(graphics, image.get(), rect, &attributes);
        break;
    }
    default:
        break;
    }
    graphics->Restore(state);
}

} // namespace UXK
