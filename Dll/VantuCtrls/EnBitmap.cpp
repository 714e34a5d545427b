#include "EnBitmap.h"

#include <objidl.h>
#include <shlwapi.h>
#include <gdiplus.h>

CEnBitmap::CEnBitmap() = default;
CEnBitmap::~CEnBitmap() = default;

BOOL CEnBitmap::LoadImage(UINT uIDRes, LPCTSTR szResourceType, HMODULE hInst, COLORREF crBack)
{
    DeleteObject();
    if (!hInst)
        hInst = ::GetModuleHandleW(NULL);
    HRSRC hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(uIDRes), szResourceType);
    if (!hRes)
        return FALSE;
    const DWORD size = ::SizeofResource(hInst, hRes);
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    const void* pData = hData ? ::LockResource(hData) : NULL;
    if (!pData || size == 0)
        return FALSE;
    return LoadImageFromMemory(pData, size, crBack);
}

BOOL CEnBitmap::LoadImage(LPCTSTR szImagePath, COLORREF crBack)
{
    DeleteObject();
    if (!szImagePath || !*szImagePath)
        return FALSE;
    IStream* pStream = NULL;
    if (FAILED(::SHCreateStreamOnFileW(szImagePath, STGM_READ | STGM_SHARE_DENY_WRITE, &pStream)) || !pStream)
        return FALSE;
    const BOOL ok = AttachDecoded(pStream, crBack);
    pStream->Release();
    return ok;
}

namespace {
// An uncompressed 24- or 32-bit Windows bitmap, as the pictures of the program
// are stored: made into a 32-bit DIB section here, as GDI+ would make it, but
// without starting GDI+'s image codecs (Wine loads them at the first decode,
// which cost the splash tens of milliseconds before it could show). NULL for
// anything else, which GDI+ decodes.
HBITMAP DecodePlainBitmap(const BYTE* data, size_t size)
{
    if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || data[0] != 'B' || data[1] != 'M')
        return NULL;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    memcpy(&file, data, sizeof(file));
    memcpy(&info, data + sizeof(file), sizeof(info));
    const LONG width = info.biWidth;
    const LONG rows = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    if (info.biSize < sizeof(BITMAPINFOHEADER) || info.biCompression != BI_RGB || info.biPlanes != 1 ||
        (info.biBitCount != 24 && info.biBitCount != 32) || width <= 0 || rows <= 0 || width > 32768 ||
        rows > 32768)
        return NULL;
    const size_t stride = ((static_cast<size_t>(width) * info.biBitCount + 31) / 32) * 4;
    if (file.bfOffBits >= size || stride * static_cast<size_t>(rows) > size - file.bfOffBits)
        return NULL;
    BITMAPINFO target = {};
    target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    target.bmiHeader.biWidth = width;
    target.bmiHeader.biHeight = -rows;   // top-down
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 32;
    target.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(NULL, &target, DIB_RGB_COLORS, &bits, NULL, 0);
    if (bitmap == NULL || bits == nullptr)
        return bitmap;
    const BYTE* pixels = data + file.bfOffBits;
    const bool bottomUp = info.biHeight > 0;
    for (LONG y = 0; y < rows; ++y) {
        const BYTE* row = pixels + stride * static_cast<size_t>(bottomUp ? rows - 1 - y : y);
        DWORD* out = static_cast<DWORD*>(bits) + static_cast<size_t>(y) * static_cast<size_t>(width);
        const int step = info.biBitCount / 8;
        for (LONG x = 0; x < width; ++x, row += step)
            out[x] = 0xFF000000u | (static_cast<DWORD>(row[2]) << 16) | (static_cast<DWORD>(row[1]) << 8) | row[0];
    }
    return bitmap;
}
} // namespace

BOOL CEnBitmap::LoadImageFromMemory(const void* pData, size_t nSize, COLORREF crBack)
{
    DeleteObject();
    if (!pData || nSize == 0 || nSize > 0x7FFFFFFF)
        return FALSE;
    if (HBITMAP plain = DecodePlainBitmap(static_cast<const BYTE*>(pData), nSize))
        return Attach(plain);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (!hCopy)
        return FALSE;
    void* p = ::GlobalLock(hCopy);
    memcpy(p, pData, nSize);
    ::GlobalUnlock(hCopy);
    IStream* pStream = NULL;
    if (FAILED(::CreateStreamOnHGlobal(hCopy, TRUE, &pStream)) || !pStream) {
        ::GlobalFree(hCopy);
        return FALSE;
    }
    const BOOL ok = AttachDecoded(pStream, crBack);
    pStream->Release();  // frees hCopy
    return ok;
}

BOOL CEnBitmap::AttachDecoded(IStream* pStream, COLORREF crBack)
{
    Gdiplus::Bitmap* pBitmap = Gdiplus::Bitmap::FromStream(pStream);
    if (!pBitmap)
        return FALSE;
    BOOL ok = FALSE;
    if (pBitmap->GetLastStatus() == Gdiplus::Ok && pBitmap->GetWidth() > 0 && pBitmap->GetHeight() > 0) {
        HBITMAP hBitmap = NULL;
        const Gdiplus::Color back(255, GetRValue(crBack), GetGValue(crBack), GetBValue(crBack));
        if (pBitmap->GetHBITMAP(back, &hBitmap) == Gdiplus::Ok && hBitmap)
            ok = Attach(hBitmap);
    }
    delete pBitmap;
    return ok;
}

CSize CEnBitmap::GetSize() const
{
    BITMAP bm = {};
    if (!m_hObject || !::GetObjectW(m_hObject, sizeof(bm), &bm))
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}
