#include "UIArchive.h"

#include <vector>

namespace UXK {

ULONGLONG ArchiveBytesLeft(CArchive& ar)
{
    CFile* file = ar.GetFile();
    if (file == nullptr)
        return 0;
    // Flushing a loading archive hands its unread buffer back to the file,
    // so the file position is the archive's own reading position.
    ar.Flush();
    const ULONGLONG length = file->GetLength();
    const ULONGLONG position = file->GetPosition();
    return position < length ? length - position : 0;
}

void ArchiveRequire(CArchive& ar, ULONGLONG bytes)
{
    if (ArchiveBytesLeft(ar) < bytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

void ArchiveReadString(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly);

    // The length prefix of the narrow or the Unicode form.
    int nCharSize = 1;
    const ULONGLONG length = CArchive::ReadStringLength(ar, nCharSize);
    const ULONGLONG charSize = nCharSize == 2 ? 2 : 1;

    if (length > 0x7FFFFFFF / charSize)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    const ULONGLONG bytes = length * charSize;
    ArchiveRequire(ar, bytes);

    if (charSize == 2) {
        std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
        if (length > 0 && ar.Read(buffer.data(), static_cast<UINT>(bytes)) != bytes)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        text = CString(buffer.data(), static_cast<int>(length));
    } else {
        std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
        if (length > 0 && ar.Read(buffer.data(), static_cast<UINT>(bytes)) != bytes)
            AfxThrowArchiveException(CArchiveException::endOfFile);
        text = CString(CStringA(buffer.data(), static_cast<int>(length)));
    }
}

} // namespace UXK
