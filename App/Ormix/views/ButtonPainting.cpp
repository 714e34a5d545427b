#include "ButtonPainting.h"
#include "GlyphText.h"

#include "TextTraceGdiplus.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

void FillGradientEllipse(Graphics* graphics, const RectF& rect, ARGB centre, ARGB surround)
{
    GraphicsPath path;
    path.AddEllipse(rect);
    FillGradientPath(graphics, path, centre, surround);
}

void FillGradientPath(Graphics* graphics, GraphicsPath& path, ARGB centre, ARGB surround)
{
    PathGradientBrush brush(&path);
    brush.SetCenterColor(Color(centre));
    Color edge(surround);
    INT count = 1;
    brush.SetSurroundColors(&edge, &count);
    brush.SetGammaCorrection(FALSE);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetSmoothingMode(SmoothingModeHighQuality);
    graphics->FillPath(&brush, &path);
}

void DrawCentredText(Graphics* graphics, CUIObject& object, const RectF& rect)
{
    const CString text = object.GetText();
    if (text.IsEmpty())
        return;
    const FontFamily& family = FontFamilyNamed(object.GetTextFontName());
    Font font(&family, object.GetTextFontSize(), object.GetTextFontStyle(), static_cast<Unit>(object.GetTextUnit()));
    SolidBrush brush{Color(object.GetTextColor())};
    graphics->SetTextRenderingHint(static_cast<TextRenderingHint>(object.GetTextRenderHint()));
    RectF box;
    graphics->MeasureString(text, text.GetLength(), &font, PointF(0, 0), &box);
    if (box.Width > rect.Width)
        return;
    graphics->SetSmoothingMode(SmoothingModeAntiAlias);
    graphics->SetCompositingQuality(CompositingQualityDefault);
    graphics->SetInterpolationMode(InterpolationModeDefault);
    DrawViewString(*graphics, text, text.GetLength(), &font,
                          PointF(rect.X + rect.Width / 2 - box.Width / 2, rect.Y + rect.Height / 2 - box.Height / 2),
                          &brush, &rect);
}

void DrawFlaggedPainter(Gdiplus::Graphics* graphics, CUIObjectButton& button, bool over)
{
    if (button.m_bDrawNormal)
        button.DrawNormal(graphics);
    else if (button.m_bDrawDown)
        button.DrawDown(graphics);
    else if (button.m_bDrawDisabled)
        button.DrawDisabled(graphics);
    else if (button.m_bDrawFocus)
        button.DrawFocus(graphics);
    else if (button.m_bChecked)
        button.DrawChecked(graphics, 0);
    else if (over && button.m_bOver)
        button.DrawOver(graphics);
}

} // namespace UXK
