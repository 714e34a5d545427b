#include "UIObjectChartLimiter.h"

#include <afxwin.h>

#include <algorithm>
#include <cmath>

#include "AppServices.h"
#include "DrawKey.h"
#include "Loggable.h"
#include "UIObjectButtonBand.h"
#include "ViewMessages.h"
#include "PathFigures.h"

using namespace Gdiplus;

namespace UXK {

namespace {
// More lines than any canvas could show: a broken layout must not loop long.
const int kMaxLines = 4096;
const int kFirstLabel = -60;
const int kLabelStep = 20;
const float kKnobHalf = 28.0f;
// A threshold no limiter takes: the knob stands there until the canvas sets one.
const float kUnsetThreshold = 24.0f;

// The value at a position, interpolated between the first and the last line.
float Interpolate(float at, float from0, float from1, float to0, float to1)
{
    if (from1 == from0)
        return to0;
    return (at - from0) * (to1 - to0) / (from1 - from0) + to0;
}
} // namespace

CUIObjectChartLimiter::CUIObjectChartLimiter(RectF& rect, DrawShape shape, int id, CWnd* owner)
    : CUIObjectChartMeter(rect, shape, id, 0.0f, -20.0f, 20.0f, 22, owner), m_knob(NULL)
{
    m_lineColor = 0xDEEFEFEF;
}

CUIObjectChartLimiter::~CUIObjectChartLimiter()
{
}

void CUIObjectChartLimiter::SetLayout(DrawShape shape, RectF& rect, PointF& labelOffset, SizeF& labelSize,
                                      float steps, float subdivisions)
{
    CUIObjectChartMeter::SetLayout(shape, rect, labelOffset, labelSize, steps, subdivisions);
    m_lineColor = 0xDEEFEFEF;
}

RectF CUIObjectChartLimiter::ScaleFor(const RectF& rect, const PointF& labelOffset, const SizeF& labelSize) const
{
    // Measured from the canvas origin: the canvas puts the chart there.
    return RectF(labelOffset.X + labelSize.Width, labelOffset.Y + labelSize.Height,
                 rect.Width - (labelSize.Width + 15), rect.Height - (labelSize.Height + 30));
}

void CUIObjectChartLimiter::BuildGrid()
{
    ++m_gridGeneration;
    m_rowPath.Reset();
    m_columnPath.Reset();
    m_borderPath.Reset();
    m_rows.clear();
    m_columns.clear();
    const float l = m_scale.X, t = m_scale.Y, w = m_scale.Width, h = m_scale.Height;
    const PointF corners[4] = {PointF(l, t), PointF(l, t + h), PointF(l + w, t + h), PointF(l + w, t)};
    for (int i = 0; i < 4; ++i) {
        m_borderPath.StartFigure();
        m_borderPath.AddLine(corners[i], corners[(i + 1) % 4]);
        m_borderPath.CloseFigure();
    }
    const float intervals = m_steps * m_subdivisions;
    for (int axis = 0; axis < 2; ++axis) {
        const bool rows = axis == 0;
        const float length = rows ? h : w;
        const float step = length / intervals;
        if (!std::isfinite(step) || !(step > 0))
            continue;
        const float counted = RoundTo(length / step, 0);
        if (!std::isfinite(counted) || counted < 0 || counted > kMaxLines)
            continue;
        const int count = static_cast<int>(counted);
        for (int n = 0; n <= count; ++n) {
            ScaleLine line;
            line.m_label = kFirstLabel + kLabelStep * n;
            if (rows) {
                // Bottom line first.
                const float y = t + (count - n) * step;
                line.m_from = PointF(l, y);
                line.m_to = PointF(l + w, y);
            } else {
                const float x = l + n * step;
                line.m_from = PointF(x, t);
                line.m_to = PointF(x, t + h);
            }
            GraphicsPath& path = rows ? m_rowPath : m_columnPath;
            path.StartFigure();
            path.AddLine(line.m_from, line.m_to);
            path.CloseFigure();
            (rows ? m_rows : m_columns).push_back(line);
        }
    }
}

PointF CUIObjectChartLimiter::ValueToPoint(float value)
{
    PointF p(m_scale.X, m_scale.Y + m_scale.Height);
    if (m_columns.size() >= 2)
        p.X = Interpolate(value, static_cast<float>(m_columns.front().m_label),
                          static_cast<float>(m_columns.back().m_label), m_columns.front().m_from.X,
                          m_columns.back().m_from.X);
    if (m_rows.size() >= 2)
        p.Y = Interpolate(value, static_cast<float>(m_rows.front().m_label), static_cast<float>(m_rows.back().m_label),
                          m_rows.front().m_from.Y, m_rows.back().m_from.Y);
    return p;
}

float CUIObjectChartLimiter::PointToValue(float x, float)
{
    if (m_columns.size() < 2)
        return m_minimum;
    return Interpolate(x, m_columns.front().m_from.X, m_columns.back().m_from.X,
                       static_cast<float>(m_columns.front().m_label), static_cast<float>(m_columns.back().m_label));
}

void CUIObjectChartLimiter::CreateParts()
{
    CreateKnob();
}

void CUIObjectChartLimiter::ReleaseParts()
{
    if (m_knob != NULL)
        m_knob->Release();
    m_knob = NULL;
}

void CUIObjectChartLimiter::CreateKnob()
{
    if (m_knob != NULL)
        return;
    PointF p = ValueToPoint(kUnsetThreshold);
    SizeF size(10, 10);
    m_knob = new CUIObjectButtonBand(0, p, size, DrawShape::ButtonBand);
    RectF r(p.X - kKnobHalf, p.Y - kKnobHalf, 2 * kKnobHalf, 2 * kKnobHalf);
    m_knob->Init(DrawShape::ButtonBand, r);
    CString text;
    text.Format(L"Button%d", 0);
    m_knob->SetText(text);
    Invalidate();
}

void CUIObjectChartLimiter::SetValue(float threshold)
{
    m_value = Clamp(threshold);
    if (m_knob == NULL)
        return;
    const PointF p = ValueToPoint(m_value);
    m_knob->SetPosition(RectF(p.X - kKnobHalf, p.Y - kKnobHalf, 2 * kKnobHalf, 2 * kKnobHalf));
    m_value = std::floor(m_value + 0.5f);
    CString text;
    text.Format(L"%d", static_cast<int>(m_value));
    m_knob->SetText(text);
    Invalidate();
}

float CUIObjectChartLimiter::GetValue()
{
    if (m_knob == NULL)
        return m_value;
    const RectF r = m_knob->GetPosition();
    m_value = PointToValue(r.X + r.Width / 2, r.Y + r.Height / 2);
    return m_value;
}

void CUIObjectChartLimiter::DrawScale(Graphics* graphics)
{
    Pen linePen(Color(m_lineColor), 1.2f);
    StrokeFigures(*graphics, linePen, m_rowPath);
    StrokeFigures(*graphics, linePen, m_columnPath);
    Pen borderPen(Color(0xFFEFEFEF), 1.0f);
    StrokeFigures(*graphics, borderPen, m_borderPath);
    CString text;
    for (const ScaleLine& row : m_rows) {
        text.Format(L"%d", row.m_label);
        const RectF box = Measure(graphics, text);
        DrawText(graphics, text, row.m_from.X - box.Width - 1, row.m_from.Y - box.Height / 2, m_textColor);
    }
    // Column labels centred under their lines, but none reaching left of the
    // plot: there the row labels stand, and the two "-60" of the corner met.
    const float left = m_rows.empty() ? -1e30f : m_rows.front().m_from.X;
    for (const ScaleLine& column : m_columns) {
        text.Format(L"%d", column.m_label);
        const RectF box = Measure(graphics, text);
        DrawText(graphics, text, std::max(left, column.m_to.X - box.Width / 2), column.m_to.Y + 2, m_textColor);
    }
}

uint64_t CUIObjectChartLimiter::ScaleKey() const
{
    DrawKey key;
    key.Add(m_frame).Add(m_scale).Add(m_textColor).Add(m_lineColor).Add(m_fontSize).Add(m_gridGeneration);
    return key.Value();
}

void CUIObjectChartLimiter::GetFillPolygon(PointF (&points)[4]) const
{
    for (PointF& p : points)
        p = PointF(0, 0);
    if (m_rows.empty() || m_knob == NULL)
        return;
    const ScaleLine& bottom = m_rows.front();
    const ScaleLine& top = m_rows.back();
    const RectF k = m_knob->GetPosition();
    const float cx = k.X + k.Width / 2, cy = k.Y + k.Height / 2;
    points[0] = PointF(bottom.m_from.X + 1, bottom.m_from.Y - 1);
    points[1] = PointF(cx, cy);
    points[2] = PointF(top.m_to.X - 1, cy);
    points[3] = PointF(bottom.m_to.X - 1, bottom.m_to.Y - 1);
}

void CUIObjectChartLimiter::DrawParts(Graphics* graphics)
{
    if (m_knob == NULL)
        return;
    if (!m_rows.empty()) {
        PointF polygon[4];
        GetFillPolygon(polygon);
        const PointF from = polygon[1];
        const PointF to(from.X, m_rows.front().m_to.Y);
        graphics->SetSmoothingMode(SmoothingModeHighQuality);
        graphics->SetCompositingQuality(CompositingQualityDefault);
        // A knob on the bottom line leaves no height for the gradient: nothing to fill.
        if (to.Y != from.Y) {
            LinearGradientBrush brush(from, to, Color(0xAF3737FF), Color(0x00000000));
            brush.SetWrapMode(WrapModeTile);
            brush.SetGammaCorrection(TRUE);
            graphics->FillPolygon(&brush, polygon, 4);
        }
    }
    m_knob->Draw(graphics);
}

void CUIObjectChartLimiter::PostTo(CWnd* window, UINT message, LPARAM lParam)
{
    HWND target = window != NULL ? window->GetSafeHwnd() : NULL;
    if (target == NULL && m_owner != NULL)
        target = m_owner->GetSafeHwnd();
    if (target != NULL)
        ::PostMessageW(target, message, static_cast<WPARAM>(m_index), lParam);
}

bool CUIObjectChartLimiter::KnobHit(CWnd* window, const POINT& at, bool isScreen) const
{
    if (m_knob == NULL)
        return false;
    POINT client = at;
    if (isScreen && window != NULL && window->GetSafeHwnd() != NULL)
        ::ScreenToClient(window->GetSafeHwnd(), &client);
    PointF p(static_cast<REAL>(client.x), static_cast<REAL>(client.y));
    return m_knob->HitTest(p, 1) == 8;
}

void CUIObjectChartLimiter::OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandlerEx::OnLButtonDown(window, message, flags, lParam);
    if (m_knob == NULL)
        return;
    m_knob->SetButtonState(KnobHit(window, m_ptDown, true) ? 1 : 0);
    const RectF r = m_knob->GetPosition();
    SetValue(PointToValue(r.X + r.Width / 2, r.Y + r.Height / 2));
}

