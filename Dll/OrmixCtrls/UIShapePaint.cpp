#include "UIShapePaint.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Gdiplus;

namespace UXK {

namespace {
BYTE AlphaOf(float alpha)
{
    return static_cast<BYTE>(std::max(0, std::min(255, TruncToInt(alpha))));
}

void FillWith(Graphics* graphics, const Brush* brush, const RectF& rect, bool ellipse)
{
    if (ellipse)
        graphics->FillEllipse(brush, rect);
    else
        graphics->FillRectangle(brush, rect);
}

// Outlining an ellipse makes the platform's GDI+ flatten its curves
// recursively, to a depth that grows with the ellipse's size: one of some
// 25000 pixels or more (a size read from a damaged record) overflows the
// stack. No canvas is anywhere near the limit below.
const float kMaxEllipseOutline = 16384.0f;

bool IsOutlinableEllipse(const RectF& rect)
{
    return std::fabs(rect.Width) <= kMaxEllipseOutline && std::fabs(rect.Height) <= kMaxEllipseOutline;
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
    if (!IsVisibleOn(graphics, rect, penWidth) || (ellipse && !IsOutlinableEllipse(rect)))
        return;
    const GraphicsState state = graphics->Save();
    Pen pen(color, penWidth);
    if (ellipse)
        graphics->DrawEllipse(&pen, rect);
    else
        graphics->DrawRectangle(&pen, rect);
    graphics->Restore(state);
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
        graphics->DrawImage(image.get(), rect, 0.0f, 0.0f, static_cast<REAL>(image->GetWidth()),
                            static_cast<REAL>(image->GetHeight()), UnitPixel, &attributes);
        break;
    }
    default:
        break;
    }
    graphics->Restore(state);
}

} // namespace UXK
