// A view that is a tree control, with an image list of its own and two item searches.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>

#include "VantuCtrlsApi.h"

class VANTUCTRLS_API CVantuTreeView : public CCtrlView
{
    DECLARE_DYNCREATE(CVantuTreeView)
public:
    CVantuTreeView();
    virtual ~CVantuTreeView();

    // Images of width cx cut from a bitmap resource, masked by crMask; image
    // nOverlay is overlay 1. nOverlay 0 or less leaves the tree without images.
    void CreateTreeImage(int nOverlay, UINT nBitmapID, int cx, int nIgnored, int nGrow, COLORREF crMask);
    // Another image list (or none, which also drops the view's own).
    void SetTreeImage(CImageList* pList, int nIgnored);
    CImageList& GetOwnImageList() { return m_imageList; }

    // The first direct child of hParent whose text is sName, ignoring case.
    HTREEITEM FindChildCtrl(HTREEITEM hParent, CString& sName);
    // TRUE when hAncestor is hItem or one of its parents.
    BOOL IsChildNodeOf(HTREEITEM hItem, HTREEITEM hAncestor);

protected:
    CImageList m_imageList;
    DECLARE_MESSAGE_MAP()
};
