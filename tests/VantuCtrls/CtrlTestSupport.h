// Shared helpers of the control-library tests: GDI+ for screenshots, a plain
// host window, message pumping, window captures and pixel reads.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <functional>
#include <string>
#include <vector>

namespace VantuTest {

// GDI+ started for the whole test program (the PNG encoder needs it).
void EnsureGdiplus();

// A visible top-level window that hosts the controls of one test and
// records the commands and notifications its children send it.
class HostWindow : public CWnd
{
public:
    HostWindow() = default;
    ~HostWindow() override;
    BOOL CreateHost(int x, int y, int width, int height, LPCWSTR title = L"VantuCtrls test");

    // One host for a whole test program: a visible top-level window takes Wine
    // a moment to take down without a window manager. Reset() destroys its
    // children and clears the counters.
    static HostWindow& Shared();
    void Reset();

    int clicks = 0;           // BN_CLICKED from any child
    UINT lastClickedId = 0;
    int commands = 0;         // every WM_COMMAND
    UINT lastCommandId = 0;
    int notifies = 0;         // every WM_NOTIFY
    UINT lastNotifyCode = 0;
    std::vector<UINT> notifyCodes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Runs every queued message of this thread.
void PumpPending();
// Pumps until the condition holds or the bounded number of rounds ends.
bool PumpUntil(const std::function<bool()>& condition, int rounds = 200);

// The window's client area as the window paints it into a bitmap of its own
// (WM_PRINTCLIENT), over a ground of the given colour.
HBITMAP PrintClient(HWND hWnd, COLORREF ground = RGB(0, 255, 0));
// The window as it stands on the screen (after a full repaint).
HBITMAP CaptureScreen(HWND hWnd);
COLORREF PixelOf(HBITMAP bitmap, int x, int y);
SIZE SizeOf(HBITMAP bitmap);
// Every pixel as a COLORREF, rows top to bottom.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap);

// A sheet of captures laid out left to right, rows top to bottom, each cell
// with a caption below it, saved as one PNG into the screenshot folder.
class ScreenshotSheet
{
public:
    ScreenshotSheet(int columns, int cellWidth, int cellHeight);
    ~ScreenshotSheet();
    void Add(HBITMAP capture, const wchar_t* caption);  // takes the bitmap
    bool Save(const wchar_t* name);

private:
    int m_columns, m_cellWidth, m_cellHeight, m_count = 0;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

bool SaveBitmapPng(HBITMAP bitmap, const wchar_t* name);

} // namespace VantuTest
