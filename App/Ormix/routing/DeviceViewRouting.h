#pragma once
// Model-dependent decisions of the views and the main window: group checks,
// the members of the selected group tab, channel names, page and menu
// routing, the device list's tiles and the model bitmaps. UI thread only;
// without a main window they return their neutral value.

#include <afx.h>
#include <string>

#include "DeviceViewHooks.h"

class CDeviceInstanceEx;
class CDeviceDataManager;
class COrmixDlg;

// Grouping checks. reason: 1 a device that may not be grouped (message its
// model code), 0 incompatible channels (message lists them, one a line).
BOOL ValidateGroupAddition(const DeviceGroupTileMap& groups, const DeviceTileList& tiles, CString alias,
                           CString& message, int& reason);
BOOL ValidateGrouping(const DeviceTileList& tiles, CString& message, int& reason);
BOOL AreGroupMembersSameFamily(const DeviceTileList& tiles);

// Members of the selected group tab. position is 1-based.
int GetSelectedGroupMember(CDeviceInstanceEx& device, int& channel, int& kind, int position);
void GetSelectedGroupLastMember(CDeviceInstanceEx& device, int& channel, int& side);
std::string GetSelectedGroupUdpAddress(CDeviceInstanceEx& device, int& channel, int& kind);

// Channel names.
void GetChannelName(CString& out, const CDeviceInstanceEx& device, int channel);
void GetTileChannelName(CString& out, const CDeviceInstanceEx& device, int channel);
void GetChannelDisplayNameAnsi(CString& out, const CDeviceInstanceEx& device, int channel);
BOOL LookupChannelName(const std::string& family, CDeviceDataManager* manager, int& channel, CString& name);

// Page and menu routing.
void OnPageSelectedByFamily(const std::string& family, int page);
void OnMenuButtonByFamily(const std::string& family, int button);
void ShowChannelPagesByFamily(const CDeviceInstanceEx& device, int channel);
void LoadOutputMenuPage();
void RouteToPages(const std::string& family, int channel, int side, UINT message, WPARAM wParam, LPARAM lParam);
void ShowDelayPopupByFamily(COrmixDlg* mainWindow, const CDeviceInstanceEx& device, int channel, int side,
                            CString title);
BOOL IsSpeakerDelayCommand(const std::string& family, int page, int button, int expectedPage);

// Device list.
void AddChannelTilesByFamily(const CDeviceInstanceEx& device, int arg);
BOOL IsChannelTileShown(const CDeviceInstanceEx& device, int channel);
void LoadModelBitmaps(const std::string& family, const std::string& modelCode);
