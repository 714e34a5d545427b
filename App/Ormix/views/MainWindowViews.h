// What the block views, and the pages and popups above them, ask of the main
// window: keypads, the wait window and its timer, the task bar's menu pages,
// the copy/paste, device control and amplifier popups, the meter window, the
// client tabs of device groups, the Main page and the texts of its captions
// and tiles. The main window registers one answerer at start-up; while none is
// registered the calls answer neutrally (no tab, no pad, nothing shown), so the
// canvases, pages and popups also run without a main window.
#pragma once

#include <afx.h>

#include <string>
#include <vector>

class CDeviceInstanceEx;
class CWnd;
namespace UXK
{
class CUIObjectButtonDevice;
}

// A client tab as the main window hands it out; opaque to the views.
typedef const void* GroupTabHandle;

class IMainWindowViews
{
public:
    virtual ~IMainWindowViews() {}

    // Modal text pad; IDOK (1) replaces text with the typed text.
    virtual INT_PTR ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text);
    // Wait window (518 x 113, or 48 x 48 compact) and its hiding timer 4100.
    virtual void ShowWaitWindow(BOOL show, BOOL compact);
    virtual void ArmWaitTimer(UINT ms);
    // The wait window held over an operation that runs inside a modal window
    // (the paste): from the first hold to the last release, whatever its timer.
    virtual void HoldWaitWindow(bool hold);
    // The task bar's command of that menu page and button.
    virtual void DispatchMenuCommand(int page, int button);
    virtual void ShowGroupMenu(BOOL keep);
    virtual void ToggleDeviceControlPopup(LPCWSTR title);
    // Opens the amplifier popup of the channel, or closes it when it is open.
    virtual void ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title);
    virtual void ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode,
                                    LPCWSTR title);
    // Items held by the copy/paste clipboard; 0 nothing copied.
    virtual int GetCopyPasteItemCount();

    // Client tabs. CreateTabWindow(9) adds a group tab after the others.
    virtual void CreateTabWindow(int id);
    virtual void CloseGroupTabs(const std::vector<std::string>& aliases);
    virtual void CloseSelectedTab();
    virtual void GetGroupTabs(std::vector<GroupTabHandle>& out);
    virtual CString GetTabAlias(GroupTabHandle tab);
    virtual CString GetTabText(GroupTabHandle tab);
    virtual HWND GetSelectedTabWindow();
    virtual CString GetSelectedTabText();
    // The selected client tab's alias, also stored as the current tab alias.
    virtual CString UpdateCurrentTabAlias();
    virtual void RenameSelectedTab(const CString& text);
    virtual void SelectTabByAlias(const CString& alias);
    virtual void SwitchTabSet(int set);

    // The Main page shows that device and channel.
    virtual void SetMainPageDevice(const CDeviceInstanceEx& device, int channel, int dbIndex);
    // The Main page's device list selects the channel's tile.
    virtual void SelectOnDeviceList(int instance, int channel, int dbIndex);

    // The main window itself; NULL without one.
    virtual HWND GetMainWindow();
    // The task bar's menu page shown; -1 for none.
    virtual int GetMenuPage();
    // The popup the main window's level meter reports go to; NULL for none.
    virtual HWND GetMeterWindow();
    virtual void SetMeterWindow(HWND wnd);

    // Texts of the canvases' captions and of the device list's tiles.
    virtual CString FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side);
    virtual CString FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side);
    virtual CString FormatDeviceTileName(const CDeviceInstanceEx& device, int count);
    virtual CString FormatDeviceTileText(const CDeviceInstanceEx& device, int count);
    virtual CString FormatChannelTileText(const CDeviceInstanceEx& device, int channel);
};

// The registered answerer, or the neutral one; never NULL.
IMainWindowViews* GetMainWindowViews();
// TRUE while the main window has registered its answerer.
BOOL HasMainWindowViews();
void SetMainWindowViews(IMainWindowViews* views);

// The wait window shown afresh, hidden again by the main window's timer after
// ms; nothing without a main window.
void ShowWaitWindowFor(UINT ms);
