#include "UIObjectChartGaroMeter.h"

#include <cmath>

#include "AppServices.h"
#include "UIObjectButtonMeterGaro.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectChartGaroMeter::CUIObjectChartGaroMeter(RectF& rect, DrawShape shape, int id, float value,
                                                 float minimum, float maximum, int format, CWnd* owner)
    : CUIObjectChartSeroMeter(rect, shape, id, value, minimum, maximum, format, owner)
{
}

RectF CUIObjectChartGaroMeter::ScaleFor(const RectF& rect, const PointF& labelOffset, const SizeF& labelSize) const
{
    // The strip starts at the middle of the chart and ends 15 px (plus the
    // label width) before its right edge.
    return RectF(rect.X + rect.Width / 2 + labelOffset.X + labelSize.Width,
                 rect.Y + labelOffset.Y + labelSize.Height, rect.Width / 2 - (labelSize.Width + 15), rect.Height);
}

void CUIObjectChartGaroMeter::BuildGrid()
{
    BuildLadder(true, 10);
}

PointF CUIObjectChartGaroMeter::ValueToPoint(float value)
{
    const float x0 = m_scaleLines.empty() ? 0.0f : m_scaleLines.front().m_from.X;
    const float x1 = m_scaleLines.empty() ? 0.0f : m_scaleLines.back().m_from.X;
    const float y = m_scale.Y + m_scale.Height / 2;
    if (m_maximum == m_minimum)
        return PointF(x0, y);
    return PointF((value - m_minimum) * (x1 - x0) / (m_maximum - m_minimum) + x0, y);
}

float CUIObjectChartGaroMeter::PointToValue(float x, float)
{
    if (!HasLadder())
        return m_minimum;
    const float x0 = m_scaleLines.front().m_from.X;
    const float x1 = m_scaleLines.back().m_from.X;
    if (x1 == x0)
        return m_minimum;
    return (m_maximum - m_minimum) * (x - x0) / (x1 - x0) + m_minimum;
}

RectF CUIObjectChartGaroMeter::KnobRect(const PointF& p) const
{
    const float h = m_scale.Height / 2.5f;
    return RectF(p.X - 24, p.Y - h, 48, 2 * h);
}

CUIObjectButtonMeterKnob* CUIObjectChartGaroMeter::MakeKnob(PointF& p)
{
    SizeF size(10, 10);
    return new CUIObjectButtonMeterGaro(0, p, size, DrawShape::ButtonBand);
}

const wchar_t* CUIObjectChartGaroMeter::KnobTextPattern() const
{
    return L"ButtonMeterGaro%d";
}

bool CUIObjectChartGaroMeter::SelectsOnPress(const CPoint& client) const
{
    const float x = static_cast<float>(client.x);
    const float y = static_cast<float>(client.y);
    return x >= m_scale.X && x < m_scale.X + m_scale.Width && y >= m_scale.Y && y < m_scale.Y + m_scale.Height;
}

CString CUIObjectChartGaroMeter::KnobText(float value) const
{
    CString text;
    if (m_format == 4)
        text.Format(L"%02.1f", static_cast<double>(value));
    else
        text.Format(L"%d", static_cast<int>(std::floor(value + 0.5f)));
    return text;
}

CString CUIObjectChartGaroMeter::BoxText(float value) const
{
    CString text;
    if (m_format == 4)
        text.Format(L"%2.1f", static_cast<double>(RoundTo(value, 1)));
    else
        text.Format(L"%d", static_cast<int>(std::floor(value + 0.5f)));
    return text;
}

RectF CUIObjectChartGaroMeter::EntryBox() const
{
    const float cy = CentreY();
    return RectF(m_scale.X - 74, cy - 15.5f, 58, 27);
}

float CUIObjectChartGaroMeter::WheelStep(bool shift, bool ctrl) const
{
    if (ctrl)
        return RoundTo((m_maximum - m_minimum) / 10, 0);
    if (shift)
        return m_format == 4 ? 0.1f : 1.0f;
    return 1.0f;
}

CString CUIObjectChartGaroMeter::EntryMask() const
{
    switch (m_index) {
    case 1: return L"&##";
    case 2: return L"#####";
    case 3: return L"##";
    default: return L"";
    }
}

const wchar_t* CUIObjectChartGaroMeter::EntryLogName() const
{
    return L"CUIObjectChartGaroMeter::OnLButtonDblClk %s(%f)";
}

CString CUIObjectChartGaroMeter::EntryCaption() const
{
    return L"Limiter";
}

void CUIObjectChartGaroMeter::DrawScale(Graphics* graphics)
{
    StrokeTicks(graphics);
    const float cy = CentreY();

    const CString name = GetShapeName();
    const RectF nameBox = Measure(graphics, name);
    DrawText(graphics, name, m_frame.X + 32, cy - nameBox.Height / 2, m_textColor);
    const bool selected = m_knob != NULL && m_knob->GetButtonState() == 1;
    Pen namePen(Color(selected ? 0xFF1919FF : 0xFFFFFFFF), 1.5f);
    graphics->DrawRectangle(&namePen, RectF(m_frame.X + 32 - 4 + nameBox.X, cy - nameBox.Height / 2 - 2 - 4 + nameBox.Y,
                                            148, nameBox.Height + 8));

    const CString text = BoxText(GetValue());
    const RectF measured = Measure(graphics, text);
    const RectF box(m_scale.X - 70 - 4 + measured.X, cy - measured.Height / 2 - 2 - 4 + measured.Y, 58,
                    measured.Height + 8);
    DrawValueBox(graphics, box);
    DrawText(graphics, text, box.X + 29 - measured.Width / 2 + 2, cy - measured.Height / 2 - 2, 0xFFFFFFFF, &box);
}

} // namespace UXK
