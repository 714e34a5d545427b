#include "VantuListCtrl.h"

#include "CtrlLibrary.h"
#include "MemDC.h"
#include "resource.h"

namespace {

int Mix(int highlight, int window, int parts)
{
    // highlight + (parts - 1) * window, rounded, over parts
    return (highlight + (parts - 1) * window + parts / 2) / parts;
}

} // namespace

IMPLEMENT_DYNCREATE(CVantuListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CVantuListCtrl, CListCtrl)
    ON_WM_DRAWITEM()
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChange)
END_MESSAGE_MAP()

int CALLBACK CVantuListCtrl::SortProc(LPARAM, LPARAM, LPARAM) { return 0; }

CVantuListCtrl::CVantuListCtrl() : CVantuListCtrl(SortProc, 0) {}

CVantuListCtrl::CVantuListCtrl(PFNLVCOMPARE pfnCompare, DWORD_PTR dwSortData)
    : m_pfnCompare(pfnCompare ? pfnCompare : SortProc),
      m_dwSortData(dwSortData),
      m_clrWindow(0), m_clrWindowText(0), m_clrSelSoft(0), m_clrHighlight(0), m_clrSelFaint(0), m_clrFocusFrame(0),
      m_lastCustomDraw(),
      m_nCustomDraw(0),
      m_bGeneralPurposeFind(false),
      m_nSearchDirection(1),
      m_nSearchColumn(0),
      m_nColumnCount(0),
      m_nSortColumn(-1),
      m_nSortArrow(0),
      m_nRedrawOff(0),
      m_cache(10)
{
}

CVantuListCtrl::~CVantuListCtrl()
{
    m_columns.clear();
    m_cache.RemoveAll();
    m_imgSortArrow.DeleteImageList();
}

BOOL CVantuListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The list view takes its view style from its creation only.
    dwStyle = (dwStyle & ~(DWORD)(LVS_TYPEMASK | LVS_SINGLESEL)) | LVS_REPORT | LVS_SINGLESEL;
    if (!CListCtrl::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    CListCtrl::SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    return TRUE;
}

void CVantuListCtrl::PreSubclassWindow()
{
    SetColors();
    CListCtrl::PreSubclassWindow();
    ModifyStyle(LVS_TYPEMASK | LVS_SINGLESEL, LVS_REPORT | LVS_SINGLESEL);
    CListCtrl::SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
}

// ---------------------------------------------------------------- colours

void CVantuListCtrl::MixSelectionColors(COLORREF window, COLORREF highlight, COLORREF& soft, COLORREF& faint,
                                        COLORREF& focus)
{
    soft = RGB(Mix(GetRValue(highlight), GetRValue(window), 4), Mix(GetGValue(highlight), GetGValue(window), 4),
               Mix(GetBValue(highlight), GetBValue(window), 4));
    faint = RGB(Mix(GetRValue(highlight), GetRValue(window), 8), Mix(GetGValue(highlight), GetGValue(window), 8),
                Mix(GetBValue(highlight), GetBValue(window), 8));
    focus = RGB(Mix(GetRValue(highlight), GetRValue(window), 2), Mix(GetGValue(highlight), GetGValue(window), 2),
                Mix(GetBValue(highlight), GetBValue(window), 2));
}

void CVantuListCtrl::SetColors()
{
    m_clrWindow = ::GetSysColor(COLOR_WINDOW);
    m_clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrHighlight = ::GetSysColor(COLOR_HIGHLIGHT);
    MixSelectionColors(m_clrWindow, m_clrHighlight, m_clrSelSoft, m_clrSelFaint, m_clrFocusFrame);
}

LRESULT CVantuListCtrl::OnSysColorChange(WPARAM, LPARAM)
{
    SetColors();
    if (m_nSortColumn >= 0 && m_nSortArrow != 0)
        SetSortArrow(m_nSortColumn, m_nSortArrow);
    return Default();
}

// ---------------------------------------------------------------- sorting

void CVantuListCtrl::SetSortProcedure(PFNLVCOMPARE pfnCompare, DWORD_PTR dwSortData)
{
    m_pfnCompare = pfnCompare ? pfnCompare : SortProc;
    m_dwSortData = dwSortData;
}

