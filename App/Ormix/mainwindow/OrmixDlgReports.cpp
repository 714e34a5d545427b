// The device layer's reports that reach the pages: connections, read-all
// passes and device data go to the Main and Preset pages and the channel
// pages of their side; level-meter readings only to the level page of the
// instance and channel it shows; a device view opened from the device list
// becomes its channel pages; a canvas may ask for a task-bar button.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "ControlPopupShared.h"
#include "DSPDeviceAgent.h"
#include "DeviceMessages.h"
#include "DevicePacket.h"
#include "DeviceViewRouting.h"
#include "ModelRules.h"

namespace
{
// The device layer posts -1 as a 32-bit value.
bool IsNoInstance(WPARAM wParam) { return static_cast<DWORD>(wParam) == 0xFFFFFFFFu; }

}  // namespace

void COrmixDlg::RouteDeviceReport(UINT message, WPARAM wParam, LPARAM lParam)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    if (message == UWM_DEVICE_IO)
    {
        if (wParam == DEVICE_IO_DISCONNECTED || wParam == DEVICE_IO_CONNECTED)
        {
            const CDeviceInstanceEx device = agent->FindDeviceInstance(static_cast<int>(lParam));
            m_formMain.SetDevice(device, agent->m_nSelectedChannel, agent->m_nSelectedSide);
            m_formPreset.SetDevice(device, agent->m_nSelectedChannel, agent->m_nSelectedSide);
            // A device lost had the changes it never took set back in its image:
            // the channel pages that show it show that image again.
            if (wParam == DEVICE_IO_DISCONNECTED && device.Instance >= 0)
            {
                for (int id = 2; id <= 8; ++id)
                {
                    CBlockPage* page = PageOf(id);
                    if (page != NULL && page->GetSafeHwnd() != NULL && page->m_device.Instance == device.Instance)
                        page->SetDevice(device, page->m_nChannel, page->m_nDbIndex);
                }
            }
        }
        else if (wParam == DEVICE_IO_READ_ALL_SENT)
        {
            const int instance = LOWORD(lParam);
            const int channel = HIWORD(lParam);
            const int side = agent->m_nSelectedSide;
            const CDeviceInstanceEx device = agent->FindDeviceInstance(instance);
            m_formMain.SetDevice(device, channel, side);
            m_formPreset.SetDevice(device, channel, side);
            HTAB selected = m_tabClient.GetSel();
            if (selected != NULL && m_tabClient.GetIndex(selected) >= 2)
            {
                // The report names the flat channel selected on the device list;
                // the channel pages show a channel block and side of their own
                // (output channel 6 of a 4-in/4-out device is block 2): each is
                // refreshed with what it shows, the input and the output pages
                // alike when both show the device.
                if (instance == m_formLevelInput.m_device.Instance)
                {
                    for (CBlockPage* page : {static_cast<CBlockPage*>(&m_formLevelInput), static_cast<CBlockPage*>(&m_formGeq),
                                             static_cast<CBlockPage*>(&m_formInputPeq)})
                        page->SetDevice(device, page->m_nChannel, page->m_nDbIndex);
                }
                if (instance == m_formLevelOutput.m_device.Instance)
                {
                    for (CBlockPage* page : {static_cast<CBlockPage*>(&m_formLevelOutput),
                                             static_cast<CBlockPage*>(&m_formCrossover),
                                             static_cast<CBlockPage*>(&m_formLimiter),
                                             static_cast<CBlockPage*>(&m_formOutputPeq)})
                        page->SetDevice(device, page->m_nChannel, page->m_nDbIndex);
                }
            }
        }
        return;
    }
    if (message == UWM_DEVICE_DATA || message == UWM_DEVICE_WRITE_ACK || message == UWM_DEVICE_STORE_ACK)
    {
        if (IsNoInstance(wParam))
            return;
        const CDeviceInstanceEx device = agent->FindDeviceInstance(static_cast<int>(wParam));
        const BYTE code = static_cast<BYTE>(lParam & 0xFF);
        const int channel = static_cast<int>((lParam >> 8) & 0xFF);
        const int side = static_cast<int>((lParam >> 16) & 0xFF);
        if (m_formMain.GetSafeHwnd() != NULL)
            m_formMain.SendMessage(message, wParam, lParam);
        if (m_formPreset.GetSafeHwnd() != NULL)
            m_formPreset.SendMessage(message, wParam, lParam);
        const bool meter = message == UWM_DEVICE_DATA && (code == 0x14 || code == 0x54);
        if (!meter)
        {
            RouteToPages(device.DeviceName, channel, side, message, wParam, lParam);
            // The first page of a device's input channel has come: the device
            // list shows that device as the one being read.
            const int index = static_cast<int>((static_cast<DWORD>(lParam) >> 24) & 0xFF);
            if (message == UWM_DEVICE_DATA && code == CODE_PAGE && index == 1 && device.Instance != -1 &&
                channel == GetInputChannel(device.DeviceName))
                SelectOnMainDeviceList(device.Instance, channel, side);
            return;
        }
        // Meter readings go only where the reading's instance and channel are shown.
        if (IsSpeakerFamily(device.DeviceName))
        {
            if (m_hMeterWnd != NULL && ::IsWindowVisible(m_hMeterWnd))
                ::SendMessageW(m_hMeterWnd, message, wParam, lParam);
            return;
        }
        // The level page of the tab shown takes the reading of its side, for
        // the device and channel it shows, and sets its meter.
        const CString tab = GetSelectedTabText();
        CLevelPage* level = tab == L"Input / Level"    ? static_cast<CLevelPage*>(&m_formLevelInput)
                            : tab == L"Output / Level" ? static_cast<CLevelPage*>(&m_formLevelOutput)
                                                       : NULL;
        if (level != NULL && level->GetSafeHwnd() != NULL && side == level->Side() &&
            level->ShowsMeterOf(device.Instance, channel))
            level->SendMessage(message, wParam, lParam);
        return;
    }
    if (message == UWM_SWITCH_TAB_WINDOW && wParam == 10)
    {
        ShowChannelPagesByFamily(agent->FindDeviceInstance(LOWORD(lParam)), HIWORD(lParam));
        return;
    }
    if (message == UWM_SELECT_MENU_BUTTON && LOWORD(lParam) == m_nMenuPage)
    {
        if (HTAB tab = m_tabTaskbar.GetTab(HIWORD(lParam)))
            m_tabTaskbar.SetSel(tab);
        m_tabTaskbar.Update(true);
    }
}
