#include "UIObjectButtonPreset.h"

#include "ButtonPainting.h"
#include "UIGeometry.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const int kCornerRadius = 24;
}

CUIObjectButtonPreset::CUIObjectButtonPreset(const CDeviceInstanceEx& device, int channel, int number, PointF& pos,
                                             SizeF& size, DrawShape shape)
    : CUIObjectButtonDevice(device, channel, number, pos, size, shape)
{
    CString text;
    text.Format(L"ButtonPreset%d", number + 1);
    SetShapeName(text);
    text.Format(L"%d", number + 1);
    SetText(text);
}

CUIObjectButtonPreset::~CUIObjectButtonPreset()
{
}

void CUIObjectButtonPreset::Draw(Graphics* graphics)
{
    TakePainterFlags();
    DrawBorder(graphics);
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    DrawFlaggedPainter(graphics, *this, true);
}

void CUIObjectButtonPreset::DrawBorder(Graphics* graphics)
{
    SetFillColor(0xFFCD059B);
    const RectF p = GetPosition();
    const bool selected = GetBorder() == 1;
    const RectF r = selected ? RectF(p.X + 4, p.Y + 4, p.Width - 4, p.Height - 4)
                             : RectF(p.X + 4, p.Y + 4, p.Width - 8, p.Height - 8);
    Pen pen(Color(selected ? 0xFF0000FF : 0xFFF5F5F5), selected ? 2.4f : 1.6f);
    GraphicsPath path;
    ::GetRoundRectPath(&path, r.X, r.Y, r.Width, r.Height, kCornerRadius);
    graphics->DrawPath(&pen, &path);
}

void CUIObjectButtonPreset::DrawBox(Graphics* graphics, ARGB fill)
{
    SetFillColor(fill);
    const RectF p = GetPosition();
    RectF box(p.X + 5, p.Y + 5, p.Width - 10, p.Height - 10);
    if (GetBorder() == 1) {
        box.X += 2;
        box.Y += 2;
    }
    GraphicsPath path;
    ::GetRoundRectPath(&path, box.X, box.Y, box.Width, box.Height, kCornerRadius);
    Pen pen(Color(GetLineColor()), 1.0f);
    SolidBrush brush{Color(fill)};
    graphics->DrawPath(&pen, &path);
    graphics->FillPath(&brush, &path);
    DrawText(graphics);
}

void CUIObjectButtonPreset::DrawText(Graphics* graphics)
{
    DrawCentredText(graphics, *this, GetPosition());
}

void CUIObjectButtonPreset::DrawNormal(Graphics* graphics)
{
    DrawBox(graphics, GetBorder() == 1 ? 0xFFED6C09 : 0x7DED0000);
}

void CUIObjectButtonPreset::DrawDown(Graphics* graphics)
{
    DrawBox(graphics, 0xFFCD5A00);
}

void CUIObjectButtonPreset::DrawOver(Graphics* graphics)
{
    DrawBox(graphics, 0xFFDE0000);
}

void CUIObjectButtonPreset::DrawFocus(Graphics* graphics)
{
    DrawBox(graphics, 0xFFCD059B);
}

void CUIObjectButtonPreset::DrawDisabled(Graphics* graphics)
{
    const RectF p = GetPosition();
    GraphicsPath path;
    ::GetRoundRectPath(&path, p.X + 12, p.Y + 12, p.Width - 24, p.Height - 24, kCornerRadius);
    graphics->SetSmoothingMode(SmoothingModeHighQuality);
    PathGradientBrush brush(&path);
    brush.SetCenterColor(Color(0xFFF5F5F5));
    Color surround(0xFFA9A9A9);
    INT count = 1;
    brush.SetSurroundColors(&surround, &count);
    graphics->FillPath(&brush, &path);
    DrawText(graphics);
}

} // namespace UXK
