#include "UIObjectChartSeroMeter.h"

#include <afxwin.h>

#include <cmath>
#include <limits>

#include "AppServices.h"
#include "Loggable.h"
#include "UIObjectButtonMeterSero.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace UXK {

CUIObjectChartSeroMeter::CUIObjectChartSeroMeter(RectF& rect, DrawShape shape, int index, float value,
                                                 float minimum, float maximum, int format, CWnd* owner)
    : CUIObjectChartMeter(rect, shape, index, value, minimum, maximum, format, owner), m_knob(NULL),
      m_beyond(std::numeric_limits<float>::quiet_NaN())
{
}

CUIObjectChartSeroMeter::~CUIObjectChartSeroMeter()
{
}

void CUIObjectChartSeroMeter::CreateParts()
{
    CreateKnob();
}

void CUIObjectChartSeroMeter::ReleaseParts()
{
    if (m_knob != NULL)
        m_knob->Release();
    m_knob = NULL;
}

void CUIObjectChartSeroMeter::DrawParts(Graphics* graphics)
{
    if (m_knob != NULL)
        m_knob->Draw(graphics);
}

RectF CUIObjectChartSeroMeter::KnobRect(const PointF& p) const
{
    const float width = m_scale.Width - 4;
    return RectF(p.X - width / 2 + 1, p.Y - 20, width, 40);
}

void CUIObjectChartSeroMeter::CreateKnob()
{
    if (m_knob != NULL)
        return;
    PointF p = ValueToPoint(0);
    m_knob = MakeKnob(p);
    RectF r = KnobRect(p);
    m_knob->Init(DrawShape::ButtonBand, r);
    CString text;
    text.Format(KnobTextPattern(), m_index);
    m_knob->SetText(text);
    Invalidate();
}

CUIObjectButtonMeterKnob* CUIObjectChartSeroMeter::MakeKnob(PointF& p)
{
    SizeF size(10, 10);
    return new CUIObjectButtonMeterSero(0, p, size, DrawShape::ButtonBand);
}

const wchar_t* CUIObjectChartSeroMeter::KnobTextPattern() const
{
    return L"ButtonMeterSero%d";
}

bool CUIObjectChartSeroMeter::SelectsOnPress(const CPoint&) const
{
    return m_owner != NULL && m_owner->GetSafeHwnd() != NULL && ::GetFocus() == m_owner->GetSafeHwnd();
}

CString CUIObjectChartSeroMeter::KnobText(float value) const
{
    return WholeOrDecimal(value, m_format, L"%2.2f");
}

CString CUIObjectChartSeroMeter::BoxText(float value) const
{
    return WholeOrDecimal(value, m_format, L"%02.2f");
}

void CUIObjectChartSeroMeter::PlaceKnob()
{
    if (m_knob == NULL)
        return;
    m_knob->SetPosition(KnobRect(ValueToPoint(m_value)));
    const CString text = KnobText(GetShownValue());
    m_knob->SetText(text);
    SetText(text);
    Invalidate();
}

void CUIObjectChartSeroMeter::SetValue(float value)
{
    m_beyond = std::numeric_limits<float>::quiet_NaN();
    m_value = Clamp(value);
    PlaceKnob();
}

void CUIObjectChartSeroMeter::ShowHeldValue(float value)
{
    SetValue(value);
    if (std::isfinite(value) && value != m_value) {
        m_beyond = value;
        PlaceKnob();
    }
}

float CUIObjectChartSeroMeter::GetShownValue() const
{
    return std::isnan(m_beyond) ? m_value : m_beyond;
}

float CUIObjectChartSeroMeter::GetValue()
{
    // A held value stays what the chart stands for until an edit replaces it.
    if (!std::isnan(m_beyond))
        return m_format == 4 ? m_beyond : std::floor(m_beyond + 0.5f);
    if (m_knob != NULL && HasLadder()) {
        const RectF r = m_knob->GetPosition();
        m_value = Clamp(PointToValue(r.X + r.Width / 2, r.Y + r.Height / 2));
    } else if (m_knob == NULL) {
        return m_value;
    }
    return m_format == 4 ? RoundTo(m_value, 2) : std::floor(m_value + 0.5f);
}

void CUIObjectChartSeroMeter::DrawScale(Graphics* graphics)
{
    StrokeTicks(graphics);
    const CString text = BoxText(GetValue());
    const RectF measured = Measure(graphics, text);
    const RectF box(m_frame.X + m_frame.Width / 2 - 27 + measured.X - 4, m_frame.Y - 2 + measured.Y - 4, 58,
                    measured.Height + 8);
    DrawValueBox(graphics, box);
    DrawText(graphics, text, box.X + box.Width / 2 - measured.Width / 2 + 2, m_frame.Y - 2, 0xFFFFFFFF, &box);
}

RectF CUIObjectChartSeroMeter::EntryBox() const
{
    return RectF(m_frame.X + m_frame.Width / 2 - 31, m_frame.Y - 6, 58, 27.875f);
}

void CUIObjectChartSeroMeter::OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandlerEx::OnLButtonDown(window, message, flags, lParam);
    if (m_knob == NULL)
        return;
    POINT client = m_ptDown;
    if (window != NULL && window->GetSafeHwnd() != NULL)
        ::ScreenToClient(window->GetSafeHwnd(), &client);
    m_knob->SetButtonState(SelectsOnPress(CPoint(client)) ? 1 : 0);
    // Snaps the knob and its text to the value it stands for; never moves it to
    // the cursor. A held value beyond the scale stays until it is edited.
    if (HasLadder() && std::isnan(m_beyond)) {
        const RectF r = m_knob->GetPosition();
        SetValue(PointToValue(r.X + r.Width / 2, r.Y + r.Height / 2));
    }
}

