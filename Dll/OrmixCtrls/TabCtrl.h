// TabCtrl: a strip of tabs, each of which shows one child window in the area
// beside the strip. The control draws nothing itself: an installed style
// (TabCtrlStyle) gives every colour and paints every part, so a program can
// restyle it by overriding a few getters. Tabs are named by HTAB handles;
// every operation checks its handle, so a stale one does nothing.
#pragma once

#include <afxwin.h>

#include <vector>

#include "OrmixCtrlsApi.h"

DECLARE_HANDLE(HTAB);

class TabCtrl;
class TabCtrlStyle;
class TabCtrlStyle_base;

// What the control tells its owner. The control calls these on the UI thread,
// after it has changed its own state.
class ORMIXCTRLS_API TabCtrlNotify
{
public:
    virtual ~TabCtrlNotify();
    // The user clicked an enabled tab (also the one already selected): it is
    // now the selected tab.
    virtual void OnTabSelected(TabCtrl* ctrl, HTAB tab);
    // The user clicked the close button (only while tab removal is enabled);
    // the control removes nothing itself. rect: the button, point: the click,
    // both in the control's client coordinates.
    virtual void OnCloseButtonClicked(TabCtrl* ctrl, const CRect* rect, CPoint point);
};

class ORMIXCTRLS_API TabCtrl : public CWnd
{
public:
    // Where the strip lies: above the windows area or below it.
    enum Layout { LayoutTop = 0, LayoutBottom = 1 };
    // What happens when the tabs do not fit: they keep their width and the
    // strip scrolls, or they all shrink to fit.
    enum Behavior { BehaviorScroll = 0, BehaviorScale = 1 };
    // The small buttons at the strip's far end.
    enum Button { ButtonNone = 0, ButtonScrollLeft, ButtonScrollRight, ButtonMenu, ButtonClose };

    TabCtrl();
    virtual ~TabCtrl();

    // Creates the window (class "OrmixTabCtrl") as a child of parent.
    BOOL Create(CWnd* parent, DWORD style, const RECT& rect, UINT id);

    // Tabs. wnd: the window the tab shows (may be NULL); it is moved into the
    // windows area and shown only while its tab is selected. image: an image
    // index, kept but not drawn (the control has no image list).
    HTAB Add(HWND wnd, LPCTSTR text, LPCTSTR alias, int image);
    void Delete(HTAB tab);
    int GetCount() const;
    HTAB GetTab(int index) const;  // NULL outside 0..count-1
    int GetIndex(HTAB tab) const;  // -1 for no tab of this control
    bool IsTab(HTAB tab) const;

    // Selection: SetSel shows the tab's window, gives it the focus and hides
    // the window of the previous tab; it does nothing for a disabled tab and
    // tells the owner nothing.
    HTAB GetSel() const;
    void SetSel(HTAB tab);
    // Marks the tab (NULL: none) as the selected one without showing its window
    // or moving the focus: for tabs that share one window, as a menu's do.
    void MarkSel(HTAB tab);
    HTAB GetHover() const;  // the tab under the mouse, NULL when none
    void Disable(HTAB tab, bool disable);
    bool IsDisable(HTAB tab) const;

    HWND GetTabWnd(HTAB tab) const;
    CString GetTabText(HTAB tab) const;
    void SetTabText(HTAB tab, LPCTSTR text);
    CString GetTabTextAlias(HTAB tab) const;
    void SetTabTextAlias(HTAB tab, LPCTSTR alias);
    CString GetTabTooltipText(HTAB tab) const;
    void SetTabTooltipText(HTAB tab, LPCTSTR text);  // empty: no tooltip
    HWND GetToolTips() const;  // the tooltip window (one tool per tab with a tooltip)

