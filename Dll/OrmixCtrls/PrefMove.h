// Move settings: enable, direction, step (a float) and the value range.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefMove : public CPrefBase {
public:
    CPrefMove();
    CPrefMove(const CPrefMove& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefMove& operator=(const CPrefMove& other);

    virtual ~CPrefMove();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_bEnable;
    int32_t m_nDirection;
    float m_fStep;
    int32_t m_nMinValue;
    int32_t m_nMaxValue;
};