BOOL CVantuListCtrl::SortItems(DWORD_PTR dwData) { return SortItems(m_pfnCompare, dwData); }

BOOL CVantuListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return (BOOL)SendMessage(LVM_SORTITEMS, (WPARAM)dwData, (LPARAM)pfnCompare);
}

DWORD_PTR CVantuListCtrl::GetParamAt(POSITION pos, int nIndex)
{
    if (pos == NULL)
        return 0;
    DWORD_PTR& value = m_cache.GetAt(pos);
    if (value == kStaleEntry)
        value = CListCtrl::GetItemData(nIndex);
    return value;
}

DWORD_PTR CVantuListCtrl::GetItemData(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return 0;
    return GetParamAt(m_cache.FindIndex(nIndex), nIndex);
}

int CVantuListCtrl::Compare(LPARAM lParam, int nEntry)
{
    return m_pfnCompare(lParam, (LPARAM)GetItemData(nEntry), (LPARAM)m_dwSortData);
}

int CVantuListCtrl::SearchBackward(int n, const std::function<int(int)>& cmp)
{
    // Entry n - 1 already compares greater than the new item.
    int current = n - 1;
    for (int step = (n - 1) / 2; step >= 1; step = step > 1 ? step / 2 : 0) {
        const int probe = current - step;
        if (probe >= 0 && cmp(probe) < 0)
            current = probe;
    }
    while (current > 0 && cmp(current - 1) < 0)
        --current;
    return current;
}

int CVantuListCtrl::SearchForward(int n, int count, const std::function<int(int)>& cmp)
{
    // Entry n already compares less than the new item.
    int current = n;
    for (int step = (count - n) / 2; step >= 1; step = step > 1 ? step / 2 : 0) {
        const int probe = current + step;
        if (probe < count && cmp(probe) > 0)
            current = probe;
    }
    while (current + 1 < count && cmp(current + 1) > 0)
        ++current;
    return current + 1;
}

int CVantuListCtrl::FindSortedPosition(int n, int count, const std::function<int(int)>& cmp)
{
    // A request past either end asks for that end.
    if (n > count)
        n = count;
    if (n < 0)
        n = 0;
    if (n >= 1 && cmp(n - 1) < 0)
        return SearchBackward(n, cmp);
    if (n < count && cmp(n) > 0)
        return SearchForward(n, count, cmp);
    return n;
}

LRESULT CVantuListCtrl::InsertSorted(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return DefWindowProc(message, wParam, lParam);
    // The caller's record stays as it is; the control gets a copy with the sorted index.
    LVITEMW item = *(const LVITEMW*)lParam;
    const LPARAM param = (item.mask & LVIF_PARAM) ? item.lParam : 0;
    const int count = GetItemCount();
    item.iItem = FindSortedPosition(item.iItem, count, [&](int i) { return Compare(param, i); });
    const LRESULT result = DefWindowProc(message, wParam, (LPARAM)&item);
    const int index = (int)result;
    // The cache follows only an insert the control made.
    if (index >= 0) {
        if (index >= count)
            m_cache.AddTail((DWORD_PTR)param);
        else
            m_cache.InsertBefore(m_cache.FindIndex(index), (DWORD_PTR)param);
    }
    return result;
}

int CVantuListCtrl::UpdateLocation(int nIndex)
{
    const int count = GetItemCount();
    if (nIndex < 0 || nIndex >= count)
        return nIndex;
    const LPARAM param = (LPARAM)GetItemData(nIndex);
    if (param == 0)
        return nIndex;
    auto cmp = [&](int i) { return Compare(param, i); };
    if (nIndex > 0 && cmp(nIndex - 1) < 0)
        return MoveItem(nIndex, SearchBackward(nIndex, cmp));
    if (nIndex + 1 < count && cmp(nIndex + 1) > 0)
        return MoveItem(nIndex, SearchForward(nIndex + 1, count, cmp));
    return nIndex;
}

