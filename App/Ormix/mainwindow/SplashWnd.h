// The picture in the middle of the screen while the main window starts (for
// two seconds, after which it shows the main window) and while it shuts down.
#pragma once

#include <afxwin.h>

#include "EnBitmap.h"

class CSplashWnd : public CWnd
{
public:
    CSplashWnd();
    ~CSplashWnd() override;

    static void EnableSplashScreen(BOOL enable);
    // Shows the splash when it is enabled and none is shown; one that cannot be
    // made is logged and leaves gSplashWnd NULL. A splash already shown is
    // raised above the windows made since (the log window).
    static void ShowSplashScreen(CWnd* parent);
    // Shows the application's main window and ends the splash.
    static void HideSplashScreen();

    BOOL Create(CWnd* parent);

    CEnBitmap m_bitmap;

protected:
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()
};

extern BOOL gSplashEnabled;
extern CSplashWnd* gSplashWnd;
