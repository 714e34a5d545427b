#include "TabCtrlStyle_VS2003_client.h"

namespace {

const TabCtrlPalette kVS2003 = {
    RGB(247, 243, 233), RGB(252, 252, 254), RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(113, 111, 100), RGB(0, 0, 0), RGB(172, 168, 153),
    RGB(172, 168, 153), RGB(128, 128, 128),
    RGB(255, 255, 255), RGB(113, 111, 100), RGB(172, 168, 153),
    RGB(247, 243, 233), RGB(247, 243, 233),
    RGB(252, 252, 254), RGB(252, 252, 254),
    RGB(252, 250, 244), RGB(240, 236, 224),
    RGB(113, 111, 100), RGB(0, 0, 0), RGB(225, 230, 232), RGB(182, 189, 210),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2003_client::GetPalette() { return kVS2003; }

void TabCtrlStyle_VS2003_client::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    // The selected tab stands raised out of the windows area: a light outer
    // edge and left side, a dark right side. The others lie flat on the
    // strip with a short separator after each.
    const CRect& r = *rect;
    const bool active = ctrl->GetSel() == tab;
    const bool hover = ctrl->GetHover() == tab;
    const bool disable = ctrl->IsDisable(tab);
    const bool top = ctrl->GetLayout() == TabCtrl::LayoutTop;
    const int outer = OuterRow(ctrl, rect);
    const int inner = top ? r.bottom - 1 : r.top;
    if (active || (hover && !disable))
    {
        const COLORREF light = GetTabGradientLightColor(ctrl, active, hover, disable);
        const COLORREF dark = GetTabGradientDarkColor(ctrl, active, hover, disable);
        Draw::DrawGradient(dc, rect, false, top ? light : dark, top ? dark : light);
    }
    if (active)
    {
        const COLORREF leftLine = GetTabOutlineColor(ctrl, true, hover, disable, true);
        const COLORREF rightLine = GetTabOutlineColor(ctrl, true, hover, disable, false);
        Draw::DrawLine(dc, r.left, outer, r.right - 2, outer, leftLine);
        Draw::DrawLine(dc, r.left, outer, r.left, inner, leftLine);
        Draw::DrawLine(dc, r.right - 1, outer, r.right - 1, inner, rightLine);
        return;
    }
    const int in = Inward(ctrl);
    Draw::DrawLine(dc, r.right - 1, outer + 3 * in, r.right - 1, inner - 3 * in, GetTabBorderColor(ctrl, false, disable));
    Draw::DrawLine(dc, r.left, inner, r.right - 1, inner, GetTabOutlineColor(ctrl, true, false, disable, true));
}