CString CVantuListCtrl::ReadItemText(int nItem, int nSubItem, bool* pCallback)
{
    // Grows until the whole text fits, so no text is cut.
    CString text;
    if (pCallback)
        *pCallback = false;
    for (int length = 256; length <= (1 << 20); length *= 2) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = nItem;
        item.iSubItem = nSubItem;
        LPWSTR buffer = text.GetBuffer(length);
        buffer[0] = 0;
        item.pszText = buffer;
        item.cchTextMax = length;
        DefWindowProc(LVM_GETITEMW, 0, (LPARAM)&item);
        if (item.pszText == LPSTR_TEXTCALLBACKW) {
            text.ReleaseBuffer(0);
            if (pCallback)
                *pCallback = true;
            return text;
        }
        if (item.pszText != buffer) {  // the control answered with its own storage
            const CString own(item.pszText);
            text.ReleaseBuffer(0);
            return own;
        }
        text.ReleaseBuffer();
        if (text.GetLength() < length - 1)
            break;
    }
    return text;
}

int CVantuListCtrl::MoveItem(int nFrom, int nTo)
{
    const int count = GetItemCount();
    if (nFrom < 0 || nFrom >= count)
        return -1;
    if (nFrom < nTo)
        --nTo;

    struct SubText { CString text; bool callback; };
    std::vector<SubText> subTexts;
    if (!(GetStyle() & LVS_OWNERDATA)) {
        for (int sub = 1; sub < m_nColumnCount; ++sub) {
            SubText s;
            s.text = ReadItemText(nFrom, sub, &s.callback);
            subTexts.push_back(s);
        }
    }

    bool callback = false;
    CString text = ReadItemText(nFrom, 0, &callback);
    LVITEMW item = {};
    item.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_STATE | LVIF_INDENT;
    item.iItem = nFrom;
    item.stateMask = (UINT)-1;
    if (!DefWindowProc(LVM_GETITEMW, 0, (LPARAM)&item))
        return -1;
    item.mask |= LVIF_TEXT;
    item.pszText = callback ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>((LPCWSTR)text);

    SetRedraw(FALSE);
    int result = -1;
    if (SendMessage(LVM_DELETEITEM, nFrom, 0)) {
        item.iItem = nTo;
        item.iSubItem = 0;
        result = (int)SendMessage(LVM_INSERTITEMW, 0, (LPARAM)&item);
        if (result >= 0) {
            for (size_t i = 0; i < subTexts.size(); ++i) {
                LVITEMW sub = {};
                sub.iSubItem = (int)i + 1;
                sub.pszText = subTexts[i].callback ? LPSTR_TEXTCALLBACKW
                                                   : const_cast<LPWSTR>((LPCWSTR)subTexts[i].text);
                // Straight to the control: a re-placement is not asked for again.
                DefWindowProc(LVM_SETITEMTEXTW, result, (LPARAM)&sub);
            }
        }
    }
    SetRedraw(TRUE);
    return result;
}

// ---------------------------------------------------------------- redraw and styles

void CVantuListCtrl::SetRedraw(BOOL bRedraw)
{
    if (!bRedraw) {
        if (m_nRedrawOff++ == 0)
            SendMessage(WM_SETREDRAW, FALSE, 0);
    } else if (m_nRedrawOff > 0) {
        if (--m_nRedrawOff == 0)
            SendMessage(WM_SETREDRAW, TRUE, 0);
    }
}

DWORD CVantuListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return CListCtrl::SetExtendedStyle(dwNewStyle | LVS_EX_HEADERDRAGDROP);
}

void CVantuListCtrl::ApplyImageList(HIMAGELIST hImageList)
{
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)hImageList);
    // A new small image list replaces the header's: give the arrow back.
    if (m_imgSortArrow.m_hImageList != NULL)
        if (CHeaderCtrl* pHeader = GetHeaderCtrl())
            pHeader->SendMessage(HDM_SETIMAGELIST, 0, (LPARAM)m_imgSortArrow.m_hImageList);
}

void CVantuListCtrl::LoadSettings(CIni* /*pIni*/, LPCWSTR /*lpszKey*/) {}
void CVantuListCtrl::SaveSettings(CIni* /*pIni*/, LPCWSTR /*lpszKey*/) {}
