// CVantuListCtrl: the search of the rows for a text in one column.
#include "VantuListCtrl.h"

#include "CtrlLibrary.h"
#include "DlgListSearchListSearch.h"
#include "VantuUtil.h"
#include "resource.h"

int CVantuListCtrl::GetFocusedSelectedRow() const
{
    return GetNextItem(-1, LVNI_FOCUSED | LVNI_SELECTED);
}

BOOL CVantuListCtrl::DoFind(int nStart, BOOL bForwards, BOOL bShowMessage)
{
    CWaitCursor wait;
    if (nStart < 0) {
        ::MessageBeep(0xFFFFFFFF);
        return FALSE;
    }
    const int count = GetItemCount();
    const int step = bForwards ? 1 : -1;
    for (int row = bForwards ? nStart : std::min(nStart, count - 1); row >= 0 && row < count; row += step) {
        const CString text = ReadItemText(row, m_nSearchColumn);
        if (text.IsEmpty() || stristr(text, m_strSearchText) == NULL)
            continue;
        SetItemState(-1, 0, LVIS_SELECTED);
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        SetSelectionMark(row);
        EnsureVisible(row, FALSE);
        SetFocus();
        return TRUE;
    }
    if (bShowMessage) {
        const wchar_t* text = LoadCtrlString(IDS_LIST_SEARCH_NOT_FOUND);
        MessageBox(text ? text : L"", NULL, MB_ICONINFORMATION);
    } else {
        ::MessageBeep(0xFFFFFFFF);
    }
    return FALSE;
}

BOOL CVantuListCtrl::DoFindNext(BOOL bShowMessage)
{
    const int row = GetFocusedSelectedRow();
    const bool forwards = m_nSearchDirection >= 0;
    const int start = row < 0 ? 0 : row + (forwards ? 1 : -1);
    return DoFind(start, forwards, bShowMessage);
}

void CVantuListCtrl::OnFindNext() { DoFindNext(FALSE); }

void CVantuListCtrl::OnFindPrev()
{
    const int row = GetFocusedSelectedRow();
    DoFind(row < 0 ? 0 : row - 1, FALSE, FALSE);
}

void CVantuListCtrl::OnFindStart()
{
    CDlgListSearchListSearch dialog(this, m_strSearchText, m_nSearchColumn, NULL);
    if (dialog.DoModal() != IDOK || dialog.m_strText.IsEmpty())
        return;
    m_strSearchText = dialog.m_strText;
    m_nSearchColumn = dialog.m_nColumn;
    const int row = GetFocusedSelectedRow();
    DoFind(row < 0 ? 0 : row + 1, TRUE, TRUE);
}
