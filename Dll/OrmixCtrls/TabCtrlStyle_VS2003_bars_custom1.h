// TabCtrlStyle_VS2003_bars_custom1: the tool-bar look in warmer colours.
#pragma once

#include "TabCtrlStyle_VS2003_bars.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2003_bars_custom1 : public TabCtrlStyle_VS2003_bars
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
