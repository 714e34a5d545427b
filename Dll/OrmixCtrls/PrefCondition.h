// Behaviour conditions of an object: sixteen values.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefCondition : public CPrefBase {
public:
    CPrefCondition();
    CPrefCondition(const CPrefCondition& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefCondition& operator=(const CPrefCondition& other);

    virtual ~CPrefCondition();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nValue[16];
};
