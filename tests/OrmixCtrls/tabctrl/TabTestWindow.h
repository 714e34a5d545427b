// What the tab control tests share: a real top-level window on the test
// display to hold the controls, a notification receiver that records what
// the control told it, mouse messages posted the way the system posts them,
// and pictures of the window (pixels to look at, PNG files for a person).
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

#include "PumpUntil.h"
#include "TabCtrl.h"

namespace TabTest {

// GDI+ for the whole test program (the PNG encoder needs it).
void StartGdiplus();

// The visible popup window that holds the controls under test: one for the
// whole run, since destroying a top-level window under Xvfb costs Wine a
// two-second wait for a window manager. Resized to width x height at (20, 20)
// and brought forward on every call.
CWnd& Host(int width, int height);

// A plain child window standing for a page.
class CPageWindow : public CWnd
{
public:
    CPageWindow(CWnd* parent, COLORREF color);
    ~CPageWindow() override;
    COLORREF m_color;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};

struct Notified
{
    enum Kind { Selected, CloseButton } kind;
    TabCtrl* ctrl;
    HTAB tab;
    CPoint point;
};

class CRecordingNotify : public TabCtrlNotify
{
public:
    void OnTabSelected(TabCtrl* ctrl, HTAB tab) override;
    void OnCloseButtonClicked(TabCtrl* ctrl, const CRect* rect, CPoint point) override;
    std::vector<Notified> m_calls;
};

// Dispatches what is queued now, and the paints that follow.
void Flush();

// A left click (press and release) posted at a client point of wnd, and a
// mouse move there; then the queue is run.
void Click(CWnd& wnd, CPoint point);
void MoveMouse(CWnd& wnd, CPoint point);

// The window's client area as it is on the screen.
class CPicture
{
public:
    explicit CPicture(CWnd& wnd);
    ~CPicture();
    COLORREF At(int x, int y) const;
    // Whether some pixel of rect has exactly this colour.
    bool Holds(const CRect& rect, COLORREF color) const;
    // Saves it as build/screenshots/<name>.png; false when that failed.
    bool Save(const wchar_t* name) const;
    // Puts rows [top, top + height) of it at (x, y) of dc.
    void CopyTo(HDC dc, int x, int y, int top, int height) const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    HDC m_dc = NULL;
    HBITMAP m_bitmap = NULL;
    HGDIOBJ m_old = NULL;
    int m_width = 0;
    int m_height = 0;
};

// Saves a bitmap as build/screenshots/<name>.png; false when that failed.
bool SavePng(HBITMAP bitmap, const wchar_t* name);

std::string Rgb(COLORREF color);

} // namespace TabTest
