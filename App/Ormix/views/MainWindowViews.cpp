#include "MainWindowViews.h"

#include <atomic>

#include "AppServices.h"
#include "DeviceInstanceEx.h"

namespace
{
IMainWindowViews g_neutral;
std::atomic<IMainWindowViews*> g_views(nullptr);

CString Wide(const std::string& text)
{
    return CString(text.c_str());
}
} // namespace

INT_PTR IMainWindowViews::ShowAlphaPad(LPCWSTR, LPCWSTR, LPCWSTR, CString&) { return IDCANCEL; }
void IMainWindowViews::ShowWaitWindow(BOOL, BOOL) {}
void IMainWindowViews::ArmWaitTimer(UINT) {}
void IMainWindowViews::HoldWaitWindow(bool) {}
void IMainWindowViews::DispatchMenuCommand(int, int) {}
void IMainWindowViews::ShowGroupMenu(BOOL) {}
void IMainWindowViews::ToggleDeviceControlPopup(LPCWSTR) {}
void IMainWindowViews::ToggleDigitalAmpPopup(const CDeviceInstanceEx&, int, LPCWSTR) {}
void IMainWindowViews::ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>&, BOOL, LPCWSTR) {}
int IMainWindowViews::GetCopyPasteItemCount() { return 0; }
void IMainWindowViews::CreateTabWindow(int) {}
void IMainWindowViews::CloseGroupTabs(const std::vector<std::string>&) {}
void IMainWindowViews::CloseSelectedTab() {}
void IMainWindowViews::GetGroupTabs(std::vector<GroupTabHandle>&) {}
CString IMainWindowViews::GetTabAlias(GroupTabHandle) { return CString(); }
CString IMainWindowViews::GetTabText(GroupTabHandle) { return CString(); }
HWND IMainWindowViews::GetSelectedTabWindow() { return NULL; }
CString IMainWindowViews::GetSelectedTabText() { return CString(); }
CString IMainWindowViews::UpdateCurrentTabAlias() { return GetCurrentTabAlias(); }
void IMainWindowViews::RenameSelectedTab(const CString&) {}
void IMainWindowViews::SelectTabByAlias(const CString&) {}
void IMainWindowViews::SwitchTabSet(int) {}
void IMainWindowViews::SetMainPageDevice(const CDeviceInstanceEx&, int, int) {}
void IMainWindowViews::SelectOnDeviceList(int, int, int) {}
HWND IMainWindowViews::GetMainWindow() { return NULL; }
int IMainWindowViews::GetMenuPage() { return -1; }
HWND IMainWindowViews::GetMeterWindow() { return NULL; }
void IMainWindowViews::SetMeterWindow(HWND) {}

CString IMainWindowViews::FormatPageCaption(const CDeviceInstanceEx& device, int, int channel, int)
{
    if (device.Instance == -1)
        return CString();
    CString text;
    text.Format(L"%s - %s - CH %d", static_cast<LPCWSTR>(Wide(device.DeviceType)),
                static_cast<LPCWSTR>(Wide(device.NickName)), channel + 1);
    return text;
}

CString IMainWindowViews::FormatPageDeviceId(const CDeviceInstanceEx& device, int, int)
{
    if (device.Instance == -1)
        return CString();
    CString text;
    text.Format(L"%s - #%s - {%s}", static_cast<LPCWSTR>(Wide(device.DeviceType)),
                static_cast<LPCWSTR>(Wide(device.NickName)), static_cast<LPCWSTR>(Wide(device.GetUuidString())));
    return text;
}

CString IMainWindowViews::FormatDeviceTileName(const CDeviceInstanceEx& device, int count)
{
    CString text;
    text.Format(L"%s - %d CH", static_cast<LPCWSTR>(Wide(device.GetUuidString())), count);
    return text;
}

CString IMainWindowViews::FormatDeviceTileText(const CDeviceInstanceEx& device, int count)
{
    CString text;
    text.Format(L"%s - %d CH\r\n%s\r\n%s", static_cast<LPCWSTR>(Wide(device.DeviceType)), count,
                static_cast<LPCWSTR>(Wide(device.NickName)), static_cast<LPCWSTR>(Wide(device.DeviceName)));
    return text;
}

CString IMainWindowViews::FormatChannelTileText(const CDeviceInstanceEx& device, int channel)
{
    CString text;
    text.Format(L"%s-%d", static_cast<LPCWSTR>(Wide(device.GetUuidString())), channel);
    return text;
}

IMainWindowViews* GetMainWindowViews()
{
    IMainWindowViews* views = g_views.load();
    return views != nullptr ? views : &g_neutral;
}

BOOL HasMainWindowViews() { return g_views.load() != nullptr; }

void SetMainWindowViews(IMainWindowViews* views) { g_views.store(views); }

void ShowWaitWindowFor(UINT ms)
{
    if (GetMainDlg() == NULL)
        return;
    IMainWindowViews* views = GetMainWindowViews();
    views->ShowWaitWindow(FALSE, FALSE);
    views->ArmWaitTimer(ms);
    views->ShowWaitWindow(TRUE, FALSE);
}
