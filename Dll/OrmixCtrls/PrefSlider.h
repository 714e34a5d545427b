// Slider settings: direction, tag and the value range.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefSlider : public CPrefBase {
public:
    CPrefSlider();
    CPrefSlider(const CPrefSlider& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefSlider& operator=(const CPrefSlider& other);

    virtual ~CPrefSlider();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nDirection;
    int32_t m_nTag;
    int32_t m_nMinValue;
    int32_t m_nMaxValue;
};
