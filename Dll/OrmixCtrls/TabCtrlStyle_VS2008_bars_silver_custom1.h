// TabCtrlStyle_VS2008_bars_silver_custom1: the pale silver bars with a white selected tab.
#pragma once

#include "TabCtrlStyle_VS2008_bars_silver.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_silver_custom1 : public TabCtrlStyle_VS2008_bars_silver
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
