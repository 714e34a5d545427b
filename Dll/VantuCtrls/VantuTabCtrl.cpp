#include "VantuTabCtrl.h"

BEGIN_MESSAGE_MAP(CVantuTabCtrl, CTabCtrl)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
    ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

// Routed command messages of hosted controls' events carry this code.
static const int kEventCode = -2;

CVantuTabCtrl::CVantuTabCtrl() {}

CVantuTabCtrl::~CVantuTabCtrl()
{
    // Pages the control made and that outlived its window.
    for (TabInfo& info : m_tabs)
        DestroyOwnedPage(info);
}

bool CVantuTabCtrl::IsValidTab(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() && (size_t)nIndex < m_tabs.size() &&
           (size_t)nIndex < m_focus.size() && (size_t)nIndex < m_ids.size();
}

void CVantuTabCtrl::DestroyOwnedPage(TabInfo& info)
{
    if (info.pPage == NULL || !info.bOwned)
        return;
    if (info.pPage->GetSafeHwnd() != NULL)
        info.pPage->DestroyWindow();
    delete info.pPage;
    info.pPage = NULL;
}

void CVantuTabCtrl::ErasePageEntries(int nIndex)
{
    if ((size_t)nIndex < m_tabs.size())
        m_tabs.erase(m_tabs.begin() + nIndex);
    if ((size_t)nIndex < m_focus.size())
        m_focus.erase(m_focus.begin() + nIndex);
    if ((size_t)nIndex < m_ids.size())
        m_ids.erase(m_ids.begin() + nIndex);
}

// ---------------------------------------------------------------- adding pages

int CVantuTabCtrl::AddTabPage(LPCWSTR lpszTitle, int nID, LPCWSTR lpszTemplate)
{
    CVantuTabPage* pPage = new CVantuTabPage;
    if (!pPage->Create(lpszTemplate, this)) {
        pPage->DestroyWindow();
        delete pPage;
        return -1;
    }
    TabInfo info;
    info.pPage = pPage;
    info.bOwned = 1;
    const int index = AddPage(lpszTitle, nID, info);
    if (index < 0) {  // no tab: the page would be left to nobody
        pPage->DestroyWindow();
        delete pPage;
    }
    return index;
}

int CVantuTabCtrl::AddTabPage(LPCWSTR lpszTitle, int nID, int nTemplateID)
{
    return AddTabPage(lpszTitle, nID, MAKEINTRESOURCEW(nTemplateID));
}

int CVantuTabCtrl::AddTabPage(LPCWSTR lpszTitle, int nID, CVantuTabPage* pPage)
{
    TabInfo info;
    info.pPage = pPage;
    info.bOwned = 0;
    return AddPage(lpszTitle, nID, info);
}

int CVantuTabCtrl::AddSwitchPage(LPCWSTR lpszTitle, int /*nID*/, CVantuTabPage* pPage)
{
    TabInfo info;
    info.pPage = pPage;
    info.bOwned = 0;
    info.title = lpszTitle;
    m_switchPages.push_back(info);
    if (pPage != NULL && pPage->GetSafeHwnd() != NULL) {
        pPage->SetParent(this);
        pPage->ShowWindow(SW_HIDE);
    }
    return 1;
}

int CVantuTabCtrl::AddPage(LPCWSTR lpszTitle, int nID, TabInfo info)
{
    const int count = GetItemCount();
    const int index = (int)InsertItem(count, lpszTitle);
    if (index < 0)
        return -1;
    // Without a page, or with tables out of step with the tabs, there is no tab.
    if (info.pPage == NULL || (size_t)index != m_tabs.size() || m_tabs.size() != m_focus.size() ||
        m_tabs.size() != m_ids.size()) {
        DeleteItem(index);
        return -1;
    }
    info.title = lpszTitle;
    m_tabs.push_back(info);
    m_ids.push_back(nID);
    m_focus.push_back(NULL);  // settled once the page is initialised
    info.pPage->SetParent(this);
    CRect client;
    GetClientRect(&client);
    if (client.Width() > 0 && client.Height() > 0)
        ResizeDialog(index, client.Width(), client.Height());
    m_focus[(size_t)index] = OnInitPage(index, nID) ? ::GetTopWindow(info.pPage->m_hWnd) : ::GetFocus();
    if (index == 0)
        info.pPage->ShowWindow(SW_SHOW);
    else if (index != GetCurSel())
        info.pPage->ShowWindow(SW_HIDE);  // shown when its tab is selected
    return index;
}

