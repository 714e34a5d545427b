// The device list's answers to the device layer (tiles, groups, channel tiles
// by family). Everything else the device layer asks (pages, menus, popups,
// model pictures, channel name texts) does nothing here: the main window's
// host derives from this one and answers it.
#pragma once

#include "DeviceViewHooks.h"

namespace UXK {
class CUIObjectChartDeviceListEx;
}

class CDeviceListViewHost : public IDeviceViewHost
{
public:
    // The chart of the Main page, set while its canvas window exists.
    static void SetChart(UXK::CUIObjectChartDeviceListEx* chart);
    static UXK::CUIObjectChartDeviceListEx* GetChart();

    void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel,
                               int& kind) override;
    // No entry is made for an alias without one.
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
};
