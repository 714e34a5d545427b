#include "MainViewHost.h"

#include "DeviceCaptions.h"
#include "DeviceInstanceEx.h"
#include "OrmixDlg.h"

void CMainViewHost::OnPageSelected(int page) { m_pOwner->OnPageSelected(page); }
void CMainViewHost::OnPageSelectedSpeaker(int page) { m_pOwner->OnPageSelectedSpeaker(page); }
void CMainViewHost::OnMenuButton(int button) { m_pOwner->OnMenuButton(button); }
void CMainViewHost::OnMenuButtonSpeaker(int button) { m_pOwner->OnMenuButtonSpeaker(button); }
void CMainViewHost::ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_pOwner->ShowChannelPages(side, device, channel, dbIndex);
}
void CMainViewHost::ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    m_pOwner->ShowSpeakerChannelPages(mode, device, channel, dbIndex);
}
void CMainViewHost::LoadMenuPage(int page) { m_pOwner->LoadMenuPage(page); }
void CMainViewHost::ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side,
                                                CString title)
{
    m_pOwner->ShowDelayPopupActiveSpeaker(device, channel, side, title);
}
void CMainViewHost::ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, CString title)
{
    m_pOwner->ShowDelayPopupQT7658(device, channel, side, title);
}
void CMainViewHost::AddModelBitmap(const CString& family, UINT normalBitmap, UINT disconnectedBitmap)
{
    if (m_pOwner != NULL)
        m_pOwner->AddModelBitmap(std::string(CStringA(family).GetString()), normalBitmap, disconnectedBitmap);
}
HWND CMainViewHost::GetPageWindow(LPCWSTR name) { return m_pOwner->GetPageWindow(name); }

CString CMainViewHost::GetChannelNameText(const CDeviceInstanceEx& device, int channel)
{
    return ::GetChannelNameText(device, channel);
}

CString CMainViewHost::GetChannelLabelText(const CDeviceInstanceEx& device, int channel)
{
    return ::GetChannelLabelText(device, channel);
}