void CUIObjectChartSeroMeter::OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandlerEx::OnLButtonUp(window, message, flags, lParam);
    m_nIndex = -1;
}

void CUIObjectChartSeroMeter::OnDragEnter(CWnd* window, UINT, const CPoint& point)
{
    if (m_knob == NULL || window == NULL || window->GetSafeHwnd() == NULL)
        return;
    POINT client = point;
    ::ScreenToClient(window->GetSafeHwnd(), &client);
    PointF p(static_cast<REAL>(client.x), static_cast<REAL>(client.y));
    if (m_knob->HitTest(p, 1) == 8)
        m_nIndex = 0;
}

void CUIObjectChartSeroMeter::OnDrag(CWnd* window, UINT, const CPoint&)
{
    if (m_nIndex != 0 || m_knob == NULL || window == NULL || window->GetSafeHwnd() == NULL)
        return;
    POINT client = m_ptLast;
    ::ScreenToClient(window->GetSafeHwnd(), &client);
    const PointF lo = ValueToPoint(m_minimum);
    const PointF hi = ValueToPoint(m_maximum);
    int x = client.x;
    int y = client.y;
    if (x < static_cast<int>(lo.X))
        x = static_cast<int>(lo.X);
    if (x > static_cast<int>(RoundTo(hi.X, 0)))
        x = static_cast<int>(RoundTo(hi.X, 0));
    if (y < static_cast<int>(hi.Y))
        y = static_cast<int>(hi.Y);
    if (y > static_cast<int>(lo.Y))
        y = static_cast<int>(lo.Y);
    SetValue(PointToValue(static_cast<float>(x), static_cast<float>(y)));
    Post(UWM_VALUE_CHANGING, ValueParam(m_value));
}

void CUIObjectChartSeroMeter::OnDragLeave(CWnd*, UINT, const CPoint&)
{
    if (m_nIndex >= 0)
        Post(UWM_VALUE_CHANGED, ValueParam(m_value));
    m_nIndex = -1;
    ::ClipCursor(NULL);
}

float CUIObjectChartSeroMeter::WheelStep(bool shift, bool ctrl) const
{
    if (ctrl)
        return RoundTo((m_maximum - m_minimum) / 10, 0);
    if (shift)
        return m_format == 4 ? 0.01f : 1.0f;
    return 1.0f;
}

void CUIObjectChartSeroMeter::OnMouseWheel(CWnd*, UINT, UINT flags, LPARAM)
{
    if (m_knob == NULL || m_knob->GetButtonState() != 1)
        return;
    const int notches = static_cast<short>(LOWORD(flags)) / WHEEL_DELTA;
    const bool ctrl = ::GetAsyncKeyState(VK_LCONTROL) < 0 || ::GetAsyncKeyState(VK_RCONTROL) < 0
                      || ::GetAsyncKeyState(VK_CONTROL) < 0;
    const bool shift = ::GetAsyncKeyState(VK_LSHIFT) < 0 || ::GetAsyncKeyState(VK_RSHIFT) < 0
                       || ::GetAsyncKeyState(VK_SHIFT) < 0;
    SetValue(GetValue() + WheelStep(shift, ctrl) * notches);
    Post(UWM_VALUE_CHANGING, ValueParam(m_value));
}

float CUIObjectChartSeroMeter::EntryShown()
{
    return GetValue();
}

CString CUIObjectChartSeroMeter::EntryMask() const
{
    return m_format == 4 ? L"&##.##" : L"&##";
}

float CUIObjectChartSeroMeter::EntryToValue(float typed) const
{
    return typed;
}

const wchar_t* CUIObjectChartSeroMeter::EntryLogName() const
{
    return L"CUIObjectChartSeroMeter::OnLButtonDblClk %s(%f)";
}

CString CUIObjectChartSeroMeter::BlockName(const wchar_t* fallback) const
{
    CString name = m_strName;
    const int unit = name.Find(L'(');
    if (unit >= 0)
        name = name.Left(unit);
    name.Trim();
    return name.IsEmpty() ? CString(fallback) : name;
}

CString CUIObjectChartSeroMeter::EntryCaption() const
{
    return BlockName(L"Level");
}

void CUIObjectChartSeroMeter::OnLButtonDblClk(CWnd*, UINT, UINT, LPARAM lParam)
{
    if (m_knob == NULL)
        return;
    const RectF box = EntryBox();
    const float x = static_cast<float>(GET_X_LPARAM(lParam));
    const float y = static_cast<float>(GET_Y_LPARAM(lParam));
    if (!(x >= box.X && x < box.X + box.Width && y >= box.Y && y < box.Y + box.Height)) {
        m_knob->SetButtonState(0);
        return;
    }
    m_knob->SetButtonState(1);
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL) {
        const RectF k = m_knob->GetPosition();
        CRect r(static_cast<int>(k.X), static_cast<int>(k.Y), static_cast<int>(k.X + k.Width) + 1,
                static_cast<int>(k.Y + k.Height) + 1);
        m_owner->InvalidateRect(&r, FALSE);
    }
    float value = EntryShown();
    if (ShowNumberPad(EntryCaption(), GetShapeName(), EntryMask(), &value) != IDOK)
        return;
    // A keypad that hands back no number changes nothing.
    if (!std::isfinite(value))
        return;
    CLoggable::AddLogLine(5, 0, EntryLogName(), static_cast<LPCWSTR>(GetShapeName()), static_cast<double>(value));
    const float entered = EntryToValue(value);
    SetValue(entered);
    Post(UWM_VALUE_CHANGED, ValueParam(entered));
}

} // namespace UXK
