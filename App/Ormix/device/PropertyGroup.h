#pragma once
// One member device of a device group: its identity, address and channels.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <array>
#include <string>

class CJsonArchive;

class CPropertyGroup
{
public:
    enum { MAX_CHANNELS = 8 };

    CPropertyGroup();
    CPropertyGroup(const CPropertyGroup& other);
    CPropertyGroup& operator=(const CPropertyGroup& other);
    virtual ~CPropertyGroup();

    void Serialize(CJsonArchive& archive);

    // CCount clamped to 0-8.
    int GetCount() const;
    static int ClampCount(int count);

    std::string Uuid;       // the member device's identity as RPC text
    std::string UdpIP;      // the member device's UDP address
    int CCount;             // member channels in use, 0-8
    std::array<int, MAX_CHANNELS> Channels;   // flat channel numbers; the first CCount count
};
