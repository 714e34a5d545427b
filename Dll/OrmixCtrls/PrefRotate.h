// Rotation settings: enable, sweep angle, value range and the centre (one raw 8-byte point).
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefRotate : public CPrefBase {
public:
    CPrefRotate();
    CPrefRotate(const CPrefRotate& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefRotate& operator=(const CPrefRotate& other);

    virtual ~CPrefRotate();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_bEnable;
    int32_t m_nAngle;
    int32_t m_nMinValue;
    int32_t m_nMaxValue;
    CPoint m_ptCenter;
};
