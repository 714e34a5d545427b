// Fill settings: fill kind, image file, gradient and the three fill colours.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefFill : public CPrefBase {
public:
    CPrefFill();
    CPrefFill(const CPrefFill& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefFill& operator=(const CPrefFill& other);

    virtual ~CPrefFill();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nFillType;
    CString m_strImageFile;
    int32_t m_nGradientType;
    int32_t m_nGradientDirection;
    int32_t m_nTransparency;
    DWORD m_clrFill;
    DWORD m_clrGradientFrom;
    DWORD m_clrGradientTo;
};
