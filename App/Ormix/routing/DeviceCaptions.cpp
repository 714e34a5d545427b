#include "DeviceCaptions.h"

#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceDataManager.h"
#include "DeviceInstanceEx.h"
#include "DeviceViewRouting.h"
#include "ModelRules.h"

namespace
{
// The code page that CP_THREAD_ACP stands for.
UINT ThreadCodePage()
{
    wchar_t text[8] = {};
    if (::GetLocaleInfoW(::GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE, text, 8) > 0)
        return static_cast<UINT>(_wtoi(text));
    return ::GetACP();
}

CString ToWide(const CStringA& narrow)
{
    std::vector<wchar_t> wide(static_cast<size_t>(narrow.GetLength()) + 2, L'\0');
    if (AnsiToWide(wide.data(), narrow, static_cast<int>(wide.size()), CP_THREAD_ACP) == NULL)
        return CString();
    return CString(wide.data());
}

CStringA ToNarrow(const CString& wide)
{
    std::vector<char> narrow(static_cast<size_t>(wide.GetLength()) * 2 + 2, '\0');
    if (WideToAnsi(narrow.data(), wide, static_cast<int>(narrow.size()), CP_THREAD_ACP) == NULL)
        return CStringA();
    return CStringA(narrow.data());
}

CStringA Narrow(const std::string& text) { return CStringA(text.c_str()); }

BOOL Active(const CPropertyBase& p) { return p.Usage && p.Connection; }

CStringA ConnectionLabel(const CDeviceInstanceEx& d)
{
    if (Active(d.Udp))
        return Narrow(d.Udp.Name);
    if (Active(d.Tcp))
        return Narrow(d.Tcp.Name);
    if (Active(d.Serial))
        return Narrow(d.Serial.PortName);
    if (Active(d.Usb))
        return Narrow(d.Usb.Name);
    return "N/A";
}

void ConnectionKindDetail(const CDeviceInstanceEx& d, CStringA& kind, CStringA& detail)
{
    if (Active(d.Udp))
    {
        kind = Narrow(d.Udp.Name);
        detail = Narrow(d.Udp.Address);
    }
    else if (Active(d.Tcp))
    {
        kind = Narrow(d.Tcp.Name);
        detail = Narrow(d.Tcp.Address);
    }
    else if (Active(d.Serial))
    {
        kind = Narrow(d.Serial.Name);
        detail = Narrow(d.Serial.PortName);
    }
    else if (Active(d.Usb))
    {
        kind = Narrow(d.Usb.Name);
        detail.Format("%d", d.Usb.UsbPort);
    }
    else
    {
        kind = "N/A";
        detail.Empty();
    }
}

CStringA ImageName(const CDeviceInstanceEx& device, int channel, bool input)
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    CDeviceDataManager* manager = agent != NULL ? agent->GetDataManager(device.Instance) : NULL;
    if (manager == NULL || channel < 0 || channel > 3)
        return CStringA();
    CDSPDataBase* image = manager->GetDSPDataBase();
    const CString name = input ? image->GetInputName(static_cast<UINT>(channel))
                               : image->GetOutputName(static_cast<UINT>(channel));
    return ShortenAnsi(ToNarrow(name), 12, 9, ThreadCodePage());
}

CStringA InputChannelCaption(int number)
{
    CStringA text;
    text.Format("Input - %d", number);
    return text;
}

CStringA OutputChannelCaption()
{
    return "Output - 1";
}
}  // namespace

CStringA ShortenAnsi(const CStringA& text, int maxBytes, int keepBytes, UINT codePage)
{
    if (text.GetLength() <= maxBytes)
        return text;
    const char* bytes = text;
    int cut = 0;
    while (cut < keepBytes)
    {
        const int step = ::IsDBCSLeadByteEx(codePage, static_cast<BYTE>(bytes[cut])) ? 2 : 1;
        if (cut + step > keepBytes)
            break;
        cut += step;
    }
    return CStringA(bytes, cut) + "...";
}

CString FormatDeviceTileName(const CDeviceInstanceEx& device, int channel)
{
    CStringA text;
    text.Format("%s - %d CH", device.GetUuidString().c_str(), channel);
    return ToWide(text);
}

CString FormatDeviceTileText(const CDeviceInstanceEx& device, int channel)
{
    int count = 0;
    CStringA name;
    if (CDSPDeviceAgent* agent = GetDeviceAgent())
    {
        const Json::Value counts = agent->GetDeviceElementCount(device.DeviceName);
        if (counts.isObject() && counts["Input"].isObject() && counts["Input"]["Channel"].isInt())
            count = counts["Input"]["Channel"].asInt();
        CString wide;
        GetTileChannelName(wide, device, channel);
        name = ToNarrow(wide);
    }
    CStringA text;
    text.Format("%s - %d CH\r\n%s\r\n%s", device.DeviceType.c_str(), count, (LPCSTR)name,
                (LPCSTR)ConnectionLabel(device));
    return ToWide(text);
}

CString FormatChannelTileText(const CDeviceInstanceEx& device, int channel)
{
    const char letter[2] = {static_cast<char>(GetChannelTileLetter(device.DeviceName, channel)), 0};
    CStringA text;
    text.Format("%s-%s", device.GetUuidString().c_str(), letter);
    return ToWide(text);
}

CString GetChannelNameText(const CDeviceInstanceEx& device, int channel)
{
    return ToWide(ImageName(device, channel, true));
}

CString GetChannelLabelText(const CDeviceInstanceEx& device, int channel)
{
    return ToWide(ImageName(device, channel, false));
}

CString FormatPageCaption(const CDeviceInstanceEx& device, int block, int channel, int side)
{
    const char letter[2] = {static_cast<char>(GetChannelLetter(device.DeviceName, channel, side)), 0};
    CStringA channelText;
    switch (block)
    {
    case -1:
        if (GetDeviceAgent() != NULL)
        {
            CString wide;
            GetChannelDisplayNameAnsi(wide, device, channel);
            channelText = ToNarrow(wide);
        }
        break;
    case 1: case 2: case 3: case 4: case 7: case 11: case 12: case 14: case 15: case 16:
        if (side == 0)
            channelText = InputChannelCaption(1);
        else if (side == 1)
            channelText = OutputChannelCaption();
        break;
    case 5:
        if (side == 0 || side == 1)
            channelText = OutputChannelCaption();
        break;
    case 6:
        if (side == 0)
            channelText = OutputChannelCaption();
        break;
    case 9: case 10:
        if (side == 0)
        {
            std::string first;
            FormatFirstChannelCaption(device.DeviceName, side, first);
            channelText = first.c_str();
        }
        break;
    default:
        channelText = InputChannelCaption(side + 1);
        break;
    }

    CStringA text;
    if (device.NickName.empty())
        text.Format("%s : %s - %s (%s)", device.DeviceName.c_str(), device.DeviceType.c_str(), letter,
                    (LPCSTR)channelText);
    else
        text.Format("%s : %s (%s) - %s (%s)", device.DeviceName.c_str(), device.DeviceType.c_str(),
                    device.NickName.c_str(), letter, (LPCSTR)channelText);
    return ToWide(text);
}

CString FormatPageDeviceId(const CDeviceInstanceEx& device, int, int)
{
    CStringA kind, detail;
    ConnectionKindDetail(device, kind, detail);
    CStringA uuid(device.GetUuidString().c_str());
    uuid.MakeUpper();
    CStringA text;
    text.Format("%s - #%s - {%s}", (LPCSTR)kind, (LPCSTR)detail, (LPCSTR)uuid);
    return ToWide(text);
}
