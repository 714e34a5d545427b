#pragma once
// What the device layer asks of the block views and of the main window: the
// device list chart's tiles and groups, and the main window's pages, menus,
// popups, model bitmaps and channel name texts. The views and the main
// window register one host at start-up; the device layer calls through it
// and does nothing while none is registered.

#include <afx.h>

#include <map>
#include <string>
#include <vector>

class CDeviceInstanceEx;
namespace UXK
{
class CUIObjectButtonDevice;
}

typedef std::vector<UXK::CUIObjectButtonDevice*> DeviceTileList;
// The device list chart's groups: group alias to member tiles, in member order.
typedef std::map<CString, DeviceTileList> DeviceGroupTileMap;

// The four ways the device list chart lays out a device's channel tiles.
enum DeviceTileLayout
{
    TILE_LAYOUT_DEFAULT = 0,    // AddChannelTiles
    TILE_LAYOUT_2X4 = 1,        // AddChannelTiles2x4 (XE/XU7x9)
    TILE_LAYOUT_QT = 2,         // AddChannelTilesQT (ZYR-QT)
    TILE_LAYOUT_QV = 3,         // AddChannelTilesQV (ActiveSpeaker, ZYR-QV)
};

class IDeviceViewHost
{
public:
    virtual ~IDeviceViewHost() {}

    // Device list chart (block views).
    // UXK::CUIObjectButtonDevice::GetDeviceInstance of the tile.
    virtual void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel,
                                       int& kind) = 0;
    // The member tiles of the group of that alias; empty when there is none.
    virtual DeviceTileList GetGroupTiles(const CString& alias) = 0;
    // The main window's device list chart adds a device's channel tiles.
    virtual void AddChannelTiles(DeviceTileLayout layout, const CDeviceInstanceEx& device, int arg) = 0;

    // Main window.
    virtual void OnPageSelected(int page) = 0;
    virtual void OnPageSelectedSpeaker(int page) = 0;
    virtual void OnMenuButton(int button) = 0;
    virtual void OnMenuButtonSpeaker(int button) = 0;
    virtual void ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex) = 0;
    virtual void ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex) = 0;
    virtual void LoadMenuPage(int page) = 0;
    virtual void ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side,
                                             CString title) = 0;
    virtual void ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, CString title) = 0;
    // Appends {family, normal bitmap, disconnected bitmap} to the model bitmap list.
    virtual void AddModelBitmap(const CString& family, UINT normalBitmap, UINT disconnectedBitmap) = 0;
    // The page window of that name ("Input / Level", "Geq", ...); NULL when none.
    virtual HWND GetPageWindow(LPCWSTR name) = 0;
    // Input name and output name of a channel block, shortened for display.
    virtual CString GetChannelNameText(const CDeviceInstanceEx& device, int channel) = 0;
    virtual CString GetChannelLabelText(const CDeviceInstanceEx& device, int channel) = 0;
};

void SetDeviceViewHost(IDeviceViewHost* host);
IDeviceViewHost* GetDeviceViewHost();

// Forwarders to the registered host; neutral without one.
void GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device, int& channel, int& kind);
DeviceTileList GetGroupTiles(CString alias);
