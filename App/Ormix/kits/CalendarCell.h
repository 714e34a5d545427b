// A coloured text cell: an owner-drawn push button whose fill shows a state.
// Pages and popups also use it as an on/off switch; the switch state has a field
// of its own, so switch cells on and off draw by the same (centred) path.
#pragma once
#include <afxwin.h>

#define UWM_CELL_LCLICK (WM_USER + 900)
#define UWM_CELL_RCLICK (WM_USER + 901)

class CCalendarCell : public CButton
{
public:
    CCalendarCell();
    virtual ~CCalendarCell();

    void SetValue(int value, BOOL center, BOOL notify);
    void SetText(CString text, UINT format, BOOL redraw);
    void SetState(int state, BOOL redraw);

    // Switch use: on shows state 2 (red), off state 1 (blue), caption white and centred.
    void SetSwitch(BOOL on, BOOL redraw);
    BOOL GetSwitch() const { return m_bSwitchOn; }
    BOOL ToggleSwitch(BOOL redraw);

    int GetState() const { return m_nState; }
    int GetValue() const { return m_nValue; }
    CString GetText() const { return m_strText; }
    static COLORREF StateColor(int state);
    COLORREF FillColor() const;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    COLORREF m_crText;

protected:
    // A switch cell answers BM_GETCHECK with its switch, and its window text is
    // the caption it draws (both read by accessibility aids and the tests).
    afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void Redraw();
    void DrawFrame(CDC* pDC, CRect& rc, BOOL focus) const;
    void DrawBevel(CDC* pDC, const CRect& rc) const;

    int m_nState;
    int m_nValue;
    CString m_strText;
    BOOL m_bCenter;
    BOOL m_bNotify;
    UINT m_nFormat;
    BOOL m_bSwitchOn;
};
