#include "TabCtrlStyle_VS2010_client.h"

namespace {

const TabCtrlPalette kVS2010 = {
    RGB(41, 57, 85), RGB(255, 255, 255), RGB(41, 57, 85), RGB(41, 57, 85),
    RGB(255, 255, 255), RGB(0, 0, 0), RGB(120, 135, 160),
    RGB(62, 82, 116), RGB(255, 232, 166),
    RGB(255, 252, 242), RGB(255, 232, 166), RGB(155, 167, 183),
    RGB(41, 57, 85), RGB(41, 57, 85),
    RGB(255, 252, 242), RGB(255, 232, 166),
    RGB(91, 113, 153), RGB(76, 96, 130),
    RGB(206, 212, 221), RGB(255, 255, 255), RGB(91, 113, 153), RGB(255, 232, 166),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2010_client::GetPalette() { return kVS2010; }

void TabCtrlStyle_VS2010_client::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    // Flat tabs with rounded outer corners; only the selected and the
    // hovered one have a back. While the control watches its activity, a
    // selected tab without the focus is drawn half into the strip.
    const CRect& r = *rect;
    const bool active = ctrl->GetSel() == tab;
    const bool hover = ctrl->GetHover() == tab;
    const bool disable = ctrl->IsDisable(tab);
    if (!active && !(hover && !disable))
        return;
    COLORREF light = GetTabGradientLightColor(ctrl, active, hover, disable);
    COLORREF dark = GetTabGradientDarkColor(ctrl, active, hover, disable);
    if (active && ctrl->IsWatchActivityCtrl() && !ctrl->IsActive())
    {
        light = Draw::Mix(light, GetCtrlAreaBackColor(ctrl), 40);
        dark = Draw::Mix(dark, GetCtrlAreaBackColor(ctrl), 40);
    }
    const bool top = ctrl->GetLayout() == TabCtrl::LayoutTop;
    Draw::DrawGradient(dc, rect, false, top ? light : dark, top ? dark : light);
    const int outer = OuterRow(ctrl, rect);
    const COLORREF strip = GetCtrlAreaBackColor(ctrl);
    dc->SetPixel(r.left, outer, strip);
    dc->SetPixel(r.right - 1, outer, strip);
}
