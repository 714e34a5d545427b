// TabCtrlStyle_Ormix_client_gold: the client tabs of the main window - black
// tabs with light grey borders and blue captions on a light grey strip,
// painted by the olive gradient painter.
#pragma once

#include "TabCtrlStyle_VS2008_client_olive.h"

class TabCtrlStyle_Ormix_client_gold : public TabCtrlStyle_VS2008_client_olive
{
public:
    COLORREF GetCtrlAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetTabTextColor(TabCtrl* ctrl, HTAB tab) override;
    COLORREF GetEmptyWndsAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetTabBorderColor(TabCtrl* ctrl, bool active, bool disable) override;
    COLORREF GetTabOutlineColor(TabCtrl* ctrl, bool active, bool hover, bool disable, bool left) override;
    COLORREF GetTabGradientLightColor(TabCtrl* ctrl, bool active, bool hover, bool disable) override;
    COLORREF GetTabGradientDarkColor(TabCtrl* ctrl, bool active, bool hover, bool disable) override;
};
