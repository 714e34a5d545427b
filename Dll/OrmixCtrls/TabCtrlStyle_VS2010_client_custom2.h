// TabCtrlStyle_VS2010_client_custom2: the flat tabs on a light strip with dark captions.
#pragma once

#include "TabCtrlStyle_VS2010_client.h"

class ORMIXCTRLS_API TabCtrlStyle_VS2010_client_custom2 : public TabCtrlStyle_VS2010_client
{
protected:
    const TabCtrlPalette& GetPalette() override;
};
