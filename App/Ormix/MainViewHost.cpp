#include "MainViewHost.h"

#include "DeviceCaptions.h"
#include "DeviceInstanceEx.h"

void CMainViewHost::GetTileDeviceInstance(UXK::CUIObjectButtonDevice*, CDeviceInstanceEx&, int&, int&) {}
DeviceTileList CMainViewHost::GetGroupTiles(const CString&) { return DeviceTileList(); }
void CMainViewHost::AddChannelTiles(DeviceTileLayout, const CDeviceInstanceEx&, int) {}
void CMainViewHost::OnPageSelected(int) {}
void CMainViewHost::OnPageSelectedSpeaker(int) {}
void CMainViewHost::OnMenuButton(int) {}
void CMainViewHost::OnMenuButtonSpeaker(int) {}
void CMainViewHost::ShowChannelPages(int, const CDeviceInstanceEx&, int, int) {}
void CMainViewHost::ShowSpeakerChannelPages(int, const CDeviceInstanceEx&, int, int) {}
void CMainViewHost::LoadMenuPage(int) {}
void CMainViewHost::ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx&, int, int, CString) {}
void CMainViewHost::ShowDelayPopupQT7658(const CDeviceInstanceEx&, int, int, CString) {}
void CMainViewHost::AddModelBitmap(const CString&, UINT, UINT) {}
HWND CMainViewHost::GetPageWindow(LPCWSTR) { return NULL; }

CString CMainViewHost::GetChannelNameText(const CDeviceInstanceEx& device, int channel)
{
    return ::GetChannelNameText(device, channel);
}

CString CMainViewHost::GetChannelLabelText(const CDeviceInstanceEx& device, int channel)
{
    return ::GetChannelLabelText(device, channel);
}
