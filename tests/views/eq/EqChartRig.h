// EQ charts laid out as the canvases lay them out, on a 1000 x 500 rectangle,
// with a host that records the pending-command markers, a window that
// records what the chart posts, and key states the test sets.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "CanvasTestSupport.h"
#include "EqChartHost.h"
#include "UIObjectChartGeq.h"
#include "UIObjectChartPEQ.h"

namespace eqtest {

const Gdiplus::RectF kChartRect(0, 0, 1000, 500);

// Keys held while a hook runs.
std::set<int>& HeldKeys();
SHORT HeldKeyState(int virtualKey);

class FakeHost : public UXK::EqChartHost {
public:
    const CDeviceInstanceEx& ShownDevice() const override { return m_device; }
    int ShownSide() const override { return 0; }
    const std::vector<UXK::CUIObjectButtonDevice*>& MemberTiles() const override { return m_tiles; }
    void SetPendingMarkers(int page, int button) override
    {
        m_page = page;
        m_button = button;
    }
    CDeviceInstanceEx m_device;
    std::vector<UXK::CUIObjectButtonDevice*> m_tiles;
    int m_page = -1, m_button = -1;
};

struct Posted {
    UINT message;
    WPARAM part;
    LPARAM lParam;
};

struct ChartDeleter {
    void operator()(UXK::CUIObjectChartEq* chart) const { chart->Abandon(); }
};

template <typename Chart>
std::unique_ptr<UXK::CUIObjectChartEq, ChartDeleter> MakeChart(unsigned bands, CWnd* owner = nullptr)
{
    std::unique_ptr<UXK::CUIObjectChartEq, ChartDeleter> chart(
        new Chart(kChartRect, UXK::DrawShape::ChartPEQ, bands, owner));
    chart->Create(UXK::DrawShape::ChartPEQ, kChartRect, Gdiplus::PointF(0, 0), Gdiplus::PointF(40, 80), 6, 5);
    return chart;
}

// The centre of a band's knob, as a mouse message's lParam.
LPARAM KnobPoint(UXK::CUIObjectChartEq& chart, int band);
LPARAM At(float x, float y);

} // namespace eqtest
