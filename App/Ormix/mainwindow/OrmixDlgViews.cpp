#include "OrmixDlgViews.h"

#include "CopyPasteClipboard.h"
#include "DeviceCaptions.h"
#include "OrmixDlg.h"
#include "UICanvasMain.h"
#include "UIObjectChartDeviceListEx.h"

INT_PTR COrmixDlgViews::ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text)
{
    return COrmixDlg::ShowAlphaPad(caption, label, mask, text);
}

void COrmixDlgViews::DispatchMenuCommand(int page, int button) { m_pOwner->DispatchMenuCommand(page, button); }
void COrmixDlgViews::ShowGroupMenu(BOOL keep) { m_pOwner->ShowGroupMenu(keep); }
void COrmixDlgViews::CreateTabWindow(int id) { m_pOwner->CreateTabWindow(id); }
void COrmixDlgViews::CloseGroupTabs(const std::vector<std::string>& aliases) { m_pOwner->CloseGroupTabs(aliases); }
void COrmixDlgViews::CloseSelectedTab() { m_pOwner->CloseSelectedTab(); }

void COrmixDlgViews::GetGroupTabs(std::vector<GroupTabHandle>& out)
{
    std::vector<HTAB> tabs;
    m_pOwner->GetGroupTabs(tabs);
    for (HTAB tab : tabs)
        out.push_back(tab);
}

CString COrmixDlgViews::GetTabAlias(GroupTabHandle tab) { return m_pOwner->GetTabAlias(static_cast<HTAB>(const_cast<void*>(tab))); }
CString COrmixDlgViews::GetTabText(GroupTabHandle tab) { return m_pOwner->GetTabText(static_cast<HTAB>(const_cast<void*>(tab))); }

HWND COrmixDlgViews::GetSelectedTabWindow()
{
    CWnd* page = m_pOwner->GetSelectedTabWindow();
    return page != NULL ? page->GetSafeHwnd() : NULL;
}

CString COrmixDlgViews::GetSelectedTabText() { return m_pOwner->GetSelectedTabText(); }
CString COrmixDlgViews::UpdateCurrentTabAlias() { return m_pOwner->UpdateCurrentTabAlias(); }
void COrmixDlgViews::RenameSelectedTab(const CString& text) { m_pOwner->RenameSelectedTab(text); }
void COrmixDlgViews::SelectTabByAlias(const CString& alias) { m_pOwner->SelectTabByAlias(alias); }
void COrmixDlgViews::SwitchTabSet(int set) { m_pOwner->SwitchTabSet(set); }

void COrmixDlgViews::SetMainPageDevice(const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_pOwner->m_formMain.SetDevice(device, channel, dbIndex);
}

void COrmixDlgViews::ShowWaitWindow(BOOL show, BOOL compact) { m_pOwner->ShowWaitWindow(show, compact); }
void COrmixDlgViews::HoldWaitWindow(bool hold) { m_pOwner->HoldWaitWindow(hold); }

void COrmixDlgViews::ArmWaitTimer(UINT ms)
{
    if (m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->SetTimer(TIMER_WAIT_WINDOW, ms, NULL);
}

CString COrmixDlgViews::FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side)
{
    return ::FormatPageCaption(device, block, channel, side);
}

CString COrmixDlgViews::FormatPageDeviceId(const CDeviceInstanceEx& device, int channel, int side)
{
    return ::FormatPageDeviceId(device, channel, side);
}

CString COrmixDlgViews::FormatDeviceTileName(const CDeviceInstanceEx& device, int count)
{
    return ::FormatDeviceTileName(device, count);
}

CString COrmixDlgViews::FormatDeviceTileText(const CDeviceInstanceEx& device, int count)
{
    return ::FormatDeviceTileText(device, count);
}

CString COrmixDlgViews::FormatChannelTileText(const CDeviceInstanceEx& device, int channel)
{
    return ::FormatChannelTileText(device, channel);
}

void COrmixDlgViews::ShowCopyPastePopup(const std::vector<UXK::CUIObjectButtonDevice*>& tiles, BOOL copyMode,
                                        LPCWSTR title)
{
    m_pOwner->ShowCopyPastePopup(tiles, copyMode, title);
}

int COrmixDlgViews::GetCopyPasteItemCount() { return ::GetCopyPasteItemCount(); }

void COrmixDlgViews::ToggleDeviceControlPopup(LPCWSTR) { m_pOwner->ToggleDeviceControlPopup(); }

void COrmixDlgViews::ToggleDigitalAmpPopup(const CDeviceInstanceEx& device, int channel, LPCWSTR title)
{
    m_pOwner->ToggleDigitalAmpPopup(device, channel, title);
}

void COrmixDlgViews::SelectOnDeviceList(int instance, int channel, int dbIndex)
{
    UXK::CUICanvasMain* canvas = m_pOwner->m_formMain.GetCanvas();
    if (canvas != NULL && canvas->GetChart() != NULL)
        canvas->GetChart()->SelectDevice(instance, channel, dbIndex);
}

HWND COrmixDlgViews::GetMainWindow() { return m_pOwner->GetSafeHwnd(); }
int COrmixDlgViews::GetMenuPage() { return m_pOwner->m_nMenuPage; }
HWND COrmixDlgViews::GetMeterWindow() { return m_pOwner->m_hMeterWnd; }
void COrmixDlgViews::SetMeterWindow(HWND wnd) { m_pOwner->SetMeterWindow(wnd); }
