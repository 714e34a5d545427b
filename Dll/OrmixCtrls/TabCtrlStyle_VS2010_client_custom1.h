// TabCtrlStyle_VS2010_client_custom1: the flat tabs on a charcoal strip.
#pragma once

#include "TabCtrlStyle_VS2010_client.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2010_client_custom1 : public TabCtrlStyle_VS2010_client
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
