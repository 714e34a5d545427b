// The block tab page of the graphic EQ.
#pragma once

#include "BlockPage.h"

class COrmixFormGeq1 : public CBlockPage
{
public:
    explicit COrmixFormGeq1(CWnd* parent = NULL);
};
