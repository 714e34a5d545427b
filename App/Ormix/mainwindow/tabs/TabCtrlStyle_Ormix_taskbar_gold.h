// TabCtrlStyle_Ormix_taskbar_gold: the task bar of the main window - white
// captions on a dark grey gradient; the pressed button black with light
// corners, the hovered one a blue-grey gradient, a disabled one nothing.
#pragma once

#include "TabCtrlStyle_VS2010_bars.h"

class TabCtrlStyle_Ormix_taskbar_gold : public TabCtrlStyle_VS2010_bars
{
public:
    COLORREF GetCtrlAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetWndsAreaBackColor(TabCtrl* ctrl) override;
    COLORREF GetTabTextColor(TabCtrl* ctrl, HTAB tab) override;
    COLORREF GetEmptyWndsAreaBackColor(TabCtrl* ctrl) override;
    void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;
    void DrawCtrlAreaBack(TabCtrl* ctrl, CDC* dc, const CRect* rect) override;
};
