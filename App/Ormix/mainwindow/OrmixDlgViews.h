// The main window's answers to the block views, pages and popups below it.
#pragma once

#include "MainWindowViews.h"

class COrmixDlg;

class COrmixDlgViews : public IMainWindowViews
{
public:
    explicit COrmixDlgViews(COrmixDlg* owner) : m_pOwner(owner) {}

    INT_PTR ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text) override;
    void ShowWaitWindow(BOOL show, BOOL compact) override;
    void ArmWaitTimer(UINT ms) override;
    void HoldWaitWindow(bool hold) override;
    void DispatchMenuCommand(int page, int button) override;
    void ShowGroupMenu(BOOL keep) override;
    void CreateTabWindow(int id) override;
    void CloseGroupTabs(const std::vector<std::string>& aliases) override;
    void CloseSelectedTab() override;
    void GetGroupTabs(std::vector<GroupTabHandle>& out) override;
    CString GetTabAlias(GroupTabHandle tab) override;
    CString GetTabText(GroupTabHandle tab) override;
    HWND GetSelectedTabWindow() override;
    CString GetSelectedTabText() override;
    CString UpdateCurrentTabAlias() override;
    void RenameSelectedTab(const CString& text) override;
    void SelectTabByAlias(const CString& alias) override;
    void SwitchTabSet(int set) override;
    void SetMainPageDevice(const CDeviceInstanceEx& device, int channel, int dbIndex) override;
    CString FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side) override;
    CString FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side) override;
    CString FormatDeviceTileName(const CDeviceInstanceEx& device, int count) override;
    CString FormatDeviceTileText(const CDeviceInstanceEx& device, int count) override;
    CString FormatChannelTileText(const CDeviceInstanceEx& device, int channel) override;
    void ToggleDeviceControlPopup(LPCWSTR title) override;
    void ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title) override;
    void SelectOnDeviceList(int instance, int channel, int dbIndex) override;
    HWND GetMainWindow() override;
    int GetMenuPage() override;
    HWND GetMeterWindow() override;
    void SetMeterWindow(HWND wnd) override;
    void ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode,
                            LPCWSTR title) override;
    int GetCopyPasteItemCount() override;

private:
    COrmixDlg* m_pOwner;
};
