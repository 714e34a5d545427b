// Reading canvas records safely: whatever a record claims (a string length,
// a number of children, how deep groups nest) is checked against the bytes
// that the archive still holds before anything is allocated or read.
#pragma once

#include "UITypes.h"

namespace UXK {

// Bytes left to read in a loading archive (its file's remaining length).
ORMIXCTRLS_API ULONGLONG ArchiveBytesLeft(CArchive& ar);

// Throws the archive's end-of-file exception when fewer than `bytes` remain.
ORMIXCTRLS_API void ArchiveRequire(CArchive& ar, ULONGLONG bytes);

// Reads a string in the archive form (narrow or Unicode length prefix);
// a length beyond the remaining bytes raises the end-of-file exception
// instead of an allocation of that size.
ORMIXCTRLS_API void ArchiveReadString(CArchive& ar, CString& text);

// Fewest bytes any object record can take in an archive: the object head
// with empty strings and the coordinate with its eight records.
const ULONGLONG kMinObjectRecordBytes = 365;

// How deep groups may nest inside one record.
const int kMaxGroupNesting = 64;

} // namespace UXK
