// CVantuListCtrl: the messages that keep the item cache, the order and the
// columns in step with the control, and the keyboard.
#include "VantuListCtrl.h"

BOOL CVantuListCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    switch (message) {
    case LVM_INSERTITEMW:
    case LVM_INSERTITEMA:
        result = InsertSorted(message, wParam, lParam);
        break;

    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
        if (!CListCtrl::OnWndMsg(message, wParam, lParam, &result))
            result = DefWindowProc(message, wParam, lParam);
        if (result) {
            if (message == LVM_DELETEALLITEMS)
                m_cache.RemoveAll();
            else if ((int)wParam >= 0 && (int)wParam < GetItemCount())
                m_cache.RemoveAt(m_cache.FindIndex((int)wParam));
        }
        break;

    case LVM_SORTITEMS:
        m_pfnCompare = lParam ? (PFNLVCOMPARE)lParam : SortProc;
        m_dwSortData = (DWORD_PTR)wParam;
        for (POSITION pos = m_cache.GetHeadPosition(); pos != NULL;)
            m_cache.GetNext(pos) = kStaleEntry;
        result = DefWindowProc(message, wParam, lParam);
        break;

    case LVM_SETITEMW:
    case LVM_SETITEMA:
        if (lParam != 0) {
            const int index = ((const LVITEMW*)lParam)->iItem;
            if (index >= 0 && index < GetItemCount())
                m_cache.GetAt(m_cache.FindIndex(index)) = kStaleEntry;
            PostMessage(LVM_UPDATE, (WPARAM)index, 0);
        }
        result = DefWindowProc(message, wParam, lParam);
        break;

    case LVM_SETITEMTEXTW:
    case LVM_SETITEMTEXTA:
        result = DefWindowProc(message, wParam, lParam);
        if (result)
            PostMessage(WM_COMMAND, VLC_CMD_UPDATE_LOCATION, (LPARAM)wParam);
        break;

    case LVM_UPDATE: {
        const int index = (int)wParam;
        if (UpdateLocation(index) != index) {
            result = TRUE;
            break;
        }
        RECT bounds = {};
        bounds.left = LVIR_BOUNDS;
        if (DefWindowProc(LVM_GETITEMRECT, (WPARAM)index, (LPARAM)&bounds)) {
            InvalidateRect(&bounds, FALSE);
            result = TRUE;
        } else {
            result = DefWindowProc(message, wParam, lParam);
        }
        break;
    }

    case LVM_INSERTCOLUMNW:
    case LVM_INSERTCOLUMNA:
    case LVM_DELETECOLUMN:
        ShowAllColumns();
        result = DefWindowProc(message, wParam, lParam);
        // The table follows what the header holds now, whether the change was made or not.
        RebuildColumnTable();
        break;

    case WM_COMMAND:
        if (lParam == 0 || LOWORD(wParam) == VLC_CMD_UPDATE_LOCATION) {
            const UINT id = LOWORD(wParam);
            if (id == VLC_CMD_UPDATE_LOCATION) {
                UpdateLocation((int)lParam);
                break;
            }
            if (id > VLC_CMD_TOGGLE_COLUMN && (int)(id - VLC_CMD_TOGGLE_COLUMN) < m_nColumnCount) {
                ToggleColumn((int)(id - VLC_CMD_TOGGLE_COLUMN));
                break;
            }
        }
        return CListCtrl::OnWndMsg(message, wParam, lParam, pResult);

    case WM_NOTIFY: {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        CHeaderCtrl* pHeader = GetHeaderCtrl();
        if (pNMHDR != NULL && pHeader != NULL && pNMHDR->hwndFrom == pHeader->m_hWnd &&
            OnHeaderNotify(pNMHDR, &result))
            break;
        return CListCtrl::OnWndMsg(message, wParam, lParam, pResult);
    }

    default:
        return CListCtrl::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

BOOL CVantuListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem((LPDRAWITEMSTRUCT)lParam);
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMLVCUSTOMDRAW* pDraw = (NMLVCUSTOMDRAW*)lParam;
        if (pDraw != NULL && pDraw->nmcd.hdr.code == NM_CUSTOMDRAW && pDraw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            LRESULT custom = 0;
            const BOOL handled = ReflectChildNotify(message, wParam, lParam, &custom);
            m_nCustomDraw = handled ? (int)custom : 0;
            if (m_nCustomDraw != 0)
                m_lastCustomDraw = *pDraw;
            if (pResult)
                *pResult = handled ? custom : 0;
            return handled;
        }
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CVantuListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_RETURN && (::GetKeyState(VK_MENU) < 0 || (pMsg->lParam & (1 << 29)))) {
        PostMessage(WM_COMMAND, VLC_CMD_PROPERTIES, 0);
        return TRUE;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

void CVantuListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    if (nChar == 'A' && ctrl)
        SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    else if (nChar == VK_DELETE)
        PostMessage(WM_COMMAND, VLC_CMD_DELETE, 0);
    else if (nChar == VK_F2)
        PostMessage(WM_COMMAND, VLC_CMD_RENAME, 0);
    else if (m_bGeneralPurposeFind) {
        if (nChar == 'F' && ctrl)
            OnFindStart();
        else if (nChar == VK_F3 && shift)
            OnFindPrev();
        else if (nChar == VK_F3)
            OnFindNext();
    }
    CListCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
