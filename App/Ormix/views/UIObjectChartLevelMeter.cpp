#include "UIObjectChartLevelMeter.h"

#include <commctrl.h>

#include <cmath>

#include "AppServices.h"
#include "ProgressCtrlX.h"

using namespace Gdiplus;

namespace UXK {

namespace {
const UINT kBarId = 1000;
} // namespace

CUIObjectChartLevelMeter::CUIObjectChartLevelMeter(RectF& rect, DrawShape shape, int id, float value,
                                                   float minimum, float maximum, int format, CWnd* owner)
    : CUIObjectChartMeter(rect, shape, id, value, minimum, maximum, format, owner), m_bar(NULL)
{
    m_valueBox.left = m_valueBox.top = m_valueBox.right = m_valueBox.bottom = 0;
}

CUIObjectChartLevelMeter::~CUIObjectChartLevelMeter()
{
    ReleaseParts();
}

void CUIObjectChartLevelMeter::SetLayout(DrawShape shape, RectF& rect, PointF& labelOffset, SizeF& labelSize,
                                         float steps, float subdivisions)
{
    CUIObjectChartMeter::SetLayout(shape, rect, labelOffset, labelSize, steps, subdivisions);
    const float x0 = m_frame.Width / 2 - 25 + m_frame.X - 2 - 4;
    const float y0 = m_frame.Y - 2 - 4;
    m_valueBox.left = static_cast<LONG>(x0);
    m_valueBox.top = static_cast<LONG>(y0);
    m_valueBox.right = static_cast<LONG>(x0 + 58);
    m_valueBox.bottom = static_cast<LONG>(y0 + 27.875f);
}

int CUIObjectChartLevelMeter::BarPosition(float value)
{
    if (!HasLadder())
        return 0;
    const float bottom = m_scaleLines.front().m_from.Y;
    const float top = m_scaleLines.back().m_from.Y;
    if (bottom == top)
        return 0;
    const float y = ValueToPoint(value).Y;
    const float scaled = std::trunc((y - top) * 100);
    return 100 - static_cast<int>(std::trunc(scaled / (bottom - top)));
}

void CUIObjectChartLevelMeter::CreateParts()
{
    if (m_bar != NULL || !HasLadder() || m_owner == NULL || m_owner->GetSafeHwnd() == NULL)
        return;
    const int top = static_cast<int>(m_scaleLines.back().m_from.Y);
    const int bottom = static_cast<int>(m_scaleLines.front().m_from.Y);
    m_bar = new CProgressCtrlX();
    if (!m_bar->Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH | PBS_VERTICAL, CRect(10, top, 32, bottom), m_owner,
                       kBarId)) {
        delete m_bar;
        m_bar = NULL;
        return;
    }
    m_bar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    m_bar->SendMessage(PBM_SETPOS, static_cast<WPARAM>(BarPosition(m_value)), 0);
    m_bar->ShowWindow(SW_SHOW);
    m_bar->SetBkColor(RGB(0, 0, 0));
    m_bar->SetGradientColors(0x00E0FFFF, 0x0000FFFF);
}

void CUIObjectChartLevelMeter::ReleaseParts()
{
    delete m_bar;
    m_bar = NULL;
}

void CUIObjectChartLevelMeter::SetLevel(float level)
{
    m_value = Clamp(level);
    if (m_bar == NULL || m_bar->GetSafeHwnd() == NULL || !HasLadder())
        return;
    m_bar->SendMessage(PBM_SETPOS, static_cast<WPARAM>(BarPosition(m_value)), 0);
    if (m_owner != NULL && m_owner->GetSafeHwnd() != NULL) {
        m_owner->InvalidateRect(&m_valueBox, TRUE);
        m_bar->Invalidate(TRUE);
    }
}

void CUIObjectChartLevelMeter::DrawScale(Graphics* graphics)
{
    StrokeTicks(graphics);
    const CString text = WholeOrDecimal(m_value, m_format, L"%02.2f");
    const RectF measured = Measure(graphics, text);
    const RectF box(m_frame.Width / 2 - 25 + m_frame.X - 2 - 4 + measured.X, m_frame.Y - 2 - 4 + measured.Y, 58,
                    measured.Height + 8);
    DrawValueBox(graphics, box);
    DrawText(graphics, text, box.X + 29 - measured.Width / 2 + 2, m_frame.Y - 2, 0xFFFFFFFF, &box);
}

} // namespace UXK