// ---------------------------------------------------------------- layout

CRect CVantuTabCtrl::PageRect(DWORD style, const CRect& tabItem, int rows, int width, int height)
{
    if (!(style & TCS_VERTICAL)) {
        const int band = rows * tabItem.Height();
        const CPoint at = (style & TCS_BOTTOM) ? CPoint(4, 4) : CPoint(4, band + 4);
        return CRect(at, CSize(width - 8, height - band - 8));
    }
    const int band = rows * tabItem.Width();
    const CPoint at = (style & TCS_RIGHT) ? CPoint(4, 4) : CPoint(band + 4, 4);
    return CRect(at, CSize(width - band - 8, height - 8));
}

void CVantuTabCtrl::ResizeDialog(int nIndex, int cx, int cy)
{
    if (!IsValidTab(nIndex) || m_tabs[(size_t)nIndex].pPage == NULL)
        return;
    CRect item;
    GetItemRect(nIndex, &item);
    const CRect r = PageRect(GetStyle(), item, GetRowCount(), cx, cy);
    m_tabs[(size_t)nIndex].pPage->SetWindowPos(NULL, r.left, r.top, r.Width(), r.Height(),
                                                SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------- showing pages

void CVantuTabCtrl::RememberFocus(int nIndex, HWND hFocus)
{
    if (!IsValidTab(nIndex))
        return;
    CWnd* pPage = m_tabs[(size_t)nIndex].pPage;
    // Only a window of the page itself is its focus window; a focus that has
    // gone elsewhere must not be pulled back there later.
    if (pPage != NULL && hFocus != NULL && (hFocus == pPage->m_hWnd || ::IsChild(pPage->m_hWnd, hFocus)))
        m_focus[(size_t)nIndex] = hFocus;
}

void CVantuTabCtrl::HidePage(int nIndex)
{
    if (!IsValidTab(nIndex))
        return;
    RememberFocus(nIndex, ::GetFocus());
    if (CWnd* pPage = m_tabs[(size_t)nIndex].pPage)
        pPage->ShowWindow(SW_HIDE);
}

void CVantuTabCtrl::ShowPage(int nIndex)
{
    if (!IsValidTab(nIndex) || m_tabs[(size_t)nIndex].pPage == NULL)
        return;
    HWND hFocus = m_focus[(size_t)nIndex];
    if (hFocus != NULL && ::IsWindow(hFocus))
        ::SetFocus(hFocus);
    CRect client;
    GetClientRect(&client);
    ResizeDialog(nIndex, client.Width(), client.Height());
    m_tabs[(size_t)nIndex].pPage->ShowWindow(SW_SHOW);
}

BOOL CVantuTabCtrl::ActivateTabPage(int nIndex)
{
    if (!IsValidTab(nIndex))
        return FALSE;
    const int current = GetCurSel();
    if (nIndex == current)
        return TRUE;
    HidePage(current);
    SetCurSel(nIndex);
    ShowPage(nIndex);
    return TRUE;
}

void CVantuTabCtrl::OnSelChanging(NMHDR*, LRESULT* pResult)
{
    const int current = GetCurSel();
    if (IsValidTab(current)) {
        OnDeactivatePage(current, m_ids[(size_t)current]);
        HidePage(current);
    }
    *pResult = 0;
}

void CVantuTabCtrl::OnSelChange(NMHDR*, LRESULT* pResult)
{
    const int current = GetCurSel();
    if (IsValidTab(current)) {
        ShowPage(current);
        OnActivatePage(current, m_ids[(size_t)current]);
    }
    *pResult = 0;
}

void CVantuTabCtrl::OnSetFocus(CWnd* pOldWnd)
{
    const int current = GetCurSel();
    // Coming from inside the page (a click on the tabs): that is where the page's focus was.
    RememberFocus(current, pOldWnd->GetSafeHwnd());
    HWND hFocus = IsValidTab(current) ? m_focus[(size_t)current] : NULL;
    if (hFocus != NULL && hFocus != m_hWnd && ::IsWindow(hFocus))
        ::SetFocus(hFocus);
    else
        CTabCtrl::OnSetFocus(pOldWnd);
}

void CVantuTabCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CTabCtrl::OnKillFocus(pNewWnd);
    RememberFocus(GetCurSel(), pNewWnd->GetSafeHwnd());
}

// ---------------------------------------------------------------- removing pages

BOOL CVantuTabCtrl::HideTab(int nIndex)
{
    if (!IsValidTab(nIndex))
        return FALSE;
    const int count = GetItemCount();
    if (count > 1 && nIndex == GetCurSel())
        ActivateTabPage(nIndex + 1 < count ? nIndex + 1 : count - 2);
    DeleteItem(nIndex);
    if (CWnd* pPage = m_tabs[(size_t)nIndex].pPage)
        pPage->ShowWindow(SW_HIDE);
    ErasePageEntries(nIndex);
    Invalidate();
    return TRUE;
}

BOOL CVantuTabCtrl::RemoveTabPage(int nIndex)
{
    if (!IsValidTab(nIndex))
        return FALSE;
    OnDestroyPage(nIndex, m_ids[(size_t)nIndex]);
    const int count = GetItemCount();
    if (count > 1 && nIndex == GetCurSel())
        ActivateTabPage(nIndex + 1 < count ? nIndex + 1 : count - 2);
    DeleteItem(nIndex);
    TabInfo& info = m_tabs[(size_t)nIndex];
    if (info.bOwned)
        DestroyOwnedPage(info);
    else if (info.pPage != NULL && info.pPage->GetSafeHwnd() != NULL)
        info.pPage->DestroyWindow();
    ErasePageEntries(nIndex);
    Invalidate();
    return TRUE;
}

BOOL CVantuTabCtrl::ShowTab(LPCWSTR lpszTitle, int nIndex)
{
    const int count = GetItemCount();
    if (nIndex < 0 || nIndex > count || lpszTitle == NULL)
        return FALSE;
    const TabInfo* pSwitch = NULL;
    for (const TabInfo& s : m_switchPages)
        if (s.title == lpszTitle) {
            pSwitch = &s;
            break;
        }
    // A title that names no switch page has nothing to show.
    if (pSwitch == NULL)
        return FALSE;
    const TabInfo info = *pSwitch;

    if (nIndex == count)
        return AddPage(lpszTitle, nIndex, info) >= 0;
    if (!IsValidTab(nIndex))
        return FALSE;
    if (m_tabs[(size_t)nIndex].title == lpszTitle)
        return TRUE;

    const bool selected = nIndex == GetCurSel();
    DeleteItem(nIndex);
    if (InsertItem(nIndex, lpszTitle) < 0) {
        if (CWnd* pOld = m_tabs[(size_t)nIndex].pPage)
            pOld->ShowWindow(SW_HIDE);
        DestroyOwnedPage(m_tabs[(size_t)nIndex]);
        ErasePageEntries(nIndex);
        Invalidate();
        return FALSE;
    }
    TabInfo old = m_tabs[(size_t)nIndex];
    if (old.pPage != NULL && old.pPage != info.pPage)
        old.pPage->ShowWindow(SW_HIDE);
    m_tabs[(size_t)nIndex] = info;
    m_focus[(size_t)nIndex] = info.pPage ? ::GetTopWindow(info.pPage->m_hWnd) : NULL;
    // A page the control made has no other owner once its tab shows another.
    if (old.pPage != info.pPage)
        DestroyOwnedPage(old);
    if (selected) {
        SetCurSel(nIndex);
        ShowPage(nIndex);
    }
    Invalidate();
    return TRUE;
}

// ---------------------------------------------------------------- queries

CWnd* CVantuTabCtrl::GetTabPage(int nIndex) const { return IsValidTab(nIndex) ? m_tabs[(size_t)nIndex].pPage : NULL; }

int CVantuTabCtrl::GetTabPageID(int nIndex) const { return IsValidTab(nIndex) ? m_ids[(size_t)nIndex] : -1; }

int CVantuTabCtrl::SetTabPageID(int nIndex, int nID)
{
    if (!IsValidTab(nIndex))
        return -1;
    const int old = m_ids[(size_t)nIndex];
    m_ids[(size_t)nIndex] = nID;
    return old;
}

int CVantuTabCtrl::GetTabPageIndex(int nID) const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == nID && IsValidTab((int)i))
            return (int)i;
    return -1;
}

