// Page settings: action, page number, page name and target.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefPage : public CPrefBase {
public:
    CPrefPage();
    CPrefPage(const CPrefPage& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefPage& operator=(const CPrefPage& other);

    virtual ~CPrefPage();
    virtual void Serialize(CArchive& ar) override;

    int32_t m_nAction;
    int32_t m_nPage;
    CString m_strPage;
    CString m_strTarget;
};
