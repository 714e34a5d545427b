#include "UIObjectTreeCtrl.h"

#include "DeviceInstanceFile.h"
#include "EditorText.h"
#include "OrmixTextEditor.h"
#include "OrmixTextEditorDlg.h"
#include "resource.h"

namespace
{
LPCWSTR StateSuffix(int nState)
{
    switch (nState)
    {
    case 1: return L"(추가)";
    case 2: return L"(수정)";
    case 3: return L"(적용)";
    default: return L"";
    }
}
}

IMPLEMENT_DYNAMIC(CUIObjectTreeCtrl, CWnd)

BEGIN_MESSAGE_MAP(CUIObjectTreeCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CUIObjectTreeCtrl::CUIObjectTreeCtrl()
    : m_hCurrentItem(NULL)
{
}

CUIObjectTreeCtrl::~CUIObjectTreeCtrl()
{
}

BOOL CUIObjectTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_TREEVIEWW, NULL, dwStyle, rect, pParentWnd, nID);
}

int CUIObjectTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_menuRoot.DestroyMenu();
    m_menuDevice.DestroyMenu();
    m_menuRoot.CreatePopupMenu();
    m_menuDevice.CreatePopupMenu();
    FillTree(FALSE);
    return 0;
}

// ------------------------------------------------------------------ items

HTREEITEM CUIObjectTreeCtrl::InsertItem(LPCWSTR text, HTREEITEM hParent, HTREEITEM hAfter)
{
    TVINSERTSTRUCTW insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hAfter;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text);
    return (HTREEITEM)SendMessage(TVM_INSERTITEMW, 0, (LPARAM)&insert);
}

BOOL CUIObjectTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    if (hItem == NULL)
        return FALSE;
    for (HTREEITEM h = m_hCurrentItem; h != NULL; h = GetParentItem(h))
    {
        if (h == hItem)
        {
            m_hCurrentItem = NULL;
            break;
        }
    }
    return TreeView_DeleteItem(m_hWnd, hItem);
}

BOOL CUIObjectTreeCtrl::DeleteAllItems()
{
    m_hCurrentItem = NULL;
    return TreeView_DeleteAllItems(m_hWnd);
}

CString CUIObjectTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    wchar_t text[512] = {};
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = text;
    item.cchTextMax = _countof(text);
    if (hItem == NULL || !::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item))
        return CString();
    return CString(text);
}

BOOL CUIObjectTreeCtrl::SetItemText(HTREEITEM hItem, LPCWSTR text)
{
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPWSTR>(text);
    return hItem != NULL && ::SendMessageW(m_hWnd, TVM_SETITEMW, 0, (LPARAM)&item);
}

DWORD_PTR CUIObjectTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEMW item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    if (hItem == NULL || !::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item))
        return 0;
    return (DWORD_PTR)item.lParam;
}

BOOL CUIObjectTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR data)
{
    TVITEMW item = {};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = (LPARAM)data;
    return hItem != NULL && ::SendMessageW(m_hWnd, TVM_SETITEMW, 0, (LPARAM)&item);
}

BOOL CUIObjectTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    if (hItem == NULL)
        return FALSE;
    *(HTREEITEM*)lpRect = hItem;
    return (BOOL)::SendMessageW(m_hWnd, TVM_GETITEMRECT, (WPARAM)bTextOnly, (LPARAM)lpRect);
}

HTREEITEM CUIObjectTreeCtrl::HitTest(CPoint point, UINT* pFlags) const
{
    TVHITTESTINFO info = {};
    info.pt = point;
    HTREEITEM hItem = (HTREEITEM)::SendMessageW(m_hWnd, TVM_HITTEST, 0, (LPARAM)&info);
    if (pFlags != NULL)
        *pFlags = info.flags;
    return hItem;
}

BOOL CUIObjectTreeCtrl::IsPointOnItem(CPoint point, HTREEITEM hItem) const
{
    UINT flags = 0;
    return hItem != NULL && HitTest(point, &flags) == hItem && (flags & TVHT_ONITEM) != 0;
}