HWND CVantuTabCtrl::GetTabFocusWindow(int nIndex) const { return IsValidTab(nIndex) ? m_focus[(size_t)nIndex] : NULL; }

BOOL CVantuTabCtrl::GetTabPageTitle(int nIndex, CString& title) const
{
    if (!IsValidTab(nIndex))
        return FALSE;
    wchar_t text[1025] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 1024;
    if (!GetItem(nIndex, &item))
        return FALSE;
    title = item.pszText;
    return TRUE;
}

BOOL CVantuTabCtrl::SetTabPageTitle(int nIndex, LPCWSTR lpszTitle)
{
    if (!IsValidTab(nIndex))
        return FALSE;
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(lpszTitle);
    if (!SetItem(nIndex, &item))
        return FALSE;
    Invalidate();
    return TRUE;
}

// ---------------------------------------------------------------- routing

// Passed on here, the message must not reach the control's own handling,
// which would pass it to the parent a second time.
BOOL CVantuTabCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CVantuTabCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pParent = GetParent();
    const LRESULT answer = pParent ? pParent->SendMessage(WM_NOTIFY, wParam, lParam) : 0;
    if (pResult)
        *pResult = answer;
    return TRUE;
}

BOOL CVantuTabCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == kEventCode)
        if (CWnd* pParent = GetParent())
            return pParent->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    return CTabCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CVantuTabCtrl::OnInitPage(int, int) { return TRUE; }
void CVantuTabCtrl::OnActivatePage(int, int) {}
void CVantuTabCtrl::OnDeactivatePage(int, int) {}
void CVantuTabCtrl::OnDestroyPage(int, int) {}

void CVantuTabCtrl::OnDestroy()
{
    for (int i = (int)m_tabs.size() - 1; i >= 0; --i) {
        TabInfo& info = m_tabs[(size_t)i];
        bool isSwitch = false;
        for (const TabInfo& s : m_switchPages)
            isSwitch = isSwitch || s.title == info.title;
        if (isSwitch)
            continue;
        OnDestroyPage(i, (size_t)i < m_ids.size() ? m_ids[(size_t)i] : -1);
        if (info.bOwned)
            DestroyOwnedPage(info);
        else if (info.pPage != NULL && info.pPage->GetSafeHwnd() != NULL)
            info.pPage->DestroyWindow();
    }
    for (TabInfo& s : m_switchPages)
        if (s.pPage != NULL && s.pPage->GetSafeHwnd() != NULL)
            s.pPage->DestroyWindow();
    m_tabs.clear();
    m_switchPages.clear();
    m_focus.clear();
    m_ids.clear();
    CTabCtrl::OnDestroy();
}
