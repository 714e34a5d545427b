// A tab control that hosts one modeless dialog page per tab, keeps each page
// sized to the area beside the tabs, remembers the focus inside each page and
// passes the pages' commands and notifications up to its own parent. Besides
// the pages shown as tabs it keeps switch pages, put into a tab by title.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>

#include <vector>

#include "VantuCtrlsApi.h"
#include "VantuTabPage.h"

class VANTUCTRLS_API CVantuTabCtrl : public CTabCtrl
{
public:
    struct TabInfo
    {
        CWnd* pPage = NULL;
        int bOwned = 0;  // 1: the control created the page and deletes it
        CString title;
    };

    CVantuTabCtrl();
    virtual ~CVantuTabCtrl();

    int AddTabPage(LPCWSTR lpszTitle, int nID, LPCWSTR lpszTemplate);
    int AddTabPage(LPCWSTR lpszTitle, int nID, int nTemplateID);
    int AddTabPage(LPCWSTR lpszTitle, int nID, CVantuTabPage* pPage);
    int AddSwitchPage(LPCWSTR lpszTitle, int nID, CVantuTabPage* pPage);
    BOOL ShowTab(LPCWSTR lpszTitle, int nIndex);
    BOOL HideTab(int nIndex);
    BOOL RemoveTabPage(int nIndex);
    BOOL ActivateTabPage(int nIndex);

    int GetTabActivePage() const { return GetCurSel(); }
    int GetTabPageCount() const { return GetItemCount(); }
    CWnd* GetTabPage(int nIndex) const;
    int GetTabPageID(int nIndex) const;
    int SetTabPageID(int nIndex, int nID);
    int GetTabPageIndex(int nID) const;
    BOOL GetTabPageTitle(int nIndex, CString& title) const;
    BOOL SetTabPageTitle(int nIndex, LPCWSTR lpszTitle);
    // The window that gets the focus when the tab's page is shown.
    HWND GetTabFocusWindow(int nIndex) const;

    // Where a page goes in a control of the given size, style, tab item and rows.
    static CRect PageRect(DWORD style, const CRect& tabItem, int rows, int width, int height);

    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    std::vector<TabInfo> m_tabs;
    std::vector<TabInfo> m_switchPages;
    std::vector<HWND> m_focus;
    std::vector<int> m_ids;

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual BOOL OnInitPage(int nIndex, int nID);
    virtual void OnActivatePage(int nIndex, int nID);
    virtual void OnDeactivatePage(int nIndex, int nID);
    virtual void OnDestroyPage(int nIndex, int nID);

    int AddPage(LPCWSTR lpszTitle, int nID, TabInfo info);
    void ResizeDialog(int nIndex, int cx, int cy);

    // A tab index that every table and the control itself hold.
    bool IsValidTab(int nIndex) const;
    // The focus now, when it lies inside the tab's page: remembered for that tab.
    void RememberFocus(int nIndex, HWND hFocus);
    void ShowPage(int nIndex);
    void HidePage(int nIndex);
    void ErasePageEntries(int nIndex);
    void DestroyOwnedPage(TabInfo& info);

    afx_msg void OnDestroy();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
