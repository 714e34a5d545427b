// TabCtrlStyle_VS2008_bars_blue: the pale bars in blue.
#pragma once

#include "TabCtrlStyle_VS2008_bars_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_blue : public TabCtrlStyle_VS2008_bars_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