void CUIObjectChartLimiter::OnDragEnter(CWnd* window, UINT, const CPoint& point)
{
    if (m_knob == NULL || window == NULL || window->GetSafeHwnd() == NULL)
        return;
    if (KnobHit(window, point, true))
        m_nIndex = 0;
}

void CUIObjectChartLimiter::OnDrag(CWnd* window, UINT, const CPoint&)
{
    if (m_nIndex != 0 || m_knob == NULL || window == NULL || window->GetSafeHwnd() == NULL)
        return;
    POINT client = {0, 0};
    ::GetCursorPos(&client);
    ::ScreenToClient(window->GetSafeHwnd(), &client);
    const PointF lo = ValueToPoint(m_minimum);
    const PointF hi = ValueToPoint(m_maximum);
    float x = static_cast<float>(client.x);
    float y = static_cast<float>(client.y);
    if (x < static_cast<float>(static_cast<int>(lo.X)))
        x = static_cast<float>(static_cast<int>(lo.X));
    if (x > RoundTo(hi.X, 0))
        x = RoundTo(hi.X, 0);
    if (y < hi.Y)
        y = hi.Y;
    if (y > lo.Y)
        y = lo.Y;
    SetValue(PointToValue(x, y));
    Post(UWM_VALUE_CHANGING, ValueParam(m_value));
}

