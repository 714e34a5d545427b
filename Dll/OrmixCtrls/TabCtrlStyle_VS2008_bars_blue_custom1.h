// TabCtrlStyle_VS2008_bars_blue_custom1: the pale blue bars with a white selected tab.
#pragma once

#include "TabCtrlStyle_VS2008_bars_blue.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_blue_custom1 : public TabCtrlStyle_VS2008_bars_blue
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
