#include "TabCtrlStyle_base.h"

#include <algorithm>

#include "TextTrace.h"

namespace {

const TabCtrlPalette kPlain = {
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(171, 171, 171), RGB(128, 128, 128),  // ctrl, wnds, empty, border
    RGB(0, 0, 0), RGB(0, 0, 0), RGB(160, 160, 160),                                  // texts
    RGB(160, 160, 160), RGB(128, 128, 128),                                          // tab borders
    RGB(255, 255, 255), RGB(160, 160, 160), RGB(128, 128, 128),                      // outlines
    RGB(240, 240, 240), RGB(225, 225, 225),                                          // gradient
    RGB(255, 255, 255), RGB(255, 255, 255),                                          // selected
    RGB(250, 250, 250), RGB(235, 235, 235),                                          // hovered
    RGB(80, 80, 80), RGB(0, 0, 0), RGB(220, 220, 220), RGB(200, 200, 200),           // buttons
};

} // namespace

TabCtrlStyle_base::TabCtrlStyle_base() {}
TabCtrlStyle_base::~TabCtrlStyle_base() {}

const TabCtrlPalette& TabCtrlStyle_base::GetPalette() { return kPlain; }

int TabCtrlStyle_base::OuterRow(TabCtrl* ctrl, const CRect* rect)
{
    return ctrl->GetLayout() == TabCtrl::LayoutTop ? rect->top : rect->bottom - 1;
}

int TabCtrlStyle_base::Inward(TabCtrl* ctrl) { return ctrl->GetLayout() == TabCtrl::LayoutTop ? 1 : -1; }

COLORREF TabCtrlStyle_base::GetCtrlAreaBackColor(TabCtrl*) { return GetPalette().ctrlBack; }
COLORREF TabCtrlStyle_base::GetWndsAreaBackColor(TabCtrl*) { return GetPalette().wndsBack; }
COLORREF TabCtrlStyle_base::GetEmptyWndsAreaBackColor(TabCtrl*) { return GetPalette().emptyBack; }
COLORREF TabCtrlStyle_base::GetBorderColor(TabCtrl*) { return GetPalette().border; }

COLORREF TabCtrlStyle_base::GetTabTextColor(TabCtrl* ctrl, HTAB tab)
{
    if (ctrl->IsDisable(tab))
        return GetPalette().textDisable;
    return ctrl->GetSel() == tab ? GetPalette().textSelect : GetPalette().text;
}

COLORREF TabCtrlStyle_base::GetTabBorderColor(TabCtrl*, bool active, bool)
{
    return active ? GetPalette().tabBorderSelect : GetPalette().tabBorder;
}

COLORREF TabCtrlStyle_base::GetTabOutlineColor(TabCtrl*, bool active, bool hover, bool disable, bool left)
{
    if (hover && !active && !disable)
        return GetPalette().outlineHover;
    return left ? GetPalette().outlineLight : GetPalette().outlineDark;
}

COLORREF TabCtrlStyle_base::GetTabGradientLightColor(TabCtrl*, bool active, bool hover, bool disable)
{
    if (active)
        return GetPalette().lightSelect;
    return hover && !disable ? GetPalette().lightHover : GetPalette().light;
}

COLORREF TabCtrlStyle_base::GetTabGradientDarkColor(TabCtrl*, bool active, bool hover, bool disable)
{
    if (active)
        return GetPalette().darkSelect;
    return hover && !disable ? GetPalette().darkHover : GetPalette().dark;
}

COLORREF TabCtrlStyle_base::GetButtonMarkerColor(TabCtrl*, bool hover, bool pushed, bool disable)
{
    if (disable)
        return GetPalette().textDisable;
    return hover || pushed ? GetPalette().markerHover : GetPalette().marker;
}

COLORREF TabCtrlStyle_base::GetButtonBackColor(TabCtrl* ctrl, bool hover, bool pushed)
{
    if (pushed)
        return GetPalette().buttonPushed;
    return hover ? GetPalette().buttonHover : GetCtrlAreaBackColor(ctrl);
}

void TabCtrlStyle_base::DrawCtrlAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect)
{
    Draw::FillSolidRect(dc, rect, GetCtrlAreaBackColor(ctrl));
}

