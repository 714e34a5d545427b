// The log view: a read-only rich edit that appends coloured lines and offers
// copy, select all, clear, auto-scroll and topmost in its context menu.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

class CPFRichEditCtrl : public CRichEditCtrl
{
public:
    CPFRichEditCtrl();
    virtual ~CPFRichEditCtrl();

    // Appends one line at the end in the given colour.
    void AppendLine(const wchar_t* text, COLORREF colour);
    // Empties the view.
    void ClearView();
    // Default character format from a font.
    void SetDefaultFont(CFont* font);
    // Builds the context menu once.
    void BuildContextMenu();

    int GetViewLineCount() const;
    // Removes the oldest line together with the line break after it.
    void RemoveFirstLine();

    BOOL IsAutoScroll() const { return m_bAutoScroll; }
    void SetAutoScroll(BOOL bAutoScroll) { m_bAutoScroll = bAutoScroll; }

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void ToggleTopmost();
    BOOL IsOwnerTopmost() const;

    BOOL m_bAutoScroll;
    BOOL m_bRepaintAfterClear;
    CMenu m_menu;
};
