// TabCtrlStyle_VS2008_client_classic: gradient tabs with cut corners, an outer border and two inner side lines, in grey.
#pragma once

#include "TabCtrlStyle_base.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_client_classic : public TabCtrlStyle_base
{
public:
    void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;

protected:
    const TabCtrlPalette& GetPalette() override;
};
