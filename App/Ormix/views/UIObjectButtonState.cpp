#include "UIObjectButtonState.h"

#include <cmath>

#include "AppServices.h"
#include "BandObjectPainting.h"
#include "ReadableColour.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectButtonState::CUIObjectButtonState(int index, PointF& pos, SizeF& size, DrawShape shape)
    : CUIObjectButtonRect(RectF(pos, size), shape), m_nIndex(index), m_ptPosition(pos), m_szSize(size),
      m_values{100.0f, 6.0f, 1.4f}, m_nBypass(-1)
{
    NameBandObject(*this, index);
}

CUIObjectButtonState::~CUIObjectButtonState()
{
}

void CUIObjectButtonState::Init(DrawShape kind, RectF& rect)
{
    InitBandPanel(*this, kind, rect);
}

BOOL CUIObjectButtonState::HitTest(RectF& rect)
{
    return RoundRectHitTest(rect, GetPosition(), GetLineWidth());
}

int CUIObjectButtonState::HitTest(PointF& point, int mode)
{
    return CUIObjectButton::HitTest(point, mode);
}

void CUIObjectButtonState::RelayEvent(CUICanvas*, UINT, WPARAM, LPARAM)
{
}

void CUIObjectButtonState::MoveTo(const int& handle, const PointF& delta)
{
    if (NormalizeHandle(handle) != m_nIndex)
        return;
    RectF r = GetPosition();
    r.X += delta.X;
    SetPosition(r);
}

void CUIObjectButtonState::Release()
{
    delete this;
}

CString CUIObjectButtonState::FormatValueText(BOOL down) const
{
    const double f = std::floor(static_cast<double>(m_values.frequency) + 0.5);
    CString text;
    if (m_values.q > 0.0f) {
        text.Format(down ? L"% 5.0f\n% 3.1f\n% 3.1f" : L"%5.0f\n%3.1f\n%3.1f", f,
                    static_cast<double>(RoundTo(m_values.gain, 1)), static_cast<double>(RoundTo(m_values.q, 1)));
    } else if (m_values.gain > 0.0f) {
        text.Format(L"%5.0f\n\n%3.1f\n", f, static_cast<double>(m_values.gain));
    } else {
        text.Format(L"%5.0f\n\n", f);
    }
    return text;
}

CString CUIObjectButtonState::FormatStateText() const
{
    return m_values.q > 0.0f && m_nBypass == 1 ? CString(L"Bypass") : CString();
}

void CUIObjectButtonState::AddLook(DrawKey& key)
{
    key.Add(GetPosition()).Add(GetButtonState()).Add(GetFillColor()).Add(m_values.frequency).Add(m_values.gain);
    key.Add(m_values.q).Add(m_nBypass).Add(GetTextFontName()).Add(GetTextFontStyle()).Add(GetTextUnit());
    key.Add(GetTextRenderHint());
}

void CUIObjectButtonState::Draw(Graphics* graphics)
{
    TakePainterFlags();
    DrawKey key;
    AddLook(key);
    AddPainterFlags(key, *this);
    // The pressed box's 2 px pen reaches a pixel out, anti-aliasing another.
    RectF area = GetPosition();
    area.Inflate(3.0f, 3.0f);
    m_picture.Draw(graphics, area, key.Value(), [this](Graphics* g) { CUIObjectButtonRect::Draw(g); });
}

void CUIObjectButtonState::DrawPanel(Graphics* graphics, BOOL down)
{
    const RectF r = GetPosition();
    const RectF upper(r.X, r.Y, r.Width, 0.75f * r.Height - 4.0f);
    const RectF lower(r.X, r.Y + 0.75f * r.Height, r.Width, 0.25f * r.Height - 2.0f);
    GraphicsPath path;
    path.AddRectangle(upper);
    path.AddRectangle(lower);
    Pen pen(Color(down ? 0xFFFFFFFF : 0xD04876FF), down ? 2.0f : 1.0f);
    graphics->DrawPath(&pen, &path);
    SolidBrush fill(Color(down ? (GetFillColor() | 0xFF000000) : GetFillColor()));
    graphics->FillPath(&fill, &path);

    const float size = down ? 14.0f : 12.0f;
    SetTextColor(0xFFFFFFFF);
    SetTextFontSize(size);
    // White, or as light as reads on the box's colour over the chart's black;
    // a value too wide for the box ("20000") in a smaller font.
    const ARGB behind = SeenOver(down ? (GetFillColor() | 0xFF000000) : GetFillColor(), 0xFF000000);
    const ARGB text = ReadableColour(0xFFFFFFFF, behind);
    DrawTextCentred(graphics, FormatValueText(down), *this, size, text, upper, TextFit::Shrink);
    DrawTextCentred(graphics, FormatStateText(), *this, size, text, lower, TextFit::Shrink);
}

void CUIObjectButtonState::DrawNormal(Graphics* graphics)
{
    if (graphics != nullptr)
        DrawPanel(graphics, FALSE);
}

void CUIObjectButtonState::DrawDown(Graphics* graphics)
{
    if (graphics == nullptr)
        return;
    const GraphicsContainer container = graphics->BeginContainer();
    DrawPanel(graphics, TRUE);
    graphics->EndContainer(container);
}

void CUIObjectButtonState::DrawDisabled(Graphics*) {}
void CUIObjectButtonState::DrawOver(Graphics*) {}
void CUIObjectButtonState::DrawFocus(Graphics*) {}

} // namespace UXK
