// CVantuListCtrl: the row painter and the background outside the rows.
#include "VantuListCtrl.h"

#include "MemDC.h"

void CVantuListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pItemDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const COLORREF oldItemBk = pItemDC->SetBkColor(m_clrWindow);
    const CRect itemRect(lpDrawItemStruct->rcItem);
    {
        _CMemDC dc(pItemDC, &itemRect);
        CFont* pOldFont = dc.SelectObject(GetFont());
        const COLORREF textColor = m_nCustomDraw ? m_lastCustomDraw.clrText : m_clrWindowText;
        const COLORREF oldText = dc.SetTextColor(textColor);
        const int oldMode = dc.GetBkMode();

        const int nItem = (int)lpDrawItemStruct->itemID;
        const int spacing = 2 * dc.GetTextExtent(L" ", 1).cx;

        LVITEMW item = {};
        item.mask = LVIF_IMAGE | LVIF_STATE;
        item.iItem = nItem;
        item.stateMask = LVIS_FOCUSED | LVIS_SELECTED | LVIS_DROPHILITED | LVIS_STATEIMAGEMASK;
        DefWindowProc(LVM_GETITEMW, 0, (LPARAM)&item);
        const bool focused = (item.state & LVIS_FOCUSED) != 0;
        const bool selected = (item.state & LVIS_SELECTED) != 0;
        const bool dropped = (item.state & LVIS_DROPHILITED) != 0;
        const bool active = ::GetFocus() == m_hWnd || (GetStyle() & LVS_SHOWSELALWAYS);

        CRect bounds, label, icon;
        GetItemRect(nItem, &bounds, LVIR_BOUNDS);
        GetItemRect(nItem, &label, LVIR_LABEL);
        GetItemRect(nItem, &icon, LVIR_ICON);
        CRect face = bounds;
        face.DeflateRect(1, 1);

        COLORREF ground;
        if (!selected && !dropped) {
            ground = m_clrWindow;
            dc.SetBkColor(GetBkColor());
        } else {
            ground = active ? m_clrSelSoft : m_clrSelFaint;
            dc.SetBkColor(ground);
        }
        dc.FillSolidRect(&face, ground);
        dc.SetBkMode(TRANSPARENT);

        const int stateImage = (int)((item.state & LVIS_STATEIMAGEMASK) >> 12);
        if (stateImage > 0)
            if (CImageList* pStates = GetImageList(LVSIL_STATE))
                pStates->Draw(&dc, stateImage - 1, bounds.TopLeft(), ILD_TRANSPARENT);
        if (CImageList* pSmall = GetImageList(LVSIL_SMALL))
            pSmall->Draw(&dc, item.iImage, icon.TopLeft(), ILD_TRANSPARENT);

        CString text = ReadItemText(nItem, 0);
        CRect cell = label;
        cell.left += spacing / 2;
        cell.right -= spacing;
        dc.DrawText(text, &cell, DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_SINGLELINE | DT_VCENTER);

        // The other columns in the header's order, each to the right of the one before.
        const int count = m_nColumnCount;
        std::vector<int> order((size_t)std::max(count, 1));
        if (count > 0 && !CListCtrl::GetColumnOrderArray(order.data(), count))
            for (int i = 0; i < count; ++i)
                order[(size_t)i] = i;
        int left = bounds.left + CListCtrl::GetColumnWidth(0);
        for (int position = 0; position < count; ++position) {
            const int column = order[(size_t)position];
            if (column == 0)
                continue;
            const int width = CListCtrl::GetColumnWidth(column);
            if (width == 0)
                continue;
            CRect sub(left, bounds.top, left + width, bounds.bottom);
            left += width;
            const CString subText = ReadItemText(nItem, column);
            if (subText.IsEmpty())
                continue;
            LVCOLUMNW info = {};
            info.mask = LVCF_FMT;
            CListCtrl::GetColumn(column, &info);
            UINT align = DT_LEFT;
            if ((info.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT)
                align = DT_RIGHT;
            else if ((info.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER)
                align = DT_CENTER;
            sub.DeflateRect(spacing, 0);
            dc.DrawText(subText, &sub, align | DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
        }

        if (focused && (active || selected)) {
            const COLORREF frame = (active && selected) ? m_clrHighlight : m_clrFocusFrame;
            CBrush brush(frame);
            dc.FrameRect(&face, &brush);
        }

        dc.SetBkMode(oldMode);
        dc.SetTextColor(oldText);
        dc.SelectObject(pOldFont);
    }
    pItemDC->SetBkColor(oldItemBk);
}

BOOL CVantuListCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (m_cache.IsEmpty())
        return CListCtrl::OnEraseBkgnd(pDC);

    CRect client;
    GetClientRect(&client);
    const COLORREF ground = GetBkColor();
    const int top = GetTopIndex();
    const int last = GetItemCount() - 1;
    CRect first, lastRow;
    if (!GetItemRect(top, &first, LVIR_BOUNDS))
        return CListCtrl::OnEraseBkgnd(pDC);
    GetItemRect(last, &lastRow, LVIR_BOUNDS);

    int headerBottom = 0;
    if (CHeaderCtrl* pHeader = GetHeaderCtrl()) {
        CRect h;
        pHeader->GetWindowRect(&h);
        ScreenToClient(&h);
        headerBottom = std::max(0, (int)h.bottom);
    }
    if (first.top > headerBottom)
        pDC->FillSolidRect(client.left, headerBottom, client.Width(), first.top - headerBottom, ground);
    if (last >= top && last < top + GetCountPerPage() + 1 && lastRow.bottom < client.bottom)
        pDC->FillSolidRect(client.left, lastRow.bottom, client.Width(), client.bottom - lastRow.bottom, ground);
    if (first.right < client.right)
        pDC->FillSolidRect(first.right, headerBottom, client.right - first.right, client.bottom - headerBottom, ground);
    return TRUE;
}
