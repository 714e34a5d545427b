#include "BandObjectPainting.h"
#include "GlyphText.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "TextTraceGdiplus.h"
#include "UIGeometry.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

void NameBandObject(CUIObject& object, int index)
{
    CString text;
    text.Format(L"ButtonBand%d", index + 1);
    object.SetShapeName(text);
    text.Format(L"%d", index + 1);
    object.SetText(text);
}

void InitBandPanel(CUIObjectButton& panel, DrawShape kind, RectF& rect)
{
    panel.CUIObjectButton::Init(kind, rect);
    panel.SetPosition(rect);
    panel.SetTextFontSize(16.0f);
}

void AddPainterFlags(DrawKey& key, const CUIObjectButton& button)
{
    key.Add(button.GetButtonState()).Add(button.m_bDrawNormal != FALSE).Add(button.m_bDrawDown != FALSE);
    key.Add(button.m_bDrawDisabled != FALSE).Add(button.m_bOver != FALSE).Add(button.m_bDrawFocus != FALSE);
    key.Add(button.m_bChecked != FALSE);
}

BOOL RoundRectHitTest(RectF& probe, const RectF& shape, float lineWidth)
{
    const float d = lineWidth * 0.5f + 1.0f;
    probe = RectF(probe.X - d, probe.Y - d, probe.Width + 2.0f * d, probe.Height + 2.0f * d);
    HRGN region = ::CreateRoundRectRgn(TruncToInt(shape.X), TruncToInt(shape.Y),
                                       TruncToInt(static_cast<double>(shape.X) + shape.Width),
                                       TruncToInt(static_cast<double>(shape.Y) + shape.Height), 3, 3);
    if (region == nullptr)
        return FALSE;
    const CRect r = RectAtlFromGdi(probe);
    const RECT plain = {r.left, r.top, r.right, r.bottom};
    const BOOL hit = ::RectInRegion(region, &plain);
    ::DeleteObject(region);
    return hit;
}

BOOL DrawTextCentred(Graphics* graphics, const CString& text, CUIObject& object, float size, ARGB color,
                     const RectF& box, TextFit fit)
{
    if (graphics == nullptr || text.IsEmpty())
        return FALSE;
    const CString name = object.GetTextFontName();
    const FontFamily& family = FontFamilyNamed(name.GetString());
    const Unit unit = static_cast<Unit>(object.GetTextUnit());
    std::unique_ptr<Font> font(new Font(&family, size, object.GetTextFontStyle(), unit));
    if (font->GetLastStatus() != Ok)
        return FALSE;
    SolidBrush brush((Color(color)));
    graphics->SetTextRenderingHint(static_cast<TextRenderingHint>(object.GetTextRenderHint()));
    RectF bounds;
    const int length = text.GetLength();
    if (graphics->MeasureString(text.GetString(), length, font.get(), PointF(0.0f, 0.0f), &bounds) != Ok)
        return FALSE;
    if (fit == TextFit::Shrink && (bounds.Width > box.Width || bounds.Height > box.Height) && bounds.Width > 0 &&
        bounds.Height > 0) {
        // From the size the box's share gives, down by half pixels until it fits.
        const float share = std::min(box.Width / bounds.Width, box.Height / bounds.Height);
        for (float smaller = std::floor(size * share * 2.0f) / 2.0f; smaller >= 6.0f; smaller -= 0.5f) {
            font.reset(new Font(&family, smaller, object.GetTextFontStyle(), unit));
            if (font->GetLastStatus() != Ok ||
                graphics->MeasureString(text.GetString(), length, font.get(), PointF(0.0f, 0.0f), &bounds) != Ok)
                return FALSE;
            if (bounds.Width <= box.Width && bounds.Height <= box.Height)
                break;
        }
    }
    const PointF origin(box.X + box.Width / 2.0f - bounds.Width / 2.0f,
                        box.Y + box.Height / 2.0f - bounds.Height / 2.0f);
    if (fit == TextFit::WithinWidth) {
        if (bounds.Width > box.Width)
            return FALSE;
        graphics->SetSmoothingMode(SmoothingModeAntiAlias);
        graphics->SetCompositingQuality(CompositingQualityDefault);
        graphics->SetInterpolationMode(InterpolationModeDefault);
    }
    return DrawViewString(*graphics, text.GetString(), length, font.get(), origin, &brush, &box) == Ok;
}

} // namespace UXK
