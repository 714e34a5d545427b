// The level meter's bar: a progress control that paints a smooth gradient
// bar (vertical with PBS_VERTICAL) over a background colour. It answers the
// progress bar messages the meter sends (PBM_SETRANGE, PBM_SETRANGE32,
// PBM_SETPOS, PBM_GETPOS, PBM_GETRANGE, PBM_SETBKCOLOR).
#pragma once

#include <afxwin.h>

class CProgressCtrlX : public CWnd
{
public:
    CProgressCtrlX();
    ~CProgressCtrlX() override;

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(int lower, int upper);
    int SetPos(int pos);
    int GetPos() const { return m_pos; }
    void GetRange(int& lower, int& upper) const { lower = m_lower; upper = m_upper; }
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_background; }
    // The bar runs from start (at its empty end) to end (at its full end).
    void SetGradientColors(COLORREF start, COLORREF end);

    // The part of the client rectangle the bar fills at the current position.
    static CRect FilledRect(const CRect& client, int lower, int upper, int pos, BOOL vertical);
    // Paints the control into a device context (its own paint, or a picture of it).
    void Paint(HDC dc, const CRect& client) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_lower;
    int m_upper;
    int m_pos;
    COLORREF m_background;
    COLORREF m_start;
    COLORREF m_end;
};
