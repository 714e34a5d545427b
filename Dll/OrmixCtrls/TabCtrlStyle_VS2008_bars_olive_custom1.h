// TabCtrlStyle_VS2008_bars_olive_custom1: the pale olive bars with a white selected tab.
#pragma once

#include "TabCtrlStyle_VS2008_bars_olive.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_olive_custom1 : public TabCtrlStyle_VS2008_bars_olive
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
