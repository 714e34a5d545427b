// Blinking settings: seven values, the first (enable) on.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefBlink : public CPrefBase {
public:
    CPrefBlink();
    CPrefBlink(const CPrefBlink& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefBlink& operator=(const CPrefBlink& other);

    virtual ~CPrefBlink();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nValue[7];
};
