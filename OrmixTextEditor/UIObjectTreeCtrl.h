// The editor's tree: the root "Device Instance" with one item per instance of the list
// (its model code and the edit-state suffix), and the context menus that add and delete
// instances. Device items carry the address of their element in the instance list; the
// tree is rebuilt after every change of the list's membership.
#pragma once
#include <afxcmn.h>

#include "DeviceInstanceEx.h"

class CUIObjectTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CUIObjectTreeCtrl)
public:
    CUIObjectTreeCtrl();
    virtual ~CUIObjectTreeCtrl();

    void FillTree(BOOL bSelectLast);
    void RebuildTree();
    void SetItemLabel(HTREEITEM hItem, int nState, CString text);
    void ShowContextMenu(CPoint point, BOOL bOnDeviceItem);
    void AppendMenuItemAndTrack(CMenu& menu, UINT nCommand, LPCWSTR text, CPoint point, BOOL bTrack);

    // The instance of a device item; NULL for the root, no item or an item without one.
    CDeviceInstanceEx* GetItemInstance(HTREEITEM hItem) const;
    BOOL IsDeviceItem(HTREEITEM hItem) const;

    // Both forget the current item with the items they delete.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();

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
