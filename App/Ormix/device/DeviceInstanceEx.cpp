#include "DeviceInstanceEx.h"
#include "DeviceDataManager.h"
#include "JsonArchive.h"

#include <rpc.h>

CDeviceInstanceEx::CDeviceInstanceEx()
    : Instance(0)
    , Deleted(0)
    , ConnectionState(0)
    , Uuid(GUID())
    , DataManager(nullptr)
    , EditState(0)
    , FileEntry(-1)
{
}

CDeviceInstanceEx::CDeviceInstanceEx(const CDeviceInstanceEx& other)
    : CDeviceInstanceEx()
{
    *this = other;
}

CDeviceInstanceEx& CDeviceInstanceEx::operator=(const CDeviceInstanceEx& other)
{
    if (this == &other)
        return *this;
    Instance = other.Instance;
    Deleted = other.Deleted;
    DeviceType = other.DeviceType;
    DeviceName = other.DeviceName;
    NickName = other.NickName;
    ConnectionState = other.ConnectionState;
    Uuid = other.Uuid;
    Rect = other.Rect;
    Serial = other.Serial;
    Usb = other.Usb;
    Udp = other.Udp;
    Tcp = other.Tcp;
    DataManager = other.DataManager;
    EditState = other.EditState;
    FileEntry = other.FileEntry;
    return *this;
}

CDeviceInstanceEx::~CDeviceInstanceEx()
{
}

int CDeviceInstanceEx::IsConnectionBitSet(int bit) const
{
    return ConnectionState & bit;
}

int CDeviceInstanceEx::GetConnectionState() const
{
    return ConnectionState;
}

void CDeviceInstanceEx::GetUdp(CPropertyIp& out) const
{
    out = Udp;
}

void CDeviceInstanceEx::GetUsb(CPropertyUsb& out) const
{
    out.Usage = Usb.Usage;
    out.Connection = Usb.Connection;
    out.Name = Usb.Name;
    out.UsbPort = Usb.UsbPort;
    out.DeviceIndex = Usb.DeviceIndex;
}

Gdiplus::RectF CDeviceInstanceEx::GetRect(int index) const
{
    return Rect.GetRect(index);
}

BOOL CDeviceInstanceEx::IsRectActive() const
{
    return Rect.Active != 0;
}

int CDeviceInstanceEx::GetRectCount() const
{
    return Rect.GetCount();
}

std::string CDeviceInstanceEx::GetUuidString() const
{
    std::string text;
    GUID copy = Uuid;
    RPC_CSTR rpcText = nullptr;
    if (UuidToStringA(&copy, &rpcText) == RPC_S_OK && rpcText)
    {
        text = reinterpret_cast<const char*>(rpcText);
        RpcStringFreeA(&rpcText);
    }
    return text;
}

void CDeviceInstanceEx::SetConnectionBit(int bit, BOOL on)
{
    if (on)
        ConnectionState |= bit;
    else
        ConnectionState &= ~bit;

    const bool flag = on != FALSE;
    if (bit == CONNECTION_UDP)
        Udp.Connection = flag;
    else if (bit == CONNECTION_TCP)
        Tcp.Connection = flag;
    else if (bit == CONNECTION_SERIAL)
        Serial.Connection = flag;
    else if (bit == CONNECTION_USB)
        Usb.Connection = flag;
}

void CDeviceInstanceEx::SetUuid(const GUID& uuid)
{
    Uuid = uuid;
    if (DataManager)
        DataManager->SetUuid(uuid);
}

void CDeviceInstanceEx::Serialize(CJsonArchive& archive)
{
    archive.SerializeInt("Instance", Instance);
    archive.SerializeInt("Deleted", Deleted);
    archive.SerializeString("DeviceType", DeviceType);
    archive.SerializeString("DeviceName", DeviceName);
    archive.SerializeString("NickName", NickName);
    archive.SerializeInt("ConnectionState", ConnectionState);
    archive.SerializeUuid("Uuid", Uuid);
    archive.SerializeRect("Rect", Rect);
    archive.SerializeSerial("Serial", Serial);
    archive.SerializeUsb("Usb", Usb);
    archive.SerializeIp("Udp", Udp);
    archive.SerializeIp("Tcp", Tcp);
    if (!archive.storing)
    {
        DataManager = nullptr;
        EditState = 0;
        FileEntry = -1;
    }
}

void CDeviceInstanceEx::SetUuidString(std::string text)
{
    // UUID text is ASCII: widened byte by byte.
    std::wstring wide;
    for (char c : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    GUID parsed = GUID();
    if (UuidFromStringW(reinterpret_cast<RPC_WSTR>(&wide[0]), &parsed) == RPC_S_OK)
        Uuid = parsed;
}

void CDeviceInstanceEx::GetSerial(CPropertySerial& out) const
{
    out = Serial;
}

Json::Value CDeviceInstanceEx::MakeFileDocument(std::vector<CDeviceInstanceEx>& list)
{
    Json::Value root(Json::objectValue);
    Json::Value& records = root["DeviceInstance"];
    records = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < list.size(); ++i)
    {
        list[i].PrepareForFile(static_cast<int>(i));
        CJsonArchive archive(true);
        list[i].Serialize(archive);
        records.append(archive.node);
    }
    return root;
}

void CDeviceInstanceEx::PrepareForFile(int position)
{
    Instance = position;
    ConnectionState = 0;
    Serial.Connection = false;
    Usb.Connection = false;
    Udp.Connection = false;
    Tcp.Connection = false;
    Usb.UsbPort = -1;
    Usb.DeviceIndex = -1;
}
