// What the canvas tests share: GDI+ started as the program starts it, a
// hidden top-level parent for canvases, pumping through the framework's
// pre-translation (as the main loop does), and screenshots.
#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UIGdiplus.h"

namespace canvastest {

// Pumps this thread's messages through AfxPreTranslateMessage until the
// condition holds or the time is up; the condition's value.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs);
void PumpPending();

// A top-level window that hosts canvases; the handler, when set, gets the
// messages it is posted (WM_APP and above).
class CHostWindow {
public:
    explicit CHostWindow(bool visible, int width = 640, int height = 600);
    ~CHostWindow();
    HWND Hwnd() const { return m_hwnd; }
    CWnd* Wnd() { return CWnd::FromHandle(m_hwnd); }
    std::function<void(UINT, WPARAM, LPARAM)> m_onMessage;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd;
};

// The largest difference of one channel (alpha, red, green or blue) between
// two pictures of the same size.
int LargestChannelDifference(const std::vector<Gdiplus::ARGB>& a, const std::vector<Gdiplus::ARGB>& b);

// Saves a GDI+ bitmap as PNG into build/screenshots.
bool SaveScreenshot(Gdiplus::Bitmap& bitmap, const wchar_t* name);

} // namespace canvastest
