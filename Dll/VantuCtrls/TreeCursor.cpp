#include "TreeCursor.h"

#include "VantuTreeCtrl.h"

CTreeCursor::CTreeCursor() : m_hTreeItem(NULL), m_pTree(NULL) {}
CTreeCursor::CTreeCursor(HTREEITEM hItem, CVantuTreeCtrl* pTree) : m_hTreeItem(hItem), m_pTree(pTree) {}
CTreeCursor::CTreeCursor(const CTreeCursor& other) : m_hTreeItem(other.m_hTreeItem), m_pTree(other.m_pTree) {}
CTreeCursor::~CTreeCursor() {}

CTreeCursor& CTreeCursor::operator=(const CTreeCursor& other)
{
    if (this != &other) {
        m_hTreeItem = other.m_hTreeItem;
        m_pTree = other.m_pTree;
    }
    return *this;
}

CTreeCursor& CTreeCursor::operator=(HTREEITEM hItem)
{
    m_hTreeItem = hItem;
    return *this;
}

CTreeCursor CTreeCursor::_Insert(LPCWSTR strItem, int nImage, HTREEITEM hAfter)
{
    if (m_pTree == NULL || m_pTree->GetSafeHwnd() == NULL)
        return CTreeCursor();
    TVINSERTSTRUCTW ins = {};
    ins.hParent = m_hTreeItem;
    ins.hInsertAfter = hAfter;
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<LPWSTR>(strItem);
    if (nImage != -1) {
        ins.item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        ins.item.iImage = nImage;
        ins.item.iSelectedImage = nImage;
    }
    return CTreeCursor(m_pTree->CTreeCtrl::InsertItem(&ins), m_pTree);
}

CTreeCursor CTreeCursor::AddHead(LPCWSTR strItem, int nImage) { return _Insert(strItem, nImage, TVI_FIRST); }
CTreeCursor CTreeCursor::AddTail(LPCWSTR strItem, int nImage) { return _Insert(strItem, nImage, TVI_LAST); }
CTreeCursor CTreeCursor::AddSort(LPCWSTR strItem, int nImage) { return _Insert(strItem, nImage, TVI_SORT); }
CTreeCursor CTreeCursor::InsertAfter(LPCWSTR strItem, HTREEITEM hAfter, int nImage)
{
    return _Insert(strItem, nImage, hAfter);
}

CTreeCursor CTreeCursor::GetNext(UINT nCode)
{
    if (m_pTree == NULL || m_pTree->GetSafeHwnd() == NULL)
        return CTreeCursor();
    return m_pTree->GetNextItem(m_hTreeItem, nCode);
}

// Every edit below needs a tree with a window.
#define TREE_OR(fail)                                          \
    if (m_pTree == NULL || m_pTree->GetSafeHwnd() == NULL)     \
        return fail;

BOOL CTreeCursor::Select(UINT nCode) { TREE_OR(FALSE) return m_pTree->CTreeCtrl::Select(m_hTreeItem, nCode); }
BOOL CTreeCursor::Expand(UINT nCode) { TREE_OR(FALSE) return m_pTree->CTreeCtrl::Expand(m_hTreeItem, nCode); }
BOOL CTreeCursor::EnsureVisible() { TREE_OR(FALSE) return m_pTree->CTreeCtrl::EnsureVisible(m_hTreeItem); }
BOOL CTreeCursor::Delete() { TREE_OR(FALSE) return m_pTree->CTreeCtrl::DeleteItem(m_hTreeItem); }
CEdit* CTreeCursor::EditLabel() { TREE_OR(NULL) return m_pTree->CTreeCtrl::EditLabel(m_hTreeItem); }
CImageList* CTreeCursor::CreateDragImage() { TREE_OR(NULL) return m_pTree->CTreeCtrl::CreateDragImage(m_hTreeItem); }
BOOL CTreeCursor::SortChildren() { TREE_OR(FALSE) return m_pTree->CTreeCtrl::SortChildren(m_hTreeItem); }
CString CTreeCursor::GetText() { TREE_OR(CString()) return m_pTree->CTreeCtrl::GetItemText(m_hTreeItem); }
BOOL CTreeCursor::SetText(LPCWSTR strItem) { TREE_OR(FALSE) return m_pTree->CTreeCtrl::SetItemText(m_hTreeItem, strItem); }
DWORD_PTR CTreeCursor::GetData() { TREE_OR(0) return m_pTree->CTreeCtrl::GetItemData(m_hTreeItem); }
BOOL CTreeCursor::SetData(DWORD_PTR dwData) { TREE_OR(FALSE) return m_pTree->CTreeCtrl::SetItemData(m_hTreeItem, dwData); }
BOOL CTreeCursor::GetImage(int& nImage, int& nSelectedImage)
{
    TREE_OR(FALSE) return m_pTree->CTreeCtrl::GetItemImage(m_hTreeItem, nImage, nSelectedImage);
}
BOOL CTreeCursor::SetImage(int nImage, int nSelectedImage)
{
    TREE_OR(FALSE) return m_pTree->CTreeCtrl::SetItemImage(m_hTreeItem, nImage, nSelectedImage);
}
int CTreeCursor::GetImageID()
{
    TREE_OR(-1)
    TVITEMW item = {};
    item.mask = TVIF_HANDLE | TVIF_IMAGE;
    item.hItem = m_hTreeItem;
    if (!m_pTree->CTreeCtrl::GetItem(&item))
        return -1;
    return item.iImage;
}
UINT CTreeCursor::GetState(UINT nStateMask) { TREE_OR(0) return m_pTree->CTreeCtrl::GetItemState(m_hTreeItem, nStateMask); }
BOOL CTreeCursor::SetState(UINT nState, UINT nStateMask)
{
    TREE_OR(FALSE) return m_pTree->CTreeCtrl::SetItemState(m_hTreeItem, nState, nStateMask);
}
BOOL CTreeCursor::GetRect(LPRECT lpRect, BOOL bTextOnly)
{
    TREE_OR(FALSE) return m_pTree->CTreeCtrl::GetItemRect(m_hTreeItem, lpRect, bTextOnly);
}
BOOL CTreeCursor::HasChildren() { TREE_OR(FALSE) return m_pTree->CTreeCtrl::ItemHasChildren(m_hTreeItem); }
