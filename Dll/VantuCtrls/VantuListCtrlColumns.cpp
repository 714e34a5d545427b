// CVantuListCtrl: hidden and reordered columns, the header's menu and sort arrow.
#include "VantuListCtrl.h"

#include "CtrlLibrary.h"
#include "resource.h"

void CVantuListCtrl::RebuildColumnTable()
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    m_nColumnCount = pHeader ? pHeader->GetItemCount() : 0;
    if (m_nColumnCount < 0)
        m_nColumnCount = 0;
    m_columns.assign((size_t)m_nColumnCount, ColumnState{0, 0, false});
    for (int i = 0; i < m_nColumnCount; ++i)
        m_columns[(size_t)i].order = i;
}

void CVantuListCtrl::ShowAllColumns()
{
    for (int i = 1; i < m_nColumnCount; ++i)
        if (IsColumnHidden(i))
            ShowColumn(i);
}

bool CVantuListCtrl::IsColumnHidden(int nColumn) const
{
    return nColumn >= 1 && nColumn < m_nColumnCount && m_columns[(size_t)nColumn].hidden;
}

int CVantuListCtrl::GetColumnWidth(int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_nColumnCount)
        return 0;
    if (IsColumnHidden(nColumn))
        return m_columns[(size_t)nColumn].width;
    return CListCtrl::GetColumnWidth(nColumn);
}

int CVantuListCtrl::GetHiddenColumnCount() const
{
    int n = 0;
    for (int i = 1; i < m_nColumnCount; ++i)
        n += IsColumnHidden(i) ? 1 : 0;
    return n;
}

int CVantuListCtrl::GetLogicalOrder(int nColumn) const
{
    return nColumn >= 0 && nColumn < m_nColumnCount ? m_columns[(size_t)nColumn].order : -1;
}

int CVantuListCtrl::IndexToOrder(CHeaderCtrl* pHeader, int nIndex)
{
    if (pHeader == NULL)
        return -1;
    const int count = pHeader->GetItemCount();
    if (count <= 0)
        return -1;
    std::vector<int> order((size_t)count);
    if (!pHeader->GetOrderArray(order.data(), count))
        return -1;
    for (int i = 0; i < count; ++i)
        if (order[(size_t)i] == nIndex)
            return i;
    return -1;
}

void CVantuListCtrl::HideColumn(int nColumn)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader == NULL || nColumn < 1 || nColumn >= pHeader->GetItemCount() || nColumn >= m_nColumnCount ||
        IsColumnHidden(nColumn))
        return;
    SetRedraw(FALSE);
    ColumnState& column = m_columns[(size_t)nColumn];
    column.width = CListCtrl::GetColumnWidth(nColumn);
    CListCtrl::SetColumnWidth(nColumn, 0);
    const int count = pHeader->GetItemCount();
    std::vector<int> order((size_t)count);
    if (pHeader->GetOrderArray(order.data(), count)) {
        order.erase(std::find(order.begin(), order.end(), nColumn));
        order.insert(order.begin(), nColumn);
        CListCtrl::SetColumnOrderArray(count, order.data());
    }
    column.hidden = true;
    SetRedraw(TRUE);
    Invalidate();
}

void CVantuListCtrl::ShowColumn(int nColumn)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader == NULL || nColumn < 1 || nColumn >= pHeader->GetItemCount() || !IsColumnHidden(nColumn))
        return;
    SetRedraw(FALSE);
    ColumnState& column = m_columns[(size_t)nColumn];
    const int count = pHeader->GetItemCount();
    std::vector<int> order((size_t)count);
    if (pHeader->GetOrderArray(order.data(), count)) {
        order.erase(std::find(order.begin(), order.end(), nColumn));
        // The other hidden columns stay at the front; among the visible ones the
        // column goes where its logical order puts it.
        size_t place = 0;
        while (place < order.size() && IsColumnHidden(order[place]))
            ++place;
        while (place < order.size() && m_columns[(size_t)order[place]].order < column.order)
            ++place;
        order.insert(order.begin() + (ptrdiff_t)place, nColumn);
        CListCtrl::SetColumnOrderArray(count, order.data());
    }
    CListCtrl::SetColumnWidth(nColumn, column.width);
    column.hidden = false;
    SetRedraw(TRUE);
    Invalidate();
}

void CVantuListCtrl::ToggleColumn(int nColumn)
{
    if (IsColumnHidden(nColumn))
        ShowColumn(nColumn);
    else
        HideColumn(nColumn);
}

void CVantuListCtrl::BuildColumnMenu(CMenu& menu)
{
    menu.CreatePopupMenu();
    for (int i = 1; i < m_nColumnCount; ++i) {
        wchar_t text[256] = {};
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 255;
        CListCtrl::GetColumn(i, &column);
        menu.AppendMenu(MF_STRING | (IsColumnHidden(i) ? MF_UNCHECKED : MF_CHECKED), VLC_CMD_TOGGLE_COLUMN + i, text);
    }
}

