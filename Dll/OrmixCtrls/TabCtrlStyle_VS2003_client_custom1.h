// TabCtrlStyle_VS2003_client_custom1: the raised look on a darker strip with dark captions.
#pragma once

#include "TabCtrlStyle_VS2003_client.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2003_client_custom1 : public TabCtrlStyle_VS2003_client
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
