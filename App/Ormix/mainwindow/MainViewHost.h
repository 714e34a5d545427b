// What the device layer asks of the main window: the device list answers
// for its tiles, groups and channel tiles; the main window for its pages,
// menus, popups, model pictures and page windows; the captions for the
// channel name texts.
#pragma once

#include "DeviceListViewHost.h"

class COrmixDlg;

class CMainViewHost : public CDeviceListViewHost
{
public:
    explicit CMainViewHost(COrmixDlg* owner) : m_pOwner(owner) {}

    void OnPageSelected(int page) override;
    void OnPageSelectedSpeaker(int page) override;
    void OnMenuButton(int button) override;
    void OnMenuButtonSpeaker(int button) override;
    void ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex) override;
    void ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex) override;
    void LoadMenuPage(int page) override;
    void ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side, CString title) override;
    void ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, CString title) override;
    void AddModelBitmap(const CString& family, UINT normalBitmap, UINT disconnectedBitmap) override;
    HWND GetPageWindow(LPCWSTR name) override;
    CString GetChannelNameText(const CDeviceInstanceEx& device, int channel) override;
    CString GetChannelLabelText(const CDeviceInstanceEx& device, int channel) override;

private:
    COrmixDlg* m_pOwner;
};
