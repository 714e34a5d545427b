// Hiding conditions: seven values.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefHide : public CPrefBase {
public:
    CPrefHide();
    CPrefHide(const CPrefHide& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefHide& operator=(const CPrefHide& other);

    virtual ~CPrefHide();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nValue[7];
};
