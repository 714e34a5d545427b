// TabCtrlStyle_VS2003_client: raised selected tab on a light strip, thin separators between the others.
#pragma once

#include "TabCtrlStyle_base.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2003_client : public TabCtrlStyle_base
{
public:
    void DrawTabBack(TabCtrl* ctrl, CDC* dc, HTAB tab, const CRect* rect, CRgn* rgn) override;

protected:
    const TabCtrlPalette& GetPalette() override;
};
