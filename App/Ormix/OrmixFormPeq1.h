// The block tab page of the input side's parametric EQ.
#pragma once

#include "BlockPage.h"

class COrmixFormPeq1 : public CBlockPage
{
public:
    explicit COrmixFormPeq1(CWnd* parent = NULL);
};
