// TabCtrlStyle_VS2008_bars_classic_custom1: the pale grey bars with a white selected tab.
#pragma once

#include "TabCtrlStyle_VS2008_bars_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_classic_custom1 : public TabCtrlStyle_VS2008_bars_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
