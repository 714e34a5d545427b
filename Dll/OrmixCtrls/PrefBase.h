// Base of the per-object preference records: a name and the record's own
// fields, each record able to write and read itself through an archive.
#pragma once

#include <afx.h>
#include <stdint.h>

#include "OrmixCtrlsApi.h"

class ORMIXCTRLS_API CPrefBase {
public:
    CPrefBase();
    CPrefBase(const CPrefBase& other);
    // Copies the name: only the base assignment does; the records derived
    // from it keep their own names when assigned.
    CPrefBase& operator=(const CPrefBase& other);

    virtual ~CPrefBase();
    // The name, then (in derived records) the fields in declaration order.
    virtual void Serialize(CArchive& ar);

    CString m_strName;
};
