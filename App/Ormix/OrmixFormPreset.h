// The block tab page of the presets.
#pragma once

#include "BlockPage.h"

class COrmixFormPreset : public CBlockPage
{
public:
    explicit COrmixFormPreset(CWnd* parent = NULL);
};
