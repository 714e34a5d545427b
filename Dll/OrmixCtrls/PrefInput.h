// Input settings: input kind and whether a change is confirmed.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefInput : public CPrefBase {
public:
    CPrefInput();
    CPrefInput(const CPrefInput& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefInput& operator=(const CPrefInput& other);

    virtual ~CPrefInput();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nInputType;
    int32_t m_bConfirm;
};
