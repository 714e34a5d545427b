#pragma once
// One configured device: family, model code, names, identity, connection
// state, tile rectangles and the settings of its four transports.
// Views hold copies of it; a copy keeps the link to the live data manager.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <gdiplus.h>
#include <string>
#include <vector>

#include "PropertyIp.h"
#include "PropertyRect.h"
#include "PropertySerial.h"
#include "PropertyUsb.h"

class CJsonArchive;
class CDeviceDataManager;
namespace Json { class Value; }

class CDeviceInstanceEx
{
public:
    // Bits of ConnectionState.
    enum
    {
        CONNECTION_SERIAL = 1,
        CONNECTION_USB = 2,
        CONNECTION_UDP = 4,
        CONNECTION_TCP = 8,
    };

    CDeviceInstanceEx();
    CDeviceInstanceEx(const CDeviceInstanceEx& other);
    CDeviceInstanceEx& operator=(const CDeviceInstanceEx& other);
    virtual ~CDeviceInstanceEx();

    int IsConnectionBitSet(int bit) const;
    int GetConnectionState() const;
    void GetUdp(CPropertyIp& out) const;
    void GetUsb(CPropertyUsb& out) const;
    Gdiplus::RectF GetRect(int index) const;
    BOOL IsRectActive() const;
    int GetRectCount() const;
    // Uuid as lower-case RPC text; "" when it cannot be converted.
    std::string GetUuidString() const;
    void SetConnectionBit(int bit, BOOL on);
    // Stores the identity and hands it to the linked data manager.
    void SetUuid(const GUID& uuid);
    // The identity from its RPC text; unchanged when the text is not a UUID.
    void SetUuidString(std::string text);
    void GetSerial(CPropertySerial& out) const;
    // Readies the instance to be written at position in the instance file: numbered by
    // its position, with none of the run-time connection state.
    void PrepareForFile(int position);
    // The instance file's document of the list ({"DeviceInstance": [...]}), every
    // element readied with PrepareForFile first.
    static Json::Value MakeFileDocument(std::vector<CDeviceInstanceEx>& list);

    void Serialize(CJsonArchive& archive);

    int Instance;
    int Deleted;
    std::string DeviceType;     // model code
    std::string DeviceName;     // family text: decides every model rule
    std::string NickName;
    int ConnectionState;
    GUID Uuid;
    CPropertyRect Rect;
    CPropertySerial Serial;
    CPropertyUsb Usb;
    CPropertyIp Udp;
    CPropertyIp Tcp;
    // Run-time link to the device's data manager; not owned, never stored.
    CDeviceDataManager* DataManager;
    // The instance editor's state of the instance (0 unchanged, 1 added, 2 modified,
    // 3 applied): copied with it, never stored, cleared by loading.
    int EditState;
    // The instance editor's position of the entry the instance was read from in
    // the file it opened (-1: not read from it); copied with it, never stored,
    // cleared by loading.
    int FileEntry;
};
