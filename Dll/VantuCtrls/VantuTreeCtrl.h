// A tree control whose item queries answer with item cursors.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>

#include "TreeCursor.h"
#include "VantuCtrlsApi.h"

class VANTUCTRLS_API CVantuTreeCtrl : public CTreeCtrl
{
public:
    CVantuTreeCtrl();
    virtual ~CVantuTreeCtrl();

    CTreeCursor GetNextItem(HTREEITEM hItem, UINT nCode);
    CTreeCursor GetChildItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_CHILD); }
    CTreeCursor GetNextSiblingItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_NEXT); }
    CTreeCursor GetPrevSiblingItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_PREVIOUS); }
    CTreeCursor GetParentItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_PARENT); }
    CTreeCursor GetNextVisibleItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
    CTreeCursor GetPrevVisibleItem(HTREEITEM hItem) { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
    CTreeCursor GetFirstVisibleItem() { return GetNextItem(NULL, TVGN_FIRSTVISIBLE); }
    CTreeCursor GetDropHilightItem() { return GetNextItem(NULL, TVGN_DROPHILITE); }
    CTreeCursor GetSelectedItem() { return GetNextItem(NULL, TVGN_CARET); }
    CTreeCursor GetRootItem() { return GetNextItem(NULL, TVGN_ROOT); }

    CTreeCursor HitTest(TVHITTESTINFO* pHitTestInfo);
    CTreeCursor HitTest(CPoint pt, UINT* pFlags = NULL);

    CTreeCursor InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    CTreeCursor InsertItem(UINT nMask, LPCWSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                           UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    CTreeCursor InsertItem(LPCWSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                           HTREEITEM hInsertAfter = TVI_LAST);
    CTreeCursor InsertItem(LPCWSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);

    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
};
