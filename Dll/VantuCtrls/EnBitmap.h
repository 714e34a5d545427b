// A bitmap loaded from a picture: a resource of a named type ("JPG" holds JPEG
// and BMP files alike) or a file, decoded by GDI+ into a 32-bit DIB section.
// GDI+ must have been started by the program (or a test's fixture).
#pragma once
#include <afxwin.h>
#include "VantuCtrlsApi.h"

class VANTUCTRLS_API CEnBitmap : public CBitmap
{
public:
    CEnBitmap();
    virtual ~CEnBitmap();

    // Resource uIDRes of type szResourceType from hInst (NULL: the program's own
    // image). Transparent pixels are laid over crBack. FALSE when the resource is
    // missing or is no picture GDI+ can read; the bitmap is then empty.
    BOOL LoadImage(UINT uIDRes, LPCTSTR szResourceType, HMODULE hInst = NULL, COLORREF crBack = 0);
    BOOL LoadImage(LPCTSTR szImagePath, COLORREF crBack = 0);
    // Picture bytes already in memory (a file's whole content).
    BOOL LoadImageFromMemory(const void* pData, size_t nSize, COLORREF crBack = 0);

    CSize GetSize() const;

private:
    BOOL AttachDecoded(class IStream* pStream, COLORREF crBack);
};
