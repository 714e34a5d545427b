// The block tab page of the device list.
#pragma once

#include "BlockPage.h"

class COrmixFormMain : public CBlockPage
{
public:
    explicit COrmixFormMain(CWnd* parent = NULL);
};
