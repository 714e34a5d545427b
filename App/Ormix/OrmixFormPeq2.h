// The block tab page of the output side's parametric EQ.
#pragma once

#include "BlockPage.h"

class COrmixFormPeq2 : public CBlockPage
{
public:
    explicit COrmixFormPeq2(CWnd* parent = NULL);
};
