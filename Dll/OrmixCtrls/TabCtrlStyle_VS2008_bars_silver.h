// TabCtrlStyle_VS2008_bars_silver: the pale bars in silver.
#pragma once

#include "TabCtrlStyle_VS2008_bars_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_silver : public TabCtrlStyle_VS2008_bars_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