void TabCtrlStyle_base::DrawWndsAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect)
{
    const bool shown = ctrl->GetTabWnd(ctrl->GetSel()) != NULL;
    Draw::FillSolidRect(dc, rect, shown ? GetWndsAreaBackColor(ctrl) : GetEmptyWndsAreaBackColor(ctrl));
}

void TabCtrlStyle_base::DrawBorder(TabCtrl* ctrl, CDC* dc, const CRect* rect)
{
    Draw::DrawRect(dc, rect, GetBorderColor(ctrl));
}

void TabCtrlStyle_base::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    // Flat boxes: the gradient runs from the outer edge to the windows area.
    const bool active = ctrl->GetSel() == tab;
    const bool hover = ctrl->GetHover() == tab;
    const bool disable = ctrl->IsDisable(tab);
    const COLORREF light = GetTabGradientLightColor(ctrl, active, hover, disable);
    const COLORREF dark = GetTabGradientDarkColor(ctrl, active, hover, disable);
    const bool top = ctrl->GetLayout() == TabCtrl::LayoutTop;
    Draw::DrawGradient(dc, rect, false, top ? light : dark, top ? dark : light);
    const COLORREF border = GetTabBorderColor(ctrl, active, disable);
    const int outer = OuterRow(ctrl, rect);
    const int inner = top ? rect->bottom - 1 : rect->top;
    Draw::DrawLine(dc, rect->left, outer, rect->right - 1, outer, border);
    Draw::DrawLine(dc, rect->left, outer, rect->left, inner, border);
    Draw::DrawLine(dc, rect->right - 1, outer, rect->right - 1, inner, border);
}

void TabCtrlStyle_base::DrawTabContext(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn*)
{
    CRect text(*rect);
    text.DeflateRect(4, 2);
    if (text.IsRectEmpty())
        return;
    CFont* font = ctrl->GetSel() == tab ? ctrl->GetFontSelect() : ctrl->GetFont();
    CFont* old = dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetTabTextColor(ctrl, tab));
    CString caption = ctrl->GetTabText(tab);
    TracedDrawText(dc->GetSafeHdc(), caption, caption.GetLength(), &text,
                   DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    dc->SelectObject(old);
}

void TabCtrlStyle_base::DrawButton(TabCtrl* ctrl, CDC* dc, TabCtrl::Button button, const CRect* rect, bool hover,
                                   bool pushed, bool disable)
{
    // A button at rest lies on the strip; under the mouse it gets a box.
    if (hover || pushed)
    {
        Draw::FillSolidRect(dc, rect, GetButtonBackColor(ctrl, hover, pushed));
        Draw::DrawRect(dc, rect, GetButtonMarkerColor(ctrl, hover, pushed, disable));
    }
    const COLORREF marker = GetButtonMarkerColor(ctrl, hover, pushed, disable);
    const int cx = (rect->left + rect->right) / 2 + (pushed ? 1 : 0);
    const int cy = (rect->top + rect->bottom) / 2 + (pushed ? 1 : 0);
    const int s = std::max(2, rect->Height() / 4);
    switch (button)
    {
    case TabCtrl::ButtonScrollLeft:
    case TabCtrl::ButtonScrollRight:
        // A triangle pointing the way the strip moves.
        for (int i = 0; i <= s; ++i)
        {
            const int x = button == TabCtrl::ButtonScrollLeft ? cx - s / 2 + i : cx + s / 2 - i;
            Draw::DrawLine(dc, x, cy - i, x, cy + i, marker);
        }
        break;
    case TabCtrl::ButtonMenu:
    {
        // A triangle pointing where the menu opens, with a bar above it.
        const bool down = ctrl->GetLayout() == TabCtrl::LayoutTop;
        for (int i = 0; i <= s; ++i)
        {
            const int y = down ? cy - s / 2 + i : cy + s / 2 - i;
            Draw::DrawLine(dc, cx - (s - i), y, cx + (s - i), y, marker);
        }
        const int bar = down ? cy - s / 2 - 2 : cy + s / 2 + 2;
        Draw::DrawLine(dc, cx - s, bar, cx + s, bar, marker);
        break;
    }
    case TabCtrl::ButtonClose:
        for (int d = 0; d < 2; ++d)
        {
            Draw::DrawLine(dc, cx - s + d, cy - s, cx + s + d - 1, cy + s - 1, marker);
            Draw::DrawLine(dc, cx + s + d - 1, cy - s, cx - s + d, cy + s - 1, marker);
        }
        break;
    default:
        break;
    }
}
