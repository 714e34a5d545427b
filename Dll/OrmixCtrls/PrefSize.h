// Size settings: enable, direction, anchor, smallest size and the value range.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefSize : public CPrefBase {
public:
    CPrefSize();
    CPrefSize(const CPrefSize& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefSize& operator=(const CPrefSize& other);

    virtual ~CPrefSize();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_bEnable;
    int32_t m_nDirection;
    int32_t m_nAnchor;
    int32_t m_nMinSize;
    int32_t m_nMinValue;
    int32_t m_nMaxValue;
};
