// The mouse editing of the EQ charts: selecting a band, dragging its knob or
// its Q-factor bar, toggling its bypass, wheel steps and keypad entries. The
// chart changes the bands; the canvas it posts to writes and sends them.
#include "UIObjectChartEq.h"

#include <cmath>

#include "AppServices.h"
#include "EqChartHost.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "UICanvas.h"
#include "UIObjectButtonBand.h"
#include "UIObjectButtonQfact.h"
#include "UIObjectButtonState.h"
#include "ViewMessages.h"

using namespace Gdiplus;

namespace UXK {

namespace {
CUIObjectChartEq::KeyStateReader g_keyStateReader = nullptr;

PointF PointOf(LPARAM lParam)
{
    return PointF(static_cast<REAL>(LOWORD(lParam)), static_cast<REAL>(HIWORD(lParam)));
}

PointF PointOf(const CPoint& point)
{
    return PointF(static_cast<REAL>(point.x), static_cast<REAL>(point.y));
}
} // namespace

void CUIObjectChartEq::SetKeyStateReader(KeyStateReader reader)
{
    g_keyStateReader = reader;
}

bool CUIObjectChartEq::KeyDown(int virtualKey)
{
    const SHORT state = g_keyStateReader != nullptr ? g_keyStateReader(virtualKey) : ::GetAsyncKeyState(virtualKey);
    return (state & 0x8000) != 0;
}

void CUIObjectChartEq::PostBand(CWnd* window, UINT message, int part, int band) const
{
    if (window == nullptr || window->GetSafeHwnd() == nullptr)
        return;
    const LPARAM lParam = static_cast<LPARAM>((static_cast<DWORD>(band) << 16) | (static_cast<DWORD>(m_nChannel) & 0xFFFF));
    window->PostMessage(message, static_cast<WPARAM>(part), lParam);
}

void CUIObjectChartEq::CommitEdit(CWnd* window, int part, int band)
{
    if (IsGroupSelected()) {
        if (m_pHost != nullptr)
            m_pHost->SetPendingMarkers(0, 0);
        PostBand(window, UWM_VALUE_CHANGING, part, band);
    } else {
        PostBand(window, UWM_VALUE_CHANGED, part, band);
    }
}

void CUIObjectChartEq::OnLButtonDown(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnLButtonDown(window, message, flags, lParam);
    ReleaseLabel(window);   // a drag whose release never came
    if (m_commandRunning)
        return;
    const int previous = m_nCurrentBand;
    PointF pt = PointOf(lParam);
    for (size_t n = 0; n < m_bands.size(); ++n) {
        const int i = static_cast<int>(n);
        BandRecord& rec = m_bands[n];
        PointF probe = pt;
        if (rec.Knob != nullptr && Contains(GetHandleRect(i), probe)) {
            m_nCurrentBand = i;
            if (KeyDown(VK_MENU) && !IsBandBypassed(i)) {
                float zero = 0.0f;
                BandParam(i, zero, ParamGain, TRUE);
                PostBand(window, UWM_VALUE_CHANGING, PartKnob, i);
            }
            m_nAllFlat = 0;
            m_nReserved1 = PartKnob;
            SelectBand(i, previous);
            return;
        }
        if (rec.QBar != nullptr && Contains(rec.QBar->GetPosition(), pt)) {
            m_nReserved1 = PartQBar;
            return;
        }
        if (rec.Label != nullptr && InLowerQuarter(rec.Label->GetPosition(), pt)) {
            SetBandBypass(i, rec.Label->GetBypass() == 1 ? 0 : 1);
            if (window != nullptr && window->GetSafeHwnd() != nullptr)
                window->Invalidate(TRUE);
            if (IsGroupSelected() && m_pHost != nullptr)
                m_pHost->SetPendingMarkers(0, 0);
            PostBand(window, UWM_VALUE_CHANGING, PartBypass, i);
            m_nAllBypass = 0;
            m_nReserved1 = PartBypass;
            SelectBand(i, previous);
            return;
        }
    }
}

void CUIObjectChartEq::OnLButtonUp(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnLButtonUp(window, message, flags, lParam);
    ::ClipCursor(nullptr);
    // A release close to the press ends a drag without a drop.
    ReleaseLabel(window);
    if (m_commandRunning)
        return;
    const PointF pt = PointOf(lParam);
    for (const BandRecord& rec : m_bands) {
        if (rec.Label != nullptr && InLowerQuarter(rec.Label->GetPosition(), pt)) {
            // A group-mode toggle is committed by the canvas through its markers.
            if (!IsGroupSelected())
                PostBand(window, UWM_VALUE_CHANGED, m_nReserved1, m_nCurrentBand);
            return;
        }
    }
}

void CUIObjectChartEq::OnMouseMove(CWnd* window, UINT message, UINT flags, LPARAM lParam)
{
    CUINotifyHandler::OnMouseMove(window, message, flags, lParam);
}

void CUIObjectChartEq::OnDragEnter(CWnd* window, UINT, const CPoint& point)
{
    if (m_commandRunning)
        return;
    PointF pt = PointOf(point);
    for (size_t n = 0; n < m_bands.size(); ++n) {
        const int i = static_cast<int>(n);
        const BandRecord& rec = m_bands[n];
        m_nReserved1 = PartKnob;
        PointF probe = pt;
        m_nReserved2 = HitTest(probe, 1);
        if (m_nReserved2 >= 0) {
            HoldLabel(m_nReserved2);
            if (window != nullptr && window->GetSafeHwnd() != nullptr) {
                RECT clip = {static_cast<LONG>(m_rcPlot.X), static_cast<LONG>(m_rcPlot.Y),
                             static_cast<LONG>(m_rcPlot.X + m_rcPlot.Width),
                             static_cast<LONG>(m_rcPlot.Y + m_rcPlot.Height)};
                ::ClientToScreen(window->GetSafeHwnd(), reinterpret_cast<POINT*>(&clip.left));
                ::ClientToScreen(window->GetSafeHwnd(), reinterpret_cast<POINT*>(&clip.right));
                ::ClipCursor(&clip);
            }
            return;
        }
        if (i == m_nCurrentBand && rec.QBar != nullptr && Contains(rec.QBar->GetPosition(), pt)) {
            m_nReserved1 = PartQBar;
            probe = pt;
            m_nReserved2 = rec.QBar->HitTest(probe, 1);
            if (m_nReserved2 != -1) {
                HoldLabel(i);
                return;
            }
        }
        if (rec.Label != nullptr && Contains(rec.Label->GetPosition(), pt)) {
            m_nReserved1 = PartBypass;
            probe = pt;
            m_nReserved2 = rec.Label->HitTest(probe, 1);
            if (m_nReserved2 != -1)
                return;
        }
    }
}

void CUIObjectChartEq::DragKnob(int handle, PointF step)
{
    if (NormalizeHandle(handle) < 0 || (step.X == 0 && step.Y == 0))
        return;
    // The graphic bands keep their frequencies.
    if (m_kind.graphic)
        step.X = 0;
    const bool window = m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr;
    if (window)
        m_pOwner->Invalidate(FALSE);
    MoveTo(handle, step);
    if (window)
        m_pOwner->Invalidate(TRUE);
}

void CUIObjectChartEq::OnDrag(CWnd* window, UINT, const CPoint& point)
{
    if (m_commandRunning)
        return;
    CPoint current = point;
    CUICanvas* canvas = dynamic_cast<CUICanvas*>(window);
    if (canvas != nullptr)
        canvas->ClientToDoc(current);
    const PointF step(static_cast<REAL>(current.x - m_ptLast.x), static_cast<REAL>(current.y - m_ptLast.y));
    const int part = m_nReserved1, handle = m_nReserved2;
    if (part == PartKnob && handle >= 0) {
        if (!IsBandBypassed(handle)) {
            DragKnob(handle, step);
            PostBand(window, UWM_VALUE_CHANGING, PartKnob, handle);
        }
        return;
    }
    if (part != PartQBar || m_kind.graphic || !IsValidBand(m_nCurrentBand) || IsBandBypassed(m_nCurrentBand))
        return;
    BandRecord& rec = m_bands[static_cast<size_t>(m_nCurrentBand)];
    if (rec.QBar == nullptr || !Contains(rec.QBar->GetPosition(), PointOf(current)))
        return;
    if (handle == 1 || handle == 2)
        rec.QBar->MoveTo(handle, step);
    else if (handle != 0)
        return;
    float f = 0, g = 0, q = 0;
    rec.QBar->ExchangeValues(f, g, q, FALSE);
    BandParam(m_nCurrentBand, q, ParamQ, TRUE);
    if (handle == 0)
        MoveTo(m_nCurrentBand, PointF(step.X, 0));
    PostBand(window, UWM_VALUE_CHANGING, PartQBar, m_nCurrentBand);
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
        window->Invalidate(TRUE);
}

void CUIObjectChartEq::OnDragLeave(CWnd* window, UINT flags, const CPoint& point)
{
    CLoggable::AddLogLine(5, 0, L"%s::OnDragLeave Point(%d, %d) Flags(%d)", m_kind.className,
                          static_cast<int>(point.x), static_cast<int>(point.y), static_cast<int>(flags));
    ::ClipCursor(nullptr);
    ReleaseLabel(window);
    if (m_commandRunning)
        return;
    const PointF pt = PointOf(point);
    for (const BandRecord& rec : m_bands) {
        const bool onKnob = rec.Knob != nullptr && Contains(rec.Knob->GetPosition(), pt);
        const bool onBar = !m_kind.graphic && rec.QBar != nullptr && Contains(rec.QBar->GetPosition(), pt);
        if (onKnob || onBar) {
            CommitEdit(window, m_nReserved1, m_nCurrentBand);
            return;
        }
    }
}

void CUIObjectChartEq::OnMouseWheel(CWnd* window, UINT, UINT flags, LPARAM)
{
    if (m_commandRunning)
        return;
    const int notches = static_cast<int>(static_cast<short>(LOWORD(flags))) / 120;
    const int part = m_nReserved1;
    if ((part != PartKnob && part != PartQBar) || !IsValidBand(m_nCurrentBand) || IsBandBypassed(m_nCurrentBand))
        return;
    const bool ctrl = KeyDown(VK_LCONTROL) || KeyDown(VK_RCONTROL) || KeyDown(VK_CONTROL);
    const bool shift = KeyDown(VK_LSHIFT) || KeyDown(VK_RSHIFT) || KeyDown(VK_SHIFT);
    const int band = m_nCurrentBand;
    const BandRecord& rec = m_bands[static_cast<size_t>(band)];
    float value = 0.0f;
    if (part == PartKnob) {
        BandParam(band, value, ParamGain, FALSE);
        const float range = rec.GainMax - rec.GainMin;
        float step = 0.0f;
        if (ctrl)
            step = std::round(range / 10.0f);
        else if (shift)
            step = 0.1f;
        else
            step = std::round(range / 100.0f * 10.0f) / 10.0f;
        value += static_cast<float>(notches) * step;
        BandParam(band, value, ParamGain, TRUE);
    } else {
        BandParam(band, value, ParamFrequency, FALSE);
        value += static_cast<float>(notches) * (ctrl ? 100.0f : (shift ? 1.0f : 10.0f));
        BandParam(band, value, ParamFrequency, TRUE);
    }
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
        window->Invalidate(TRUE);
    PostBand(window, UWM_VALUE_CHANGING, part, band);
}

void CUIObjectChartEq::OnLButtonDblClk(CWnd* window, UINT, UINT, LPARAM lParam)
{
    if (m_commandRunning)
        return;
    const PointF pt = PointOf(lParam);
    const wchar_t* cls = m_kind.className;
    auto keypad = [&](int band, int which, const wchar_t* label, const wchar_t* mask, const wchar_t* logName,
                      int part) {
        float value = 0.0f;
        BandParam(band, value, which, FALSE);
        if (ShowNumberPad(m_kind.keypadCaption, label, CString(mask), &value) != IDOK)
            return;
        BandParam(band, value, which, TRUE);
        CLoggable::AddLogLine(5, 0, L"%s::OnLButtonDblClk Band(%d) %s(%f)", cls, band, logName,
                              static_cast<double>(value));
        if (IsGroupSelected()) {
            if (m_pHost != nullptr)
                m_pHost->SetPendingMarkers(0, 0);
            PostBand(window, UWM_VALUE_CHANGING, part, band);
        } else {
            PostBand(window, UWM_VALUE_CHANGING, part, band);
            PostBand(window, UWM_VALUE_CHANGED, part, band);
        }
        if (window != nullptr && window->GetSafeHwnd() != nullptr)
            window->Invalidate(TRUE);
    };

    PointF probe = pt;
    const int previous = m_nCurrentBand;
    const int hit = HitTest(probe, 1);
    if (hit >= 0) {
        SelectBand(hit, previous);
        if (m_kind.graphic)
            keypad(hit, ParamGain, L"Gain (dB)", L"&##.#", L"Gain", PartKnob);
        else if (KeyDown(VK_CONTROL))
            keypad(hit, ParamGain, L"Gain (dB)", L"&##.#", L"Gain", PartKnob);
        else if (KeyDown(VK_SHIFT))
            keypad(hit, ParamQ, L"Q-Fact", L"##.#", L"Q-fact", PartKnob);
        else
            keypad(hit, ParamFrequency, L"Frequency (Hz)", L"#####", L"Freq", PartKnob);
    }
    if (!m_kind.graphic && IsValidBand(m_nCurrentBand)) {
        BandRecord& rec = m_bands[static_cast<size_t>(m_nCurrentBand)];
        probe = pt;
        if (rec.QBar != nullptr && Contains(rec.QBar->GetPosition(), pt) && rec.QBar->HitTest(probe, 1) == 0)
            keypad(m_nCurrentBand, ParamQ, L"Q-Fact", L"##.#", L"Q-fact", PartQBar);
    }
    for (size_t n = 0; n < m_bands.size(); ++n) {
        const int i = static_cast<int>(n);
        const BandRecord& rec = m_bands[n];
        if (rec.Label == nullptr)
            continue;
        const RectF r = rec.Label->GetPosition();
        if (m_kind.graphic) {
            if (Contains(r, pt)) {
                SelectBand(i, m_nCurrentBand);
                keypad(i, ParamGain, L"Gain (dB)", L"&##.#", L"Gain (dB)", PartKnob);
                return;
            }
            continue;
        }
        const float q = r.Height / 4.0f;
        const RectF rows[3] = {RectF(r.X, r.Y, r.Width, q - 2), RectF(r.X, r.Y + q - 2, r.Width, q - 3),
                               RectF(r.X, r.Y + 2 * q - 5, r.Width, q)};
        const int which[3] = {ParamFrequency, ParamGain, ParamQ};
        const wchar_t* labels[3] = {L"Frequency (Hz)", L"Gain (dB)", L"QFact"};
        const wchar_t* masks[3] = {L"#####", L"&##.#", L"##.#"};
        for (int row = 0; row < 3; ++row) {
            if (Contains(rows[row], pt)) {
                SelectBand(i, m_nCurrentBand);
                keypad(i, which[row], labels[row], masks[row], labels[row], PartKnob);
                return;
            }
        }
    }
}

} // namespace UXK
