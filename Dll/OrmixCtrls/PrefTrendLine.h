// One line of a trend: enable and the tag it follows (-1 none).
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefTrendLine : public CPrefBase {
public:
    CPrefTrendLine();
    CPrefTrendLine(const CPrefTrendLine& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefTrendLine& operator=(const CPrefTrendLine& other);

    virtual ~CPrefTrendLine();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_bEnable;
    int32_t m_nTag;
};
