#include "UIObjectTreeCtrl.h"

#include "DeviceInstanceFile.h"
#include "EditorText.h"
#include "OrmixTextEditor.h"
#include "OrmixTextEditorDlg.h"
#include "UIObjectPropertyGrid.h"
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

IMPLEMENT_DYNAMIC(CUIObjectTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CUIObjectTreeCtrl, CTreeCtrl)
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

int CUIObjectTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_menuRoot.DestroyMenu();
    m_menuDevice.DestroyMenu();
    m_menuRoot.CreatePopupMenu();
    m_menuDevice.CreatePopupMenu();
    FillTree(FALSE);
    return 0;
}

// ------------------------------------------------------------------ items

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
    return CTreeCtrl::DeleteItem(hItem);
}

BOOL CUIObjectTreeCtrl::DeleteAllItems()
{
    m_hCurrentItem = NULL;
    return CTreeCtrl::DeleteAllItems();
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
        HTREEITEM hItem = InsertItem(ShownMemberText(instance, "DeviceType", WidenText(instance.DeviceType)), hRoot, TVI_LAST);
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
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
}

void CUIObjectTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM hSel = GetSelectedItem();
    if (IsPointOnItem(point, hSel))
        ShowContextMenu(point, hSel != GetRootItem());
    CTreeCtrl::OnRButtonDown(nFlags, point);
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
