// TabCtrlStyle_VS2008_bars_classic: the gradient tabs, paler, for tool bars.
#pragma once

#include "TabCtrlStyle_VS2008_client_classic.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2008_bars_classic : public TabCtrlStyle_VS2008_client_classic
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
