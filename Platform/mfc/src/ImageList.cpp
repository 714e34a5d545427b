// CImageList.
#include "AfxState.h"
#include "afxcmn.h"

#include <unordered_map>

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace
{
// Image lists are used on the thread that made them; the maps are guarded all the same.
CRITICAL_SECTION& MapLock()
{
    static CRITICAL_SECTION cs;
    static bool init = (::InitializeCriticalSection(&cs), true);
    (void)init;
    return cs;
}
std::unordered_map<HIMAGELIST, CImageList*>& Permanent()
{
    static std::unordered_map<HIMAGELIST, CImageList*> map;
    return map;
}
thread_local std::unordered_map<HIMAGELIST, CImageList*> t_temporary;

struct MapGuard
{
    MapGuard() { ::EnterCriticalSection(&MapLock()); }
    ~MapGuard() { ::LeaveCriticalSection(&MapLock()); }
};
}

CImageList::CImageList() : m_hImageList(NULL) {}

CImageList::~CImageList() { DeleteImageList(); }

HIMAGELIST CImageList::GetSafeHandle() const { return this == NULL ? NULL : m_hImageList; }

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    MapGuard guard;
    auto it = Permanent().find(hImageList);
    return it == Permanent().end() ? NULL : it->second;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return NULL;
    if (CImageList* p = FromHandlePermanent(hImageList))
        return p;
    auto it = t_temporary.find(hImageList);
    if (it != t_temporary.end())
        return it->second;
    CImageList* p = new CImageList;
    p->m_hImageList = hImageList;  // not entered in the permanent map: never destroyed by the wrapper
    t_temporary[hImageList] = p;
    return p;
}

void PASCAL CImageList::DeleteTempMap()
{
    std::unordered_map<HIMAGELIST, CImageList*> temps;
    temps.swap(t_temporary);
    for (auto& e : temps)
    {
        e.second->m_hImageList = NULL;
        delete e.second;
    }
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL || m_hImageList != NULL)
        return FALSE;
    m_hImageList = hImageList;
    MapGuard guard;
    Permanent()[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    if (h != NULL)
    {
        MapGuard guard;
        auto it = Permanent().find(h);
        if (it != Permanent().end() && it->second == this)
            Permanent().erase(it);
    }
    m_hImageList = NULL;
    return h;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == NULL)
        return FALSE;
    // Only a list this object owns (entered in the permanent map) is destroyed.
    const bool owned = FromHandlePermanent(m_hImageList) == this;
    HIMAGELIST h = Detach();
    return owned ? ImageList_Destroy(h) : TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    AfxInitCommonControlsOnce();
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    AfxInitCommonControlsOnce();
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, (LPCTSTR)RT_BITMAP);
    if (hInst == NULL)
        return FALSE;
    return Attach(ImageList_LoadImageW(hInst, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCEW(nBitmapID), cx, nGrow, crMask);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), (HBITMAP)pbmMask->GetSafeHandle());
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), crMask);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}
