// One item of a CVantuTreeCtrl bound to its tree, so that navigation and item
// edits read as calls on the item. A cursor without a tree does nothing and
// answers with an empty cursor or FALSE.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>
#include "VantuCtrlsApi.h"

class CVantuTreeCtrl;

class VANTUCTRLS_API CTreeCursor
{
public:
    CTreeCursor();
    CTreeCursor(HTREEITEM hItem, CVantuTreeCtrl* pTree);
    CTreeCursor(const CTreeCursor& other);
    ~CTreeCursor();

    CTreeCursor& operator=(const CTreeCursor& other);
    CTreeCursor& operator=(HTREEITEM hItem);
    operator HTREEITEM() const { return m_hTreeItem; }
    CVantuTreeCtrl* GetTree() const { return m_pTree; }

    CTreeCursor AddHead(LPCWSTR strItem, int nImage = -1);
    CTreeCursor AddTail(LPCWSTR strItem, int nImage = -1);
    CTreeCursor AddSort(LPCWSTR strItem, int nImage = -1);
    CTreeCursor InsertAfter(LPCWSTR strItem, HTREEITEM hAfter, int nImage = -1);

    CTreeCursor GetNext(UINT nCode);
    CTreeCursor GetNextSibling() { return GetNext(TVGN_NEXT); }
    CTreeCursor GetPrevSibling() { return GetNext(TVGN_PREVIOUS); }
    CTreeCursor GetParent() { return GetNext(TVGN_PARENT); }
    CTreeCursor GetChild() { return GetNext(TVGN_CHILD); }
    CTreeCursor GetNextVisible() { return GetNext(TVGN_NEXTVISIBLE); }
    CTreeCursor GetPrevVisible() { return GetNext(TVGN_PREVIOUSVISIBLE); }
    CTreeCursor GetFirstVisible() { return GetNext(TVGN_FIRSTVISIBLE); }
    CTreeCursor GetDropHilight() { return GetNext(TVGN_DROPHILITE); }
    CTreeCursor GetSelected() { return GetNext(TVGN_CARET); }
    CTreeCursor GetRoot() { return GetNext(TVGN_ROOT); }

    BOOL Select() { return Select(TVGN_CARET); }
    BOOL Select(UINT nCode);
    BOOL SelectDropTarget() { return Select(TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible() { return Select(TVGN_FIRSTVISIBLE); }
    BOOL Expand(UINT nCode = TVE_EXPAND);
    BOOL EnsureVisible();
    BOOL Delete();
    CEdit* EditLabel();
    CImageList* CreateDragImage();
    BOOL SortChildren();

    CString GetText();
    BOOL SetText(LPCWSTR strItem);
    DWORD_PTR GetData();
    BOOL SetData(DWORD_PTR dwData);
    BOOL GetImage(int& nImage, int& nSelectedImage);
    BOOL SetImage(int nImage, int nSelectedImage);
    int GetImageID();
    UINT GetState(UINT nStateMask);
    BOOL SetState(UINT nState, UINT nStateMask);
    BOOL GetRect(LPRECT lpRect, BOOL bTextOnly);
    BOOL HasChildren();

protected:
    CTreeCursor _Insert(LPCWSTR strItem, int nImage, HTREEITEM hAfter);

    HTREEITEM m_hTreeItem;
    CVantuTreeCtrl* m_pTree;
};
