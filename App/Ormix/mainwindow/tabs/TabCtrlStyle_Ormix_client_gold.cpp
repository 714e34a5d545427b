#include "TabCtrlStyle_Ormix_client_gold.h"

namespace {
const COLORREF kStrip = RGB(224, 224, 224);
const COLORREF kLight = RGB(235, 235, 235);
const COLORREF kGold = RGB(155, 135, 67);
const COLORREF kCaption = RGB(30, 144, 255);
const COLORREF kBlack = RGB(0, 0, 0);
} // namespace

COLORREF TabCtrlStyle_Ormix_client_gold::GetCtrlAreaBackColor(TabCtrl*) { return kStrip; }
COLORREF TabCtrlStyle_Ormix_client_gold::GetTabTextColor(TabCtrl*, HTAB) { return kCaption; }
COLORREF TabCtrlStyle_Ormix_client_gold::GetEmptyWndsAreaBackColor(TabCtrl*) { return kStrip; }

COLORREF TabCtrlStyle_Ormix_client_gold::GetTabBorderColor(TabCtrl*, bool active, bool disable)
{
    return active || disable ? kLight : kBlack;
}

COLORREF TabCtrlStyle_Ormix_client_gold::GetTabOutlineColor(TabCtrl*, bool active, bool hover, bool disable, bool left)
{
    if (active || (hover && !disable))
        return kLight;
    if (disable)
        return kGold;
    return left ? kLight : kBlack;
}

COLORREF TabCtrlStyle_Ormix_client_gold::GetTabGradientLightColor(TabCtrl*, bool, bool, bool) { return kBlack; }
COLORREF TabCtrlStyle_Ormix_client_gold::GetTabGradientDarkColor(TabCtrl*, bool, bool, bool) { return kBlack; }
