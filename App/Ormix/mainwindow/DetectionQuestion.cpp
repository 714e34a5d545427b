#include "DetectionQuestion.h"

#include <algorithm>
#include <string>

#include "AppServices.h"
#include "DSPDeviceAgent.h"

namespace
{
CString Wide(const std::string& narrow)
{
    std::vector<wchar_t> wide(narrow.size() + 2, L'\0');
    if (AnsiToWide(wide.data(), narrow.c_str(), static_cast<int>(wide.size()), CP_THREAD_ACP) == NULL)
        return CString();
    return CString(wide.data());
}

// The link's name and where it leads, by the instance's transport kind.
void DescribeLink(CDSPDeviceAgent* agent, const CDeviceInstanceEx& device, std::string& name, std::string& where)
{
    const CPropertyBase* link = NULL;
    switch (agent->GetTransportKind(device.Instance))
    {
    case TRANSPORT_UDP:
        link = &device.Udp;
        where = device.Udp.Address;
        break;
    case TRANSPORT_TCP:
        link = &device.Tcp;
        where = device.Tcp.Address;
        break;
    case TRANSPORT_SERIAL:
        link = &device.Serial;
        where = device.Serial.PortName;
        break;
    case TRANSPORT_USB:
        link = &device.Usb;
        where = device.Usb.Name;
        break;
    default:
        break;
    }
    name = link != NULL ? link->Name : std::string();
    if (!device.NickName.empty())
        where = device.NickName;
}
}  // namespace

std::vector<int> FoundConnectedInstances(CDSPDeviceAgent* agent, const std::vector<int>& detected)
{
    std::vector<CDeviceInstanceEx> instances;
    agent->GetDeviceInstances(instances);
    std::vector<int> found;
    for (const CDeviceInstanceEx& instance : instances)
    {
        const bool wasDetected = std::find(detected.begin(), detected.end(), instance.Instance) != detected.end();
        if (wasDetected && (instance.ConnectionState & 0x0F) != 0)
            found.push_back(instance.Instance);
    }
    return found;
}

CString FormatDetectionQuestion(CDSPDeviceAgent* agent, const std::vector<int>& found)
{
    CString lines;
    for (size_t k = 0; k < found.size() && k <= 8; ++k)
    {
        if (k == 8)
        {
            lines += L"\n...";
            break;
        }
        const CDeviceInstanceEx device = agent->FindDeviceInstance(found[k]);
        std::string name, where;
        DescribeLink(agent, device, name, where);
        lines.AppendFormat(L"\nDeviceName:%s DeviceType:%s (%s)", (LPCWSTR)Wide(device.DeviceType),
                           (LPCWSTR)Wide(name), (LPCWSTR)Wide(where));
    }
    CString question;
    question.Format(L"총 %d대 장치가 검색 되었습니다. DSP정보를 읽겠습니까? \n%s", static_cast<int>(found.size()),
                    (LPCWSTR)lines);
    return question;
}
