#include "VantuTreeCtrl.h"

CVantuTreeCtrl::CVantuTreeCtrl() {}
CVantuTreeCtrl::~CVantuTreeCtrl() {}

CTreeCursor CVantuTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode)
{
    return CTreeCursor(CTreeCtrl::GetNextItem(hItem, nCode), this);
}

CTreeCursor CVantuTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo)
{
    return CTreeCursor(CTreeCtrl::HitTest(pHitTestInfo), this);
}

CTreeCursor CVantuTreeCtrl::HitTest(CPoint pt, UINT* pFlags) { return CTreeCursor(CTreeCtrl::HitTest(pt, pFlags), this); }

CTreeCursor CVantuTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    return CTreeCursor(CTreeCtrl::InsertItem(lpInsertStruct), this);
}

CTreeCursor CVantuTreeCtrl::InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                       UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return CTreeCursor(CTreeCtrl::InsertItem(nMask, lpszItem, nImage, nSelectedImage, nState, nStateMask, lParam,
                                             hParent, hInsertAfter),
                       this);
}

CTreeCursor CVantuTreeCtrl::InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                       HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}

CTreeCursor CVantuTreeCtrl::InsertItem(LPCWSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

CImageList* CVantuTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CTreeCtrl::SetImageList(pImageList, nImageListType);
}
