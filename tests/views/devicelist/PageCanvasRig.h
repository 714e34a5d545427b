// What the Main and Preset canvas tests share: the device manager over the
// device files of devices the test peer plays over UDP (with the channel
// counts of their element entries), a main window's answers that record what
// the canvases ask of it, and the window stack a page canvas lives in (a
// holder of a chosen client size, the page on it, the canvas on the page).
#pragma once

#include <afxwin.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "DeviceTestRig.h"
#include "MainWindowViews.h"

namespace pagetest {

struct PlayedModel
{
    peer::Family family;
    int channels;           // "Count" / "Input" / "Channel" of its element; -1 leaves it out
};

class CPageCanvasRig : public CDeviceTestRig
{
public:
    CPageCanvasRig();

    // Writes the device files (instances as given, or made from the models)
    // and starts the device manager; every device is marked connected.
    void Start(const std::vector<PlayedModel>& models);
    void Start(const std::vector<PlayedModel>& models, std::vector<CDeviceInstanceEx> instances);
    // The instances Start would write, for a test that sets their places first.
    std::vector<CDeviceInstanceEx> MakeInstances(const std::vector<PlayedModel>& models);

    int PeerId(int device) const { return m_played[static_cast<size_t>(device)].peerId; }
    // Requests the device took, in order, of those letters ("RWS" for all).
    std::vector<peer::ReceivedFrame> Frames(int device, const char* letters = "RWS") const;
    std::vector<peer::ReceivedFrame> FramesOf(int device, char letter, int code) const;
    bool WaitFrame(int device, char letter, int code, size_t count = 1, DWORD timeoutMs = 10000);

    // Posts on to target the device messages the main window got since the last call.
    void RelayDeviceMessages(CWnd* target);

    std::vector<PlayedDevice> m_played;
    std::vector<PlayedModel> m_models;
    size_t m_relayed = 0;
};

// A main window's answers: tabs, pads and popups, all recorded.
class CFakeMainWindow : public IMainWindowViews
{
public:
    CFakeMainWindow();
    ~CFakeMainWindow() override;

    INT_PTR ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text) override;
    void ShowWaitWindow(BOOL show, BOOL compact) override;
    void ArmWaitTimer(UINT ms) override;
    void DispatchMenuCommand(int page, int button) override;
    void ShowGroupMenu(BOOL keep) override;
    int GetCopyPasteItemCount() override { return m_copyItems; }
    void CreateTabWindow(int id) override;
    void CloseGroupTabs(const std::vector<std::string>& aliases) override;
    void CloseSelectedTab() override;
    void GetGroupTabs(std::vector<GroupTabHandle>& out) override;
    CString GetTabAlias(GroupTabHandle tab) override;
    CString GetTabText(GroupTabHandle tab) override;
    HWND GetSelectedTabWindow() override { return m_selectedPage; }
    CString GetSelectedTabText() override;
    CString UpdateCurrentTabAlias() override;
    void RenameSelectedTab(const CString& text) override;
    void SelectTabByAlias(const CString& alias) override;
    void SwitchTabSet(int set) override;

    struct Tab
    {
        CString alias;
        CString text;
    };
    // Tabs in order; index 0 is "Main".
    std::vector<std::unique_ptr<Tab>> m_tabs;
    size_t m_selected = 0;
    HWND m_selectedPage = NULL;
    int m_copyItems = 0;
    INT_PTR m_padAnswer = IDOK;
    CString m_padText;
    std::vector<std::string> m_calls;
    int m_groupCounter = 0;

private:
    void Select(size_t tab);
};

// The windows a page canvas lives in; the canvas takes the holder's client size.
class CPageStack
{
public:
    CPageStack(bool visible, int width, int height);
    ~CPageStack();
    CWnd* Page() { return CWnd::FromHandle(m_page); }
    HWND PageHwnd() const { return m_page; }
    HWND HostHwnd() const { return m_host->Hwnd(); }

private:
    std::unique_ptr<canvastest::CHostWindow> m_host;
    HWND m_holder;
    HWND m_page;
};

// Draws a picture through draw(graphics, width, height) and saves it as PNG
// into build/screenshots; the picture, for checks of its pixels.
std::unique_ptr<Gdiplus::Bitmap> SavePicture(int width, int height, const wchar_t* name,
                                             const std::function<void(Gdiplus::Graphics*, int, int)>& draw);

} // namespace pagetest
