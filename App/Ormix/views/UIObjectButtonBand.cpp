#include "UIObjectButtonBand.h"

#include "BandObjectPainting.h"
#include "ReadableColour.h"
#include "UIGeometry.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonBand::CUIObjectButtonBand(int index, PointF& pos, SizeF& size, DrawShape shape)
    : CUIObjectButtonEllipse(RectF(pos, size), shape), m_nIndex(index), m_ptPosition(pos), m_szSize(size)
{
    NameBandObject(*this, index);
}

CUIObjectButtonBand::~CUIObjectButtonBand()
{
}

void CUIObjectButtonBand::Init(DrawShape kind, RectF& rect)
{
    CUIObjectButtonEllipse::Init(kind, rect);
    SetPosition(rect);
    SetTextFontSize(16.0f);
}

BOOL CUIObjectButtonBand::HitTest(RectF& rect)
{
    return EllipseHitTest(rect, GetPosition(), GetLineWidth());
}

int CUIObjectButtonBand::HitTest(PointF& point, int mode)
{
    return CUIObjectButton::HitTest(point, mode);
}

void CUIObjectButtonBand::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObjectButtonBand::MoveTo(const int& handle, const PointF& delta)
{
    if (NormalizeHandle(handle) != m_nIndex)
        return;
    RectF r = GetPosition();
    r.X += delta.X;
    r.Y += delta.Y;
    SetPosition(r);
}

void CUIObjectButtonBand::Release()
{
    delete this;
}

void CUIObjectButtonBand::Draw(Graphics* graphics)
{
    TakePainterFlags();
    // The place is the area's: the picture keeps its fraction of a pixel and
    // size, and a knob moved by whole pixels is the same picture elsewhere.
    DrawKey key;
    AddPainterFlags(key, *this);
    key.Add(GetFillColor()).Add(GetLineColor()).Add(GetLineWidth()).Add(m_coordinate.m_fill.m_crGradientColor);
    key.Add(m_bNumberShown).Add(GetText()).Add(GetTextColor()).Add(GetTextFontName()).Add(GetTextFontStyle());
    key.Add(GetTextUnit()).Add(GetTextRenderHint()).Add(GetTextFontSize());
    // The pressed disc reaches 2 px beyond the knob and its pen another; the
    // others' pens half a pixel; anti-aliasing a pixel more.
    RectF area = GetPosition();
    const float reach = m_bDrawDown ? 4.0f : 2.0f;
    area.Inflate(reach, reach);
    m_picture.Draw(graphics, area, key.Value(), [this](Graphics* g) { CUIObjectButtonEllipse::Draw(g); });
}

void CUIObjectButtonBand::DrawDisc(Graphics* graphics, const RectF& disc, ARGB outline, float width)
{
    SetFillAlpha(255.0f);
    Pen pen(Color(outline), width);
    graphics->DrawEllipse(&pen, disc);
    SolidBrush brush(Color(GetFillColor() | 0xFF000000));
    graphics->FillEllipse(&brush, disc);
}

void CUIObjectButtonBand::DrawNormal(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    DrawDisc(graphics, GetPosition(), GetLineColor(), 1.0f);
    DrawNumber(graphics);
}

void CUIObjectButtonBand::DrawDown(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const RectF r = GetPosition();
    DrawDisc(graphics, RectF(r.X - 2.0f, r.Y - 2.0f, r.Width + 4.0f, r.Height + 4.0f), 0xFFFFFFFF, 2.0f);
    DrawNumber(graphics);
}

void CUIObjectButtonBand::DrawGradient(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetSmoothingMode(SmoothingModeHighQuality);
    const RectF r = GetPosition();
    GraphicsPath path;
    path.AddEllipse(r);
    PathGradientBrush brush(&path);
    if (brush.GetLastStatus() == Ok) {
        brush.SetCenterColor(Color(GetFillColor()));
        Color surround(m_coordinate.m_fill.m_crGradientColor);
        INT count = 1;
        brush.SetSurroundColors(&surround, &count);
        brush.SetGammaCorrection(FALSE);
        graphics->FillEllipse(&brush, r);
    }
    DrawNumber(graphics);
}

void CUIObjectButtonBand::DrawDisabled(Graphics* graphics)
{
    DrawGradient(graphics);
}

void CUIObjectButtonBand::DrawOver(Graphics* graphics)
{
    DrawGradient(graphics);
}

void CUIObjectButtonBand::DrawFocus(Graphics* graphics)
{
    DrawGradient(graphics);
}

bool CUIObjectButtonBand::IsNumberCoveredBy(CUIObjectButtonBand& later)
{
    // The number's box around the centre (two digits of the 16 px font), and
    // the other knob's disc as its pressed state draws it.
    const RectF r = GetPosition();
    const RectF number(r.X + r.Width / 2 - 9, r.Y + r.Height / 2 - 9, 18, 18);
    RectF disc = later.GetPosition();
    disc.Inflate(3, 3);
    return number.IntersectsWith(disc) != FALSE;
}

void CUIObjectButtonBand::DrawNumber(Graphics* graphics)
{
    if (!m_bNumberShown)
        return;
    // The text record's colour (half-transparent white unless a chart sets
    // one) is made readable on the disc's opaque colour.
    const ARGB colour = ReadableColour(GetTextColor(), GetFillColor() | 0xFF000000);
    DrawTextCentred(graphics, GetText(), *this, GetTextFontSize(), colour, GetPosition(), TextFit::WithinWidth);
}

} // namespace UXK