void CUIObjectChartLimiter::OnDragLeave(CWnd* window, UINT, const CPoint&)
{
    if (m_nIndex >= 0)
        PostTo(window, UWM_VALUE_CHANGED, ValueParam(m_value));
    m_nIndex = -1;
    ::ClipCursor(NULL);
}

void CUIObjectChartLimiter::OnMouseWheel(CWnd*, UINT, UINT flags, LPARAM)
{
    if (m_knob == NULL || m_knob->GetButtonState() != 1)
        return;
    const int notches = static_cast<short>(LOWORD(flags)) / WHEEL_DELTA;
    const bool ctrl = ::GetAsyncKeyState(VK_LCONTROL) < 0 || ::GetAsyncKeyState(VK_RCONTROL) < 0;
    SetValue(GetValue() + static_cast<float>((ctrl ? 5 : 1) * notches));
    Post(UWM_VALUE_CHANGING, ValueParam(m_value));
}

void CUIObjectChartLimiter::OnLButtonDblClk(CWnd* window, UINT, UINT, LPARAM lParam)
{
    if (m_knob == NULL)
        return;
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (!KnobHit(window, at, false)) {
        m_knob->SetButtonState(0);
        return;
    }
    m_knob->SetButtonState(1);
    if (window != NULL && window->GetSafeHwnd() != NULL) {
        const RectF k = m_knob->GetPosition();
        CRect r(static_cast<int>(k.X), static_cast<int>(k.Y), static_cast<int>(k.X + k.Width) + 1,
                static_cast<int>(k.Y + k.Height) + 1);
        window->InvalidateRect(&r, FALSE);
    }
    float v = std::floor(GetValue() + 0.5f);
    if (ShowNumberPad(L"Limiter", L"Threshold", CString(L"&##"), &v) != IDOK)
        return;
    // A keypad that hands back no number changes nothing.
    if (!std::isfinite(v))
        return;
    CLoggable::AddLogLine(5, 0, L"CUIObjectChartLimiter::OnLButtonDblClk ThresHold(%f)", static_cast<double>(v));
    SetValue(v);
    PostTo(window, UWM_VALUE_CHANGED, ValueParam(v));
}

} // namespace UXK
