// TabCtrlStyle_VS2008_bars_olive: the pale bars in olive.
#pragma once

#include "TabCtrlStyle_VS2008_bars_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_olive : public TabCtrlStyle_VS2008_bars_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
