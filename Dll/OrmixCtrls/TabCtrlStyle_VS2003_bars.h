// TabCtrlStyle_VS2003_bars: the raised look for tool bars at a window's edge.
#pragma once

#include "TabCtrlStyle_VS2003_client.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2003_bars : public TabCtrlStyle_VS2003_client
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