BOOL CUIObjectTreeCtrl::IsDeviceItem(HTREEITEM hItem) const
{
    return hItem != NULL && GetParentItem(hItem) != NULL;
}

CDeviceInstanceEx* CUIObjectTreeCtrl::GetItemInstance(HTREEITEM hItem) const
{
    if (!IsDeviceItem(hItem))
        return NULL;
    return reinterpret_cast<CDeviceInstanceEx*>(GetItemData(hItem));
}

void CUIObjectTreeCtrl::FillTree(BOOL bSelectLast)
{
    HTREEITEM hRoot = InsertItem(L"Device Instance", TVI_ROOT, TVI_LAST);
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    HTREEITEM hLast = NULL;
    for (CDeviceInstanceEx& instance : GetInstanceList())
    {
        HTREEITEM hItem = InsertItem(WidenText(instance.DeviceType), hRoot, TVI_LAST);
        SetItemData(hItem, (DWORD_PTR)&instance);
        SetItemLabel(hItem, instance.EditState, L"");
        hLast = hItem;
    }
    if (bSelectLast)
        m_hCurrentItem = hLast;
    Expand(hRoot, TVE_EXPAND);
}

void CUIObjectTreeCtrl::RebuildTree()
{
    DeleteAllItems();
    FillTree(TRUE);
}

void CUIObjectTreeCtrl::SetItemLabel(HTREEITEM hItem, int nState, CString text)
{
    if (hItem == NULL)
        return;
    CString label = GetItemText(hItem);
    const int nParen = label.Find(L'(');
    if (nParen >= 0)
        label = label.Left(nParen);
    if (nState != 0 && !text.IsEmpty())
        label = text;
    label += StateSuffix(nState);
    SetItemText(hItem, label);
}

// ------------------------------------------------------------------ mouse and menus

void CUIObjectTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    HTREEITEM hSel = GetSelectedItem();
    if (IsDeviceItem(hSel) && IsPointOnItem(point, hSel))
    {
        COrmixTextEditorDlg* pDlg = GetEditorMainDialog();
        CDeviceInstanceEx* pInstance = GetItemInstance(hSel);
        if (pDlg != NULL && pInstance != NULL)
        {
            pDlg->EnableApply(TRUE);
            pDlg->GetGrid().ShowInstance(*pInstance);
        }
    }
    if (IsPointOnItem(point, hSel))
        m_hCurrentItem = hSel;
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CUIObjectTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM hSel = GetSelectedItem();
    if (IsPointOnItem(point, hSel))
        ShowContextMenu(point, hSel != GetRootItem());
    CWnd::OnRButtonDown(nFlags, point);
}

void CUIObjectTreeCtrl::ShowContextMenu(CPoint point, BOOL bOnDeviceItem)
{
    if (bOnDeviceItem)
    {
        if (MenuHasItem(m_menuDevice, L"Delete"))
            m_menuDevice.RemoveMenu(0, MF_BYPOSITION);
        m_menuDevice.AppendMenu(MF_STRING, ID_INSTANCE_DELETE, L"Delete");
        AppendMenuItemAndTrack(m_menuDevice, ID_INSTANCE_DELETE_ALL, L"All Delete", point, TRUE);
    }
    else
    {
        AppendMenuItemAndTrack(m_menuRoot, ID_INSTANCE_ADD, L"Add", point, TRUE);
    }
}

void CUIObjectTreeCtrl::AppendMenuItemAndTrack(CMenu& menu, UINT nCommand, LPCWSTR text, CPoint, BOOL bTrack)
{
    if (MenuHasItem(menu, text))
        menu.RemoveMenu(0, MF_BYPOSITION);
    menu.AppendMenu(MF_STRING, nCommand, text);
    if (!bTrack)
        return;
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, GetParent()))
        SetFocus();
}

BOOL MenuHasItem(CMenu& menu, LPCWSTR text)
{
    const int nCount = (int)menu.GetMenuItemCount();
    for (int i = 0; i < nCount; ++i)
    {
        CString item;
        menu.GetMenuString((UINT)i, item, MF_BYPOSITION);
        if (item == text)
            return TRUE;
    }
    return FALSE;
}
