// State of the framework inside the layer: per-thread state (creation hook, current message,
// temporary wrapper objects) and the program-wide map of windows bound to objects.
#pragma once
#include "afxwin.h"
#include <unordered_map>
#include <utility>
#include <vector>

class CGdiObject;
class CDC;
class CMenu;

struct AfxThreadState
{
    CWnd* pWndInit = NULL;          // window object waiting for its HWND (creation hook)
    HHOOK hHookOldCbtFilter = NULL;
    MSG lastSentMsg = {};           // the message being handled (Default(), reflection)
    HWND hLockoutNotifyWindow = NULL;
    HMENU hTrackingMenu = NULL;
    CWinThread* pThread = NULL;     // the thread object of this thread (AfxBeginThread)
    int nQuitCode = 0;              // wParam of the last WM_QUIT a pump took
    MSG msgPeeked = {};             // taken by a loop's look ahead, for its next pump
    BOOL bMsgPeeked = FALSE;
    MSG msgPumped = {};             // the message the last pump took
    std::unordered_map<HWND, CWnd*> tempWnds;
    std::unordered_map<HGDIOBJ, CGdiObject*> tempGdi;
    std::unordered_map<HDC, CDC*> tempDCs;
    std::unordered_map<HMENU, CMenu*> tempMenus;
    ~AfxThreadState();
};

AfxThreadState& AfxGetThreadState();
// A message loop's look ahead: takes the next message, if one waits, for the
// next AfxPumpMessage. TRUE when one is held for it.
BOOL AfxPeekToPump();
void AfxDeleteTempMaps();

// Windows bound to objects, program-wide (lock inside).
CWnd* AfxLookupPermanentWnd(HWND hWnd);
BOOL AfxAddPermanentWnd(HWND hWnd, CWnd* pWnd);
void AfxRemovePermanentWnd(HWND hWnd, CWnd* pWnd);
// A copy of the windows bound to objects, as they are now.
std::vector<std::pair<HWND, CWnd*>> AfxPermanentWnds();

// Menus bound to objects, program-wide.
CMenu* AfxLookupPermanentMenu(HMENU hMenu);
BOOL AfxAddPermanentMenu(HMENU hMenu, CMenu* pMenu);
void AfxRemovePermanentMenu(HMENU hMenu, CMenu* pMenu);

// GDI objects and device contexts bound to objects, program-wide: FromHandle finds the object
// that owns a handle before it makes a temporary one.
CGdiObject* AfxLookupPermanentGdi(HGDIOBJ hObject);
void AfxAddPermanentGdi(HGDIOBJ hObject, CGdiObject* pObject);
void AfxRemovePermanentGdi(HGDIOBJ hObject, CGdiObject* pObject);
CDC* AfxLookupPermanentDC(HDC hDC);
void AfxAddPermanentDC(HDC hDC, CDC* pDC);
void AfxRemovePermanentDC(HDC hDC, CDC* pDC);

// The common controls are registered once, before the first window is made.
void AfxInitCommonControlsOnce();
