// The log view: a read-only rich edit that appends coloured lines and offers
// copy, select all, clear, auto-scroll and topmost in its context menu.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <vector>

class CPFRichEditCtrl : public CRichEditCtrl
{
public:
    CPFRichEditCtrl();
    virtual ~CPFRichEditCtrl();

    // A line of the view with its colour.
    struct ColouredLine
    {
        CString text;
        COLORREF colour;
    };
    // Appends one line at the end in the given colour.
    void AppendLine(const wchar_t* text, COLORREF colour);
    // Appends the lines at the end, each in its colour, with one insertion,
    // one scroll and one repaint for all of them.
    void AppendLines(const std::vector<ColouredLine>& lines);
    // Empties the view.
    void ClearView();
    // Default character format from a font.
    void SetDefaultFont(CFont* font);
    // Builds the context menu once.
    void BuildContextMenu();

    int GetViewLineCount() const;
    // View lines a text makes: one, and one more after each line break.
    static int ViewLinesOf(const CString& text);
    // Removes the oldest line together with the line break after it.
    void RemoveFirstLine();
    // Removes the oldest count lines with their line breaks, in one go.
    void RemoveFirstLines(int count);

    BOOL IsAutoScroll() const { return m_bAutoScroll; }
    void SetAutoScroll(BOOL bAutoScroll) { m_bAutoScroll = bAutoScroll; }

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // Lines that waited for the view are taken before anything reads or
    // shows it (see the log's pending lines).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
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
