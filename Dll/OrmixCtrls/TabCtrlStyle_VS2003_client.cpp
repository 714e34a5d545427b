#include "TabCtrlStyle_VS2003_client.h"

const TabCtrlPalette& TabCtrlStyle_VS2003_client::GetPalette()
{
    return TabCtrlStyle_base::GetPalette();
}

void TabCtrlStyle_VS2003_client::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn)
{
    TabCtrlStyle_base::DrawTabBack(ctrl, dc, tab, rect, rgn);
}
