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

BOOL CEnBitmap::LoadImageFromMemory(const void* pData, size_t nSize, COLORREF crBack)
{
    DeleteObject();
    if (!pData || nSize == 0 || nSize > 0x7FFFFFFF)
        return FALSE;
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
