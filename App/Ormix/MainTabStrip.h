// The main window's two tab controls as the main window uses them: tabs with a
// text, an alias and the window they show, disabled tabs, the selection and the
// tab-strip area. Until the tab control kit takes its place this small window
// lays its tabs out and draws them in the two gold looks of the main window.
#pragma once

#include <afxwin.h>

#include <vector>

class CMainTabStrip : public CWnd
{
public:
    enum Look
    {
        LOOK_CLIENT = 0,   // black tabs with blue captions on a light grey strip, at the top
        LOOK_TASKBAR = 1,  // white captions on a dark gradient, at the bottom
    };

    CMainTabStrip();
    ~CMainTabStrip() override;

    BOOL Create(Look look, const RECT& rect, CWnd* parent, UINT id);

    // Appends a tab; its index.
    int AddTab(HWND window, LPCWSTR text, LPCWSTR alias, int image);
    int GetCount() const;
    CString GetTabText(int index) const;
    CString GetTabAlias(int index) const;
    // The index of the first tab with that alias (case ignored); -1 when none.
    int FindAlias(LPCWSTR alias) const;
    void EnableTab(int index, BOOL enable);
    BOOL IsTabEnabled(int index) const;
    int GetSel() const;
    void SetSel(int index);
    // The strip that holds the tabs, in this control's client coordinates.
    CRect GetTabsArea() const;
    // Font of the tab captions, in tenths of a point.
    void SetPointFont(int tenths, LPCWSTR face);
    void Update(BOOL redraw);

    // The rectangle of a tab in client coordinates; empty for a bad index.
    CRect GetTabRect(int index) const;
    // The tab at a client point; -1 when none.
    int HitTest(CPoint point) const;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Tab
    {
        HWND window;
        CString text;
        CString alias;
        BOOL enabled;
    };
    void LayOutWindows();

    Look m_look;
    std::vector<Tab> m_tabs;
    int m_nSel;
    CFont m_font;
};
