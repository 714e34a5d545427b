#include "UIObjectChartMeter.h"
#include "GlyphText.h"

#include <afxwin.h>

#include <climits>
#include <cmath>

#include "AppServices.h"
#include "TextTraceGdiplus.h"
#include "UiFont.h"

using namespace Gdiplus;

namespace UXK {

namespace {
// More lines than any canvas could show: a broken layout must not loop long.
const int kMaxLines = 4096;
} // namespace

CUIObjectChartMeter::CUIObjectChartMeter(RectF& rect, DrawShape shape, int index, float value, float minimum,
                                         float maximum, int format, CWnd* owner)
    : CUIObjectChartBase(rect, shape),
      m_owner(owner),
      m_index(index),
      m_value(Sanitise(value, minimum, minimum)),
      m_minimum(minimum),
      m_maximum(maximum),
      m_format(format),
      m_frame(0, 0, 0, 0),
      m_scale(0, 0, 0, 0),
      m_labelOffset(0, 0),
      m_labelSize(0, 0),
      m_steps(0),
      m_subdivisions(0),
      m_textColor(0xFFEFEFEF),
      m_lineColor(0xDE7F7F7F),
      m_fontSize(16.0f)
{
}

CUIObjectChartMeter::~CUIObjectChartMeter()
{
}

void CUIObjectChartMeter::Draw(Graphics* graphics)
{
    DrawScale(graphics);
    DrawParts(graphics);
}

int CUIObjectChartMeter::GetHandleCount()
{
    return static_cast<int>(m_children.size());
}

PointF CUIObjectChartMeter::GetHandlePoint(int handle)
{
    if (NormalizeHandle(handle) < 0)
        return PointF(0, 0);
    const RectF r = m_children[static_cast<size_t>(handle)]->GetPosition();
    return PointF(r.X + r.Width / 2, r.Y + r.Height / 2);
}

RectF CUIObjectChartMeter::GetHandleRect(int handle)
{
    if (NormalizeHandle(handle) < 0)
        return RectF(0, 0, 0, 0);
    const RectF r = m_children[static_cast<size_t>(handle)]->GetPosition();
    return RectF(r.X + 1, r.Y + 1, r.Width - 2, r.Height - 2);
}

HCURSOR CUIObjectChartMeter::GetHandleCursor(int handle)
{
    return NormalizeHandle(handle) < 0 ? NULL : ::LoadCursorW(NULL, IDC_ARROW);
}

int CUIObjectChartMeter::NormalizeHandle(const int& handle)
{
    return (handle >= 0 && handle < GetHandleCount()) ? handle : -1;
}

void CUIObjectChartMeter::MoveTo(const int& handle, const PointF&)
{
    NormalizeHandle(handle);
}

void CUIObjectChartMeter::FocusMoveTo(const int&, const PointF&)
{
}

void CUIObjectChartMeter::MoveHandleTo(const int& handle, const PointF& delta)
{
    const int h = NormalizeHandle(handle);
    if (h < 0 || (delta.X == 0 && delta.Y == 0))
        return;
    m_children[static_cast<size_t>(h)]->OffsetPosition(delta.X, delta.Y);
}

void CUIObjectChartMeter::Release()
{
    ReleaseParts();
    CUIObjectList::Release();
    delete this;
}

void CUIObjectChartMeter::DrawDragImage(Graphics* graphics, POINT)
{
    Pen pen(Color(0xFF000000), 2.0f);
    const RectF r = GetPosition();
    graphics->DrawRectangle(&pen, r);
}

void CUIObjectChartMeter::SetLayout(DrawShape shape, RectF& rect, PointF& labelOffset, SizeF& labelSize,
                                    float steps, float subdivisions)
{
    CUIObjectSymbol::Init(shape, rect);
    m_frame = RectF(rect.X + labelOffset.X, rect.Y + labelOffset.Y, rect.Width, rect.Height);
    m_scale = ScaleFor(rect, labelOffset, labelSize);
    m_labelOffset = labelOffset;
    m_labelSize = labelSize;
    m_steps = steps;
    m_subdivisions = subdivisions;
    m_textColor = 0xFFEFEFEF;
    m_lineColor = 0xDE7F7F7F;
    m_fontSize = 16.0f;
    BuildGrid();
    ReleaseParts();
    CreateParts();
}

RectF CUIObjectChartMeter::ScaleFor(const RectF& rect, const PointF& labelOffset, const SizeF& labelSize) const
{
    return RectF(rect.X + labelOffset.X + labelSize.Width, rect.Y + labelOffset.Y + labelSize.Height, 32.0f,
                 rect.Height - labelOffset.Y - labelSize.Height);
}

void CUIObjectChartMeter::BuildGrid()
{
    BuildLadder(false, 0);
}

void CUIObjectChartMeter::BuildLadder(bool horizontal, int labelStep)
{
    m_tickPath.Reset();
    m_scaleLines.clear();
    const float length = horizontal ? m_scale.Width : m_scale.Height;
    const float interval = length / (m_steps * m_subdivisions);
    if (!std::isfinite(interval) || !(interval > 0))
        return;
    const float counted = RoundTo(length / interval, 0);
    if (!std::isfinite(counted) || counted < 0 || counted > kMaxLines)
        return;
    const int count = static_cast<int>(counted);
    const int firstLabel = static_cast<int>(m_minimum);
    for (int n = 0; n <= count; ++n) {
        // The vertical ladder is stored from the bottom, the horizontal from the left.
        const int i = horizontal ? n : count - n;
        ScaleLine line;
        line.m_label = firstLabel + labelStep * n;
        if (horizontal) {
            const float x = m_scale.X + i * interval;
            line.m_from = PointF(x, m_scale.Y);
            line.m_to = PointF(x, m_scale.Y + m_scale.Height);
        } else {
            const float y = m_scale.Y + i * interval;
            line.m_from = PointF(m_scale.X, y);
            line.m_to = PointF(m_scale.X + m_scale.Width, y);
        }
        m_tickPath.StartFigure();
        m_tickPath.AddLine(line.m_from, line.m_to);
        m_tickPath.CloseFigure();
        m_scaleLines.push_back(line);
    }
}

PointF CUIObjectChartMeter::ValueToPoint(float value)
{
    const float bottom = m_scaleLines.empty() ? 0.0f : m_scaleLines.front().m_from.Y;
    const float top = m_scaleLines.empty() ? 0.0f : m_scaleLines.back().m_from.Y;
    const float x = m_scale.X + m_scale.Width / 2;
    if (m_maximum == m_minimum)
        return PointF(x, bottom);
    return PointF(x, (value - m_minimum) * (top - bottom) / (m_maximum - m_minimum) + bottom);
}

float CUIObjectChartMeter::PointToValue(float, float y)
{
    if (!HasLadder())
        return m_minimum;
    const float bottom = m_scaleLines.front().m_from.Y;
    const float top = m_scaleLines.back().m_from.Y;
    if (top == bottom)
        return m_minimum;
    return (m_maximum - m_minimum) * (y - bottom) / (top - bottom) + m_minimum;
}

void CUIObjectChartMeter::SetRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    BuildGrid();
    m_value = Clamp(m_value);
}

