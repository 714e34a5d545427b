// The device-level handshake of the device manager's receive step: identify,
// read identity, write a new identity, match it to a configured instance,
// mark that instance connected and ask for the firmware version.
// Runs on the receive thread under the receive-step lock.
#include "DSPDeviceAgent.h"

#include <algorithm>

#include <rpc.h>

#include <cstring>

#include "AppServices.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceMessages.h"
#include "LockMgr.h"
#include "Loggable.h"
#include "ModelRules.h"
#include "PacketMatch.h"

namespace
{
typedef CLockMgr<CCSWrapper> CLock;

const BYTE IDENTITY_SIZE = 16;
const UINT DETECTED_SEND_TIMEOUT_MS = 2000;

GUID IdentityOf(const CDevicePacket& reply)
{
    GUID identity;
    std::memcpy(&identity, reply.m_frame + DEVICE_VALUE_OFFSET, sizeof(identity));
    return identity;
}

BOOL IsValidIdentity(const GUID& identity)
{
    static const BYTE ones[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return !::IsEqualGUID(identity, GUID_NULL) && std::memcmp(&identity, ones, sizeof(ones)) != 0;
}

CString IdentityText(const GUID& identity)
{
    GUID copy = identity;
    RPC_WSTR text = NULL;
    CString out;
    if (::UuidToStringW(&copy, &text) == RPC_S_OK && text != NULL)
    {
        out = reinterpret_cast<wchar_t*>(text);
        ::RpcStringFreeW(&text);
    }
    return out;
}

// The 16-byte text of bytes 8-23, up to its first zero byte.
std::string FrameName(const CDevicePacket& reply)
{
    const char* field = reinterpret_cast<const char*>(reply.m_frame + DEVICE_VALUE_OFFSET);
    size_t length = 0;
    while (length < 16 && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

std::string ReplyAddressText(const CDevicePacket& reply)
{
    switch (reply.m_nTransport)
    {
    case TRANSPORT_UDP:
    case TRANSPORT_TCP:
        return GetPacketAddressText(reply);
    case TRANSPORT_SERIAL:
    {
        std::string port;
        reply.GetPortNameA(port);
        return port;
    }
    default:
        return std::string();
    }
}

int ReplyUsbIndex(const CDevicePacket& reply)
{
    return reply.m_nTransport == TRANSPORT_USB ? static_cast<int>(reply.m_nUsbDeviceIndex) : -1;
}

// A request of the handshake on the reply's own road: same transport kind
// and addressing, a fresh frame.
CDevicePacket HandshakeRequest(const CDevicePacket& reply, const std::string& family, BYTE letter, BYTE code,
                               BYTE tag)
{
    CDevicePacket request(reply);
    request.ClearFrame();
    request.FillPacketHeader(family, letter, code, 0, 0, IDENTITY_SIZE);
    request.m_frame[6] = tag;
    request.m_nSendClass = 0;
    return request;
}
}  // namespace

CString CDSPDeviceAgent::DescribeReplyOrigin(const CDevicePacket& reply)
{
    CString text;
    switch (reply.m_nTransport)
    {
    case TRANSPORT_UDP:
    case TRANSPORT_TCP:
    {
        CString address(GetPacketAddressText(reply).c_str());
        UINT port = 0;
        reply.GetPort(port);
        text.Format(L"Address:%s Port:%d", (LPCWSTR)address, static_cast<int>(port));
        break;
    }
    case TRANSPORT_SERIAL:
    {
        CString port;
        reply.GetPortName(port);
        text.Format(L"PortName:%s", (LPCWSTR)port);
        break;
    }
    case TRANSPORT_USB:
        text.Format(L"Port:(%d) Usb Device Index:(%d)", GetUsbPortAt(static_cast<int>(reply.m_nUsbDeviceIndex)),
                    static_cast<int>(reply.m_nUsbDeviceIndex));
        break;
    default:
        break;
    }
    return text;
}

BOOL CDSPDeviceAgent::OnReply(int instance, const CDevicePacket& reply)
{
    if (reply.m_nTransport > TRANSPORT_USB)
        return FALSE;
    const BYTE letter = reply.m_frame[2];
    const BYTE code = reply.m_frame[3];
    switch (reply.m_frame[6])
    {
    case REQUEST_TAG_IDENTIFY:
        if (letter == PACKET_READ && code == CODE_IDENTIFY)
            OnIdentifyReply(instance, reply);
        break;
    case REQUEST_TAG_READ_UUID:
        if (letter == PACKET_READ && code == CODE_USER_DATA)
            OnIdentityReply(instance, reply);
        break;
    case REQUEST_TAG_WRITE_UUID:
        if (letter == PACKET_WRITE && code == CODE_USER_DATA)
            OnIdentityWrittenReply(instance, reply);
        break;
    case REQUEST_TAG_READ_VERSION:
        if (letter == PACKET_READ && code == CODE_VERSION)
            OnVersionReply(instance, reply);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CDSPDeviceAgent::OnExtReply(int /*instance*/, const CDevicePacket& /*reply*/)
{
    return TRUE;
}

void CDSPDeviceAgent::OnIdentifyReply(int instance, const CDevicePacket& reply)
{
    const std::string name = FrameName(reply);
    if (name.empty())
        return;

    {
        CLock lock(g_csDeviceReply, TRUE);
        DetectedDevice detected;
        detected.Transport = static_cast<int>(reply.m_nTransport);
        detected.Name = name;
        detected.UsbDeviceIndex = ReplyUsbIndex(reply);
        detected.Address = ReplyAddressText(reply);
        // A device that repeats its identify reply between two detection passes
        // is one device found: the list holds each reply's sender and name once,
        // and no more of them than any installation has, so no sender can make it
        // grow until the next pass empties it.
        const size_t MAX_DETECTED = 256;
        const bool known = std::any_of(m_detected.begin(), m_detected.end(), [&](const DetectedDevice& d) {
            return d.Transport == detected.Transport && d.Name == detected.Name &&
                   d.UsbDeviceIndex == detected.UsbDeviceIndex && d.Address == detected.Address;
        });
        if (!known && m_detected.size() < MAX_DETECTED)
            m_detected.push_back(detected);
    }

    const CString wideName(name.c_str());
    const Json::Value entry = FindDeviceListEntry(name);
    if (entry.isNull() || entry.empty())
    {
        CLoggable::AddLogLine(5, 0, L"Unknown Device Detect Name:%s DeviceType:(%d) Parameter:%s", (LPCWSTR)wideName,
                              static_cast<int>(reply.m_nTransport), (LPCWSTR)DescribeReplyOrigin(reply));
        return;
    }

    // Only a configured device that detection asked may go on: nothing is
    // read from, let alone written into, a sender nobody probed.
    if (instance < 0 || !WasProbed(instance))
    {
        CLoggable::AddLogLine(4, 0, L"Identify reply of %s from a sender no probe went to, ignored (%s)",
                              (LPCWSTR)wideName, (LPCWSTR)DescribeReplyOrigin(reply));
        return;
    }

    SendRawPacket(HandshakeRequest(reply, name, PACKET_READ, CODE_USER_DATA, REQUEST_TAG_READ_UUID));
}

void CDSPDeviceAgent::OnIdentityReply(int instance, const CDevicePacket& reply)
{
    const CDeviceInstanceEx answering = FindDeviceInstance(instance);
    if (answering.Instance < 0 || !WasProbed(answering.Instance))
    {
        CLoggable::AddLogLine(4, 0, L"Identity reply from a sender no probe went to, ignored (%s)",
                              (LPCWSTR)DescribeReplyOrigin(reply));
        return;
    }

    const GUID identity = IdentityOf(reply);
    const BOOL deviceHasIdentity = IsValidIdentity(identity);
    const BOOL instanceHasIdentity = !::IsEqualGUID(answering.Uuid, GUID_NULL);
    if (deviceHasIdentity && instanceHasIdentity)
    {
        MatchIdentity(instance, reply, identity, TRUE);
        return;
    }

    GUID fresh;
    const RPC_STATUS status = ::UuidCreate(&fresh);
    if (status != RPC_S_OK && status != RPC_S_UUID_LOCAL_ONLY)
    {
        CLoggable::AddLogLine(4, 0, L"No new identity could be made (%ld); identity reply dropped",
                              static_cast<long>(status));
        return;
    }
    if (!instanceHasIdentity && deviceHasIdentity)
        ResetDeviceUuid(answering);

    CDevicePacket write =
        HandshakeRequest(reply, answering.DeviceName, PACKET_WRITE, CODE_USER_DATA, REQUEST_TAG_WRITE_UUID);
    std::memcpy(write.m_frame + DEVICE_VALUE_OFFSET, &fresh, sizeof(fresh));
    SendRawPacket(write);
}

void CDSPDeviceAgent::OnIdentityWrittenReply(int instance, const CDevicePacket& reply)
{
    const GUID identity = IdentityOf(reply);
    if (!IsValidIdentity(identity))
        return;
    if (instance < 0 || !WasProbed(instance))
    {
        CLoggable::AddLogLine(4, 0, L"Identity acknowledgement from a sender no probe went to, ignored (%s)",
                              (LPCWSTR)DescribeReplyOrigin(reply));
        return;
    }
    MatchIdentity(instance, reply, identity, FALSE);
}

void CDSPDeviceAgent::MatchIdentity(int instance, const CDevicePacket& reply, const GUID& identity, BOOL usageStep)
{
    const UINT kind = reply.m_nTransport;
    CDeviceInstanceEx target = FindInstanceByUuid(identity);
    if (target.Instance < 0)
    {
        int number = -1;
        switch (kind)
        {
        case TRANSPORT_UDP:
            number = FindInstanceByAddress(GetPacketAddressText(reply));
            break;
        case TRANSPORT_TCP:
            number = FindInstanceByTcpAddress(GetPacketAddressText(reply));
            break;
        case TRANSPORT_SERIAL:
        {
            std::string port;
            reply.GetPortNameA(port);
            number = FindInstanceByPortName(port);
            break;
        }
        case TRANSPORT_USB:
        {
            std::string name;
            {
                CLock lock(g_csDeviceReply, TRUE);
                for (const DetectedDevice& d : m_detected)
                {
                    if (d.Transport == TRANSPORT_USB && d.UsbDeviceIndex == static_cast<int>(reply.m_nUsbDeviceIndex))
                    {
                        name = d.Name;
                        break;
                    }
                }
            }
            if (!name.empty())
                number = FindUnidentifiedInstance(name.c_str()).Instance;
            break;
        }
        default:
            break;
        }
        target = FindDeviceInstance(number);
    }
    if (target.Instance < 0)
        return;

    // An identity that another instance holds while it is connected stays
    // where it is: the answering device does not take that instance over.
    if (target.Instance != instance && target.ConnectionState != 0)
    {
        CLoggable::AddLogLine(4, 0, L"Identity {%s} from %s is held by connected instance %d; reply ignored",
                              (LPCWSTR)IdentityText(identity), (LPCWSTR)DescribeReplyOrigin(reply), target.Instance);
        return;
    }

    SetInstanceUuid(target.Instance, identity);

    std::string detectedName;
    {
        const int usbIndex = ReplyUsbIndex(reply);
        const std::string address = ReplyAddressText(reply);
        CLock lock(g_csDeviceReply, TRUE);
        for (const DetectedDevice& d : m_detected)
        {
            if (d.Transport == static_cast<int>(kind) && d.UsbDeviceIndex == usbIndex && d.Address == address)
            {
                detectedName = d.Name;
                break;
            }
        }
    }
    const CString wideName(detectedName.c_str());
    CLoggable::AddLogLine(1, 0, L"Detect Device (Name:%s GUID-{%s}) DeviceType:%d, Parameter:%s", (LPCWSTR)wideName,
                          (LPCWSTR)IdentityText(identity), static_cast<int>(kind), (LPCWSTR)DescribeReplyOrigin(reply));

    // A device that arrived on a USB port answers over UDP: the port goes to it.
    int usbPort = -1;
    if (kind == TRANSPORT_UDP)
    {
        CLock lock(m_csDetect, TRUE);
        auto it = m_usbProbeAddresses.find(GetPacketAddressText(reply));
        if (it != m_usbProbeAddresses.end())
        {
            usbPort = it->second;
            m_usbProbeAddresses.erase(it);
        }
    }

    {
        CLock lock(m_csLists, TRUE);
        for (CDeviceInstanceEx& live : m_instances)
        {
            if (live.Instance != target.Instance)
                continue;
            switch (kind)
            {
            case TRANSPORT_UDP:
                if (usageStep)
                    live.Udp.Usage = true;
                live.SetConnectionBit(CDeviceInstanceEx::CONNECTION_UDP, TRUE);
                break;
            case TRANSPORT_TCP:
                if (usageStep)
                    live.Tcp.Usage = true;
                live.SetConnectionBit(CDeviceInstanceEx::CONNECTION_TCP, TRUE);
                break;
            case TRANSPORT_SERIAL:
            {
                if (usageStep)
                    live.Serial.Usage = true;
                live.SetConnectionBit(CDeviceInstanceEx::CONNECTION_SERIAL, TRUE);
                std::string port;
                reply.GetPortNameA(port);
                live.Serial.PortName = port;
                break;
            }
            case TRANSPORT_USB:
                if (usageStep)
                    live.Usb.Usage = true;
                break;
            default:
                break;
            }
            break;
        }
    }
    if (kind == TRANSPORT_USB)
        AssignUsbPort(identity, GetUsbPortAt(static_cast<int>(reply.m_nUsbDeviceIndex)));
    else if (usbPort >= 0)
        AssignUsbPort(identity, usbPort);

    CDeviceDataManager* manager = GetDataManager(target.Instance);
    if (manager != NULL)
        manager->GetDSPDataBase()->SetModelName(target.DeviceName.c_str());

    // Sent: the main window has the device's state before the next reply.
    // Bounded, so that a main window that waits for this thread (at
    // shutdown) cannot hold it for ever.
    HWND main = GetMainWindowHandle();
    if (main != NULL)
    {
        DWORD_PTR result = 0;
        ::SendMessageTimeoutW(main, UWM_DEVICE_DETECTED, 0, MAKELPARAM(kind, target.Instance), SMTO_NORMAL,
                              DETECTED_SEND_TIMEOUT_MS, &result);
    }

    SendRawPacket(HandshakeRequest(reply, target.DeviceName, PACKET_READ, CODE_VERSION, REQUEST_TAG_READ_VERSION));
}

void CDSPDeviceAgent::OnVersionReply(int /*instance*/, const CDevicePacket& reply)
{
    if (reply.m_frame[DEVICE_VALUE_OFFSET] == 0)
        return;
    CLoggable::AddLogLine(6, 0, L"DeviceType:(%d) Parameter:%s FirmWare Version:%X-%X",
                          static_cast<int>(reply.m_nTransport), (LPCWSTR)DescribeReplyOrigin(reply),
                          static_cast<unsigned>(reply.m_frame[8]), static_cast<unsigned>(reply.m_frame[9]));
}
