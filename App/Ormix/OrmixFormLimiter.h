// The block tab page of the limiter.
#pragma once

#include "BlockPage.h"

class COrmixFormLimiter : public CBlockPage
{
public:
    explicit COrmixFormLimiter(CWnd* parent = NULL);

protected:
    // The page's caption and device id along its bottom edge.
    void DrawHeader(CDC& dc) override;
};