float CUIObjectChartMeter::Sanitise(float value, float previous, float minimum)
{
    if (std::isfinite(value))
        return value;
    return std::isfinite(previous) ? previous : minimum;
}

float CUIObjectChartMeter::Clamp(float value) const
{
    float v = Sanitise(value, m_value, m_minimum);
    if (v > m_maximum)
        v = m_maximum;
    if (v < m_minimum)
        v = m_minimum;
    return v;
}

LPARAM CUIObjectChartMeter::ValueParam(float value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<LPARAM>(static_cast<int>(value));
}

CString CUIObjectChartMeter::WholeOrDecimal(float value, int format, const wchar_t* decimalForm)
{
    CString text;
    if (format == 4)
        text.Format(decimalForm, static_cast<double>(RoundTo(value, 2)));
    else
        text.Format(L"%d", static_cast<int>(std::floor(value + 0.5f)));
    return text;
}

void CUIObjectChartMeter::Post(UINT message, LPARAM lParam)
{
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
        ::PostMessageW(m_owner->GetSafeHwnd(), message, static_cast<WPARAM>(m_index), lParam);
}

void CUIObjectChartMeter::Invalidate()
{
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL)
        m_owner->Invalidate(TRUE);
}

void CUIObjectChartMeter::StrokeTicks(Graphics* graphics)
{
    Pen pen(Color(m_lineColor), 1.2f);
    graphics->DrawPath(&pen, &m_tickPath);
}

RectF CUIObjectChartMeter::Measure(Graphics* graphics, const CString& text)
{
    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, m_fontSize, FontStyleRegular, UnitPixel);
    RectF box(0, 0, 0, 0);
    graphics->MeasureString(text, text.GetLength(), &font, PointF(0, 0), &box);
    return box;
}

void CUIObjectChartMeter::DrawText(Graphics* graphics, const CString& text, float x, float y, ARGB color,
                                   const RectF* owner)
{
    const FontFamily& family = FontFamilyNamed(L"Arial");
    Font font(&family, m_fontSize, FontStyleRegular, UnitPixel);
    SolidBrush brush{Color(color)};
    graphics->SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);
    DrawViewString(*graphics, text, text.GetLength(), &font, PointF(x, y), &brush, owner);
}

void CUIObjectChartMeter::DrawValueBox(Graphics* graphics, const RectF& box)
{
    SolidBrush fill{Color(0xFF3737FF)};
    Pen outline(Color(0xFFFFFFFF), 1.5f);
    graphics->FillRectangle(&fill, box);
    graphics->DrawRectangle(&outline, box);
}

} // namespace UXK
