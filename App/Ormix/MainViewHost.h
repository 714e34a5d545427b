// What the device layer asks of the main window, answered for the parts the
// program has so far: the channel name texts. Pages, menus, popups and the
// device list add their answers as they come; until then the calls do nothing.
#pragma once

#include "DeviceViewHooks.h"

class COrmixDlg;

class CMainViewHost : public IDeviceViewHost
{
public:
    explicit CMainViewHost(COrmixDlg* owner) : m_pOwner(owner) {}

    void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel,
                               int& kind) override;
    DeviceTileList GetGroupTiles(const CString& alias) override;
    void AddChannelTiles(DeviceTileLayout layout, const CDeviceInstanceEx& device, int arg) override;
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
