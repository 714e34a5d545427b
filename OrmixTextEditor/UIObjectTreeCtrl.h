// The editor's tree: the root "Device Instance" with one item per instance of the list
// (its model code and the edit-state suffix), and the context menus that add and delete
// instances. Device items carry the address of their element in the instance list; the
// tree is rebuilt after every change of the list's membership.
#pragma once
#include <afxwin.h>
#include <commctrl.h>

#include "DeviceInstanceEx.h"

class CUIObjectTreeCtrl : public CWnd
{
    DECLARE_DYNAMIC(CUIObjectTreeCtrl)
public:
    CUIObjectTreeCtrl();
    virtual ~CUIObjectTreeCtrl();

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void FillTree(BOOL bSelectLast);
    void RebuildTree();
    void SetItemLabel(HTREEITEM hItem, int nState, CString text);
    void ShowContextMenu(CPoint point, BOOL bOnDeviceItem);
    void AppendMenuItemAndTrack(CMenu& menu, UINT nCommand, LPCWSTR text, CPoint point, BOOL bTrack);

    // The instance of a device item; NULL for the root, no item or an item without one.
    CDeviceInstanceEx* GetItemInstance(HTREEITEM hItem) const;
    BOOL IsDeviceItem(HTREEITEM hItem) const;

    // Tree items.
    HTREEITEM InsertItem(LPCWSTR text, HTREEITEM hParent = TVI_ROOT, HTREEITEM hAfter = TVI_LAST);
    BOOL DeleteItem(HTREEITEM hItem);
    // Forgets the current item with the items.
    BOOL DeleteAllItems();
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCWSTR text);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR data);
    HTREEITEM GetRootItem() const { return TreeView_GetRoot(m_hWnd); }
    HTREEITEM GetChildItem(HTREEITEM hItem) const { return TreeView_GetChild(m_hWnd, hItem); }
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return TreeView_GetNextSibling(m_hWnd, hItem); }
    HTREEITEM GetParentItem(HTREEITEM hItem) const { return TreeView_GetParent(m_hWnd, hItem); }
    HTREEITEM GetSelectedItem() const { return TreeView_GetSelection(m_hWnd); }
    BOOL SelectItem(HTREEITEM hItem) { return TreeView_SelectItem(m_hWnd, hItem); }
    BOOL Expand(HTREEITEM hItem, UINT nCode) { return TreeView_Expand(m_hWnd, hItem, nCode); }
    UINT GetCount() const { return TreeView_GetCount(m_hWnd); }
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* pFlags = NULL) const;

    // The instance the grid belongs to (not the selection): Apply, OK, Uuid reset and
    // the marking of edits act on it.
    HTREEITEM m_hCurrentItem;
    CMenu m_menuRoot;
    CMenu m_menuDevice;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // TRUE when the point lies on the item's label or icon.
    BOOL IsPointOnItem(CPoint point, HTREEITEM hItem) const;
};

BOOL MenuHasItem(CMenu& menu, LPCWSTR text);
