#include "TabCtrlStyle_VS2008_client_classic.h"

const TabCtrlPalette& TabCtrlStyle_VS2008_client_classic::GetPalette()
{
    return TabCtrlStyle_base::GetPalette();
}

void TabCtrlStyle_VS2008_client_classic::DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn)
{
    TabCtrlStyle_base::DrawTabBack(ctrl, dc, tab, rect, rgn);
}
