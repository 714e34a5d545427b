#include "TabCtrlStyle_VS2008_client_classic.h"

namespace {

const TabCtrlPalette kClassic = {
    RGB(212, 208, 200), RGB(255, 255, 255), RGB(128, 128, 128), RGB(128, 128, 128),
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(141, 141, 141),
    RGB(145, 145, 145), RGB(105, 105, 105),
    RGB(255, 255, 255), RGB(200, 200, 200), RGB(255, 255, 255),
    RGB(250, 250, 250), RGB(212, 208, 200),
    RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(232, 230, 224),
    RGB(70, 70, 70), RGB(0, 0, 0), RGB(232, 230, 224), RGB(190, 186, 178),
};

} // namespace

const TabCtrlPalette& TabCtrlStyle_VS2008_client_classic::GetPalette() { return kClassic; }

void TabCtrlStyle_VS2008_client_classic::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    // A tab with cut outer corners: a gradient from the outer edge inwards,
    // an outer border, and one inner line along each side.
    const CRect& r = *rect;
    if (r.Width() < 6 || r.Height() < 4)
        return;
    const bool active = ctrl->GetSel() == tab;
    const bool hover = ctrl->GetHover() == tab;
    const bool disable = ctrl->IsDisable(tab);
    const bool top = ctrl->GetLayout() == TabCtrl::LayoutTop;
    const int in = Inward(ctrl);
    const int outer = OuterRow(ctrl, rect);
    const int inner = top ? r.bottom - 1 : r.top;

    const COLORREF light = GetTabGradientLightColor(ctrl, active, hover, disable);
    const COLORREF dark = GetTabGradientDarkColor(ctrl, active, hover, disable);
    CRect fill(r.left + 1, r.top, r.right - 1, r.bottom);
    if (top)
        fill.top += 1;
    else
        fill.bottom -= 1;
    Draw::DrawGradient(dc, &fill, false, top ? light : dark, top ? dark : light);
    // The outer corners are cut back to the strip.
    const COLORREF strip = GetCtrlAreaBackColor(ctrl);
    for (int x : {r.left + 1, r.right - 2})
        dc->SetPixel(x, outer + in, strip);

    const COLORREF border = GetTabBorderColor(ctrl, active, disable);
    Draw::DrawLine(dc, r.left + 2, outer, r.right - 3, outer, border);
    dc->SetPixel(r.left + 1, outer + in, border);
    dc->SetPixel(r.right - 2, outer + in, border);
    Draw::DrawLine(dc, r.left, outer + 2 * in, r.left, inner, border);
    Draw::DrawLine(dc, r.right - 1, outer + 2 * in, r.right - 1, inner, border);

    const COLORREF leftLine = GetTabOutlineColor(ctrl, active, hover, disable, true);
    const COLORREF rightLine = GetTabOutlineColor(ctrl, active, hover, disable, false);
    Draw::DrawLine(dc, r.left + 1, outer + 2 * in, r.left + 1, inner, leftLine);
    Draw::DrawLine(dc, r.right - 2, outer + 2 * in, r.right - 2, inner, rightLine);
    Draw::DrawLine(dc, r.left + 2, outer + in, r.right - 3, outer + in, leftLine);
    if (!active)
        Draw::DrawLine(dc, r.left, inner, r.right - 1, inner, border);  // the edge of the windows area
}