    // Look. The fonts are copied; NULL restores the default GUI font.
    void SetFont(CFont* font);
    void SetFontSelect(CFont* font);
    CFont* GetFont();
    CFont* GetFontSelect();
    // NULL installs the control's own plain style. The style is not owned.
    void InstallStyle(TabCtrlStyle* style);
    TabCtrlStyle* GetInstalledStyle() const;
    void SetLayout(int layout);  // Layout; anything else is LayoutTop
    int GetLayout() const;
    void SetBehavior(int behavior);  // Behavior; anything else is BehaviorScroll
    int GetBehavior() const;
    void EqualTabsSize(bool equal);
    bool IsEqualTabsSize() const;
    void ShowBorder(bool show);
    bool IsShowBorder() const;
    void ShowCloseButton(bool show);
    bool IsShowCloseButton() const;
    void ShowMenuButton(bool show);
    bool IsShowMenuButton() const;
    void ShowScrollButtons(bool show);
    bool IsShowScrollButtons() const;
    // Whether the close button reports to the owner; while off it is drawn
    // but does nothing.
    void RemoveTabEnable(bool enable);
    bool IsRemoveTabEnable() const;
    // While on, styles may show whether the keyboard focus is inside the
    // control or inside the selected tab's window (IsActive, read when the
    // control paints; it repaints when it gains or loses the focus itself).
    void WatchActivityCtrl(bool watch);
    bool IsWatchActivityCtrl() const;
    bool IsActive() const;

    void SetNotifyManager(TabCtrlNotify* notify);
    TabCtrlNotify* GetNotifyManager() const;

    // Geometry, in client coordinates, as of the last Update.
    CRect GetTabsArea() const;     // the whole strip
    CRect GetWindowsArea() const;  // where the tab windows are shown
    CRect GetTabRect(HTAB tab) const;  // empty for a tab scrolled out of sight
    CRect GetButtonRect(Button button) const;  // empty when not shown
    HTAB HitTest(CPoint point) const;
    Button HitTestButton(CPoint point) const;

    // Scrolling of the strip (BehaviorScroll with tabs that do not fit).
    bool IsScrollLeftAllowed() const;
    bool IsScrollRightAllowed() const;
    void ScrollLeft();
    void ScrollRight();
    void EnsureVisible(HTAB tab);

    // Lays out the strip and the selected window again; redraw: repaint too.
    void Update(bool redraw = true);
    // Between these, changes of captions and tooltips lay the strip out once,
    // at EndUpdate, instead of once each (pairs nest).
    void BeginUpdate();
    void EndUpdate();

protected:
    struct Tab;

    Tab* Find(HTAB tab) const;
    CString GetText(HTAB tab, CString Tab::*field) const;
    bool SetText(HTAB tab, CString Tab::*field, LPCTSTR text);
    void Recalc();
    void PlaceWindows();
    void SyncTooltips();
    HWND MakeTooltips() const;
    void SelectByUser(Tab* tab);
    void RunMenu();
    void SetHover(Tab* tab, Button button);
    void Paint(CDC& dc);
    void CopyFont(CFont& target, CFont* source);

    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* wnd);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<Tab*> m_tabs;
    Tab* m_sel = nullptr;
    Tab* m_hover = nullptr;
    Button m_hoverButton = ButtonNone;
    Button m_pushedButton = ButtonNone;
    bool m_tracking = false;

    TabCtrlStyle_base* m_ownStyle;
    TabCtrlStyle* m_style;
    TabCtrlNotify* m_notify = nullptr;
    CFont m_font;
    CFont m_fontSelect;

    int m_layout = LayoutTop;
    int m_behavior = BehaviorScroll;
    bool m_equalSize = false;
    bool m_border = true;
    bool m_closeButton = false;
    bool m_menuButton = false;
    bool m_scrollButtons = false;
    bool m_removeEnable = false;
    bool m_watchActivity = false;

    int m_scroll = 0;  // pixels the strip is scrolled to the left
    CRect m_tabsArea;
    CRect m_wndsArea;
    CRect m_tabsClip;  // the part of the strip the tabs are drawn in
    CRect m_buttons[5];
    // Made on first need: it is a top-level window of its own, dear to make under Wine,
    // and a strip whose tabs carry no tooltip never needs one.
    mutable HWND m_tooltip = NULL;
    int m_nDeferred = 0;            // BeginUpdate without its EndUpdate yet
    bool m_bUpdateDeferred = false; // a layout (and repaint) waits for EndUpdate
    bool m_bTooltipsDeferred = false;
};
