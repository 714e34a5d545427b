#include "VantuTreeView.h"

IMPLEMENT_DYNCREATE(CVantuTreeView, CCtrlView)

BEGIN_MESSAGE_MAP(CVantuTreeView, CCtrlView)
END_MESSAGE_MAP()

CVantuTreeView::CVantuTreeView() : CCtrlView(WC_TREEVIEWW, WS_CHILD | WS_VISIBLE | WS_BORDER) {}

CVantuTreeView::~CVantuTreeView() { m_imageList.DeleteImageList(); }

void CVantuTreeView::CreateTreeImage(int nOverlay, UINT nBitmapID, int cx, int /*nIgnored*/, int nGrow, COLORREF crMask)
{
    // The tree lets go of its list before the view's own goes.
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, 0);
    m_imageList.DeleteImageList();
    if (nOverlay <= 0)
        return;
    if (!m_imageList.Create(nBitmapID, cx, nGrow, crMask))
        return;
    m_imageList.SetOverlayImage(nOverlay, 1);
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, (LPARAM)m_imageList.m_hImageList);
}

void CVantuTreeView::SetTreeImage(CImageList* pList, int /*nIgnored*/)
{
    SendMessage(TVM_SETIMAGELIST, TVSIL_NORMAL, (LPARAM)(pList ? pList->m_hImageList : NULL));
    if (pList == NULL)
        m_imageList.DeleteImageList();
}

HTREEITEM CVantuTreeView::FindChildCtrl(HTREEITEM hParent, CString& sName)
{
    for (HTREEITEM h = (HTREEITEM)SendMessage(TVM_GETNEXTITEM, TVGN_CHILD, (LPARAM)hParent); h != NULL;
         h = (HTREEITEM)SendMessage(TVM_GETNEXTITEM, TVGN_NEXT, (LPARAM)h)) {
        wchar_t text[1024] = {};
        TVITEMW item = {};
        item.mask = TVIF_TEXT;
        item.hItem = h;
        item.pszText = text;
        item.cchTextMax = 1024;
        SendMessage(TVM_GETITEMW, 0, (LPARAM)&item);
        if (text[0] != 0 && sName.CompareNoCase(text) == 0)
            return h;
    }
    return NULL;
}

BOOL CVantuTreeView::IsChildNodeOf(HTREEITEM hItem, HTREEITEM hAncestor)
{
    for (HTREEITEM h = hItem; h != NULL; h = (HTREEITEM)SendMessage(TVM_GETNEXTITEM, TVGN_PARENT, (LPARAM)h))
        if (h == hAncestor)
            return TRUE;
    return FALSE;
}