BOOL CVantuListCtrl::OnHeaderNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMHEADERW* pHeader = (NMHEADERW*)pNMHDR;
    switch (pNMHDR->code) {
    case HDN_BEGINTRACKW:
    case HDN_BEGINTRACKA:
        if (IsColumnHidden(pHeader->iItem)) {
            *pResult = TRUE;  // a hidden column keeps its zero width
            return TRUE;
        }
        break;
    case HDN_DIVIDERDBLCLICKW:
    case HDN_DIVIDERDBLCLICKA:
        if (GetStyle() & LVS_OWNERDRAWFIXED) {
            CListCtrl::SetColumnWidth(pHeader->iItem, LVSCW_AUTOSIZE_USEHEADER);
            *pResult = 0;
            return TRUE;
        }
        break;
    case HDN_ENDDRAG: {
        const int nColumn = pHeader->iItem;
        if (nColumn <= 0 || nColumn >= m_nColumnCount || pHeader->pitem == NULL) {
            *pResult = TRUE;
            return TRUE;
        }
        const int newOrder = pHeader->pitem->iOrder - GetHiddenColumnCount();
        const int oldOrder = m_columns[(size_t)nColumn].order;
        if (newOrder <= 0 || newOrder == oldOrder) {
            *pResult = TRUE;
            return TRUE;
        }
        for (ColumnState& c : m_columns) {
            if (newOrder < oldOrder && c.order >= newOrder && c.order < oldOrder)
                ++c.order;
            else if (newOrder > oldOrder && c.order > oldOrder && c.order <= newOrder)
                --c.order;
        }
        m_columns[(size_t)nColumn].order = newOrder;
        Invalidate();
        *pResult = FALSE;
        return FALSE;  // the header goes on with the drop
    }
    case NM_RCLICK: {
        CMenu menu;
        BuildColumnMenu(menu);
        POINT cursor;
        ::GetCursorPos(&cursor);
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
        *pResult = TRUE;
        return TRUE;
    }
    }
    return FALSE;
}

bool CVantuListCtrl::GetSortAscending() const
{
    return m_nSortArrow == IDB_SORT_ASC || m_nSortArrow == IDB_SORT_ASC_DOUBLE;
}

void CVantuListCtrl::SetSortArrow(int nColumn, bool bAscending)
{
    SetSortArrow(nColumn, bAscending ? IDB_SORT_ASC : IDB_SORT_DESC);
}

void CVantuListCtrl::SetSortArrow(int nColumn, int nArrowId)
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader == NULL)
        return;
    if (nColumn != m_nSortColumn) {
        HDITEMW old = {};
        old.mask = HDI_FORMAT;
        if (m_nSortColumn >= 0 && pHeader->GetItem(m_nSortColumn, &old)) {
            old.fmt &= ~(HDF_IMAGE | HDF_BITMAP_ON_RIGHT);
            pHeader->SetItem(m_nSortColumn, &old);
        }
        m_nSortColumn = nColumn;
        m_imgSortArrow.DeleteImageList();
    }

    const HINSTANCE hLibrary = GetCtrlLibraryResourceHandle();
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(hLibrary);
    HDITEMW item = {};
    item.mask = HDI_FORMAT;
    if (nColumn >= 0 && pHeader->GetItem(nColumn, &item)) {
        m_nSortArrow = nArrowId;
        HBITMAP hBitmap = (HBITMAP)::LoadImageW(hLibrary, MAKEINTRESOURCEW(nArrowId), IMAGE_BITMAP, 0, 0,
                                                LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS);
        CImageList arrow;
        if (hBitmap != NULL &&
            arrow.Create(14, 14, (UINT)GetCtrlLibraryImageListColorFlag() | ILC_MASK, 1, 1)) {
            CBitmap bitmap;
            bitmap.Attach(hBitmap);
            arrow.Add(&bitmap, RGB(255, 0, 255));
            const ULONGLONG version = GetCtrlLibraryComCtlVersion();
            if (version < MakeComCtlVersion(6, 0))
                arrow.SetBkColor(::GetSysColor(COLOR_BTNFACE));
            // The header holds the new list before the old one goes.
            pHeader->SendMessage(HDM_SETIMAGELIST, 0, (LPARAM)arrow.m_hImageList);
            m_imgSortArrow.DeleteImageList();
            m_imgSortArrow.Attach(arrow.Detach());
            if (version >= MakeComCtlVersion(5, 80)) {
                const int margin = ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXEDGE) / 2;
                if (pHeader->GetBitmapMargin() > margin)
                    pHeader->SetBitmapMargin(margin);
            }
        } else if (hBitmap != NULL) {
            ::DeleteObject(hBitmap);
        }
        item.mask = HDI_IMAGE | HDI_FORMAT;
        item.iImage = 0;
        item.fmt |= HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
        pHeader->SetItem(nColumn, &item);
    }
    AfxSetResourceHandle(hOld);
}
