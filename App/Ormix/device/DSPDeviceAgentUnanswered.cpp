// What the device manager does about requests a device never answered: a
// device found silent past the reply time-out has its unanswered changes
// taken back, so that its image, the pages and a later write-all hold what
// the device took and nothing it did not; and a write it answered becomes
// what it is known to hold.
#include "DSPDeviceAgent.h"

#include <algorithm>
#include <vector>

#include "AppServices.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "Loggable.h"
#include "PendingRequestList.h"

namespace
{
CString Text(const std::string& narrow)
{
    std::vector<wchar_t> wide(narrow.size() + 2, L'\0');
    if (AnsiToWide(wide.data(), narrow.c_str(), static_cast<int>(wide.size()), CP_THREAD_ACP) == NULL)
        return CString();
    return CString(wide.data());
}

// As a reply of that frame would be announced (code, channel, index, side).
LPARAM ReplyParam(const BYTE* frame)
{
    const int side = IsOutputParamCode(frame[3]) ? 1 : 0;
    return MAKELPARAM((frame[5] << 8) | frame[3], (frame[4] << 8) | side);
}
}  // namespace

CString CDSPDeviceAgent::DescribeDevice(const CDeviceInstanceEx& device)
{
    std::string where;
    if (device.Udp.Usage && !device.Udp.Address.empty())
        where = device.Udp.Address;
    else if (device.Serial.Usage && !device.Serial.PortName.empty())
        where = device.Serial.PortName;
    else if (device.Tcp.Usage && !device.Tcp.Address.empty())
        where = device.Tcp.Address;
    else if (device.Usb.Usage)
        where = "USB " + std::to_string(device.Usb.UsbPort);
    CString text = Text(device.DeviceType.empty() ? device.DeviceName : device.DeviceType);
    if (!device.NickName.empty())
        text += L" \"" + Text(device.NickName) + L"\"";
    if (!where.empty())
        text += L" (" + Text(where) + L")";
    return text;
}

void CDSPDeviceAgent::OnRequestAnswered(const PendingRequest& request)
{
    if (request.Packet.m_frame[2] != PACKET_WRITE || !request.Packet.m_valueSource.IsSet())
        return;
    if (CDeviceDataManager* manager = GetDataManager(request.Instance))
        manager->TakeAnswered(request.Packet);
}

int CDSPDeviceAgent::TakeBackUnanswered(int number)
{
    if (number < 0)
        return 0;
    // Its writes only: the reads and stores stay for the sweep to send again
    // once the device is back, while a write sent again then would set a value
    // the image no longer shows.
    const std::vector<PendingRequest> unanswered = GetPendingRequests().RemoveAll(
        [number](const PendingRequest& r) { return r.Instance == number && r.Packet.m_frame[2] == PACKET_WRITE; });
    CDeviceDataManager* manager = GetDataManager(number);
    std::vector<LPARAM> told;
    for (const PendingRequest& r : unanswered)
    {
        if (manager == NULL || !manager->RestoreUnanswered(r.Packet))
            continue;
        const LPARAM lParam = ReplyParam(r.Packet.m_frame);
        if (std::find(told.begin(), told.end(), lParam) == told.end())
            told.push_back(lParam);
    }
    // The pages show the image again as they show a value the device sent.
    for (LPARAM lParam : told)
        PostToMainWindow(UWM_DEVICE_DATA, static_cast<WPARAM>(number), lParam);
    if (!unanswered.empty())
        CLoggable::AddLogLine(4, 0, L"%s did not answer %d write(s): %d value(s) it never took set back to what it holds",
                              (LPCWSTR)DescribeDevice(FindDeviceInstance(number)), static_cast<int>(unanswered.size()),
                              static_cast<int>(told.size()));
    return static_cast<int>(told.size());
}
