// The block tab page of the device list.
#pragma once

#include "BlockPage.h"

class COrmixFormMain : public CBlockPage
{
public:
    explicit COrmixFormMain(CWnd* parent = NULL);

    // The tiles of the device list, in chart order; none until the device
    // list canvas is part of the page.
    DeviceTileList DeviceListTiles() const { return DeviceTileList(); }
};
