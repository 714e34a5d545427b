// The block tab page of the crossover.
#pragma once

#include "BlockPage.h"

class COrmixFormCrossover : public CBlockPage
{
public:
    explicit COrmixFormCrossover(CWnd* parent = NULL);
};
