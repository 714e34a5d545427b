// TabCtrlStyle_VS2010_bars: the flat tabs for tool bars, the selected one merging into the windows area.
#pragma once

#include "TabCtrlStyle_VS2010_client.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2010_bars : public TabCtrlStyle_VS2010_client
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
