// TabCtrlStyle_VS2010_client: flat tabs on a dark blue strip; the selected tab is brighter while the control holds the focus.
#pragma once

#include "TabCtrlStyle_base.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2010_client : public TabCtrlStyle_base
{
public:
    void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;

protected:
    const TabCtrlPalette& GetPalette() override;
};
