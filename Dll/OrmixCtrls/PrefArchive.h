// Field-by-field archive helpers shared by the preference records: one call
// per field, in the direction of the archive, so that every record's store
// and load keep the same order by construction.
#pragma once

#include <afx.h>
#include <stdint.h>

#include "UIArchive.h"

namespace PrefArchive {

inline void Value(CArchive& ar, int32_t& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

inline void Value(CArchive& ar, DWORD& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

inline void Value(CArchive& ar, float& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// Texts are read with their length checked against the bytes left, so a
// damaged record cannot ask for a huge allocation.
inline void Text(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        UXK::ArchiveReadString(ar, text);
}

// A raw block of bytes; a short read is the archive's end-of-file error.
inline void Block(CArchive& ar, void* data, UINT size)
{
    if (ar.IsStoring()) {
        ar.Write(data, size);
    } else if (ar.Read(data, size) != size) {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}

} // namespace PrefArchive
