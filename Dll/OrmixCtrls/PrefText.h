// Text settings: a format kind and its format text.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefText : public CPrefBase {
public:
    CPrefText();
    CPrefText(const CPrefText& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefText& operator=(const CPrefText& other);

    virtual ~CPrefText();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nFormat;
    CString m_strFormat;
};
