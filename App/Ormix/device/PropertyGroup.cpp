#include "PropertyGroup.h"
#include "JsonArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

CPropertyGroup::CPropertyGroup()
    : CCount(0)
{
    Channels.fill(0);
}

CPropertyGroup::CPropertyGroup(const CPropertyGroup& other)
    : CPropertyGroup()
{
    *this = other;
}

CPropertyGroup& CPropertyGroup::operator=(const CPropertyGroup& other)
{
    if (this == &other)
        return *this;
    Uuid = other.Uuid;
    CCount = other.CCount;
    UdpIP = other.UdpIP;
    // Only the channels in use travel; the rest of this list stays as it is.
    const int n = ClampCount(other.CCount);
    for (int i = 0; i < n; ++i)
        Channels[static_cast<size_t>(i)] = other.Channels[static_cast<size_t>(i)];
    return *this;
}

CPropertyGroup::~CPropertyGroup()
{
}

int CPropertyGroup::ClampCount(int count)
{
    if (count < 0)
        return 0;
    if (count > MAX_CHANNELS)
        return MAX_CHANNELS;
    return count;
}

int CPropertyGroup::GetCount() const
{
    return ClampCount(CCount);
}

void CPropertyGroup::Serialize(CJsonArchive& archive)
{
    char key[16];
    if (archive.storing)
        CCount = ClampCount(CCount);
    archive.SerializeString("UdpIP", UdpIP);
    archive.SerializeString("Uuid", Uuid);
    archive.SerializeInt("CCount", CCount);
    CCount = ClampCount(CCount);
    for (int i = 0; i < CCount; ++i)
    {
        std::snprintf(key, sizeof(key), "Channel%d", i);
        int& channel = Channels[static_cast<size_t>(i)];
        if (archive.storing)
        {
            char text[16];
            std::snprintf(text, sizeof(text), "%d", channel);
            archive.WriteStringByName(key, text);
            continue;
        }
        std::string text;
        if (!archive.ReadStringByName(key, text))
            continue;   // missing: the channel stays as it is
        // One decimal number and nothing after it; a device has at most
        // eight flat channels, so anything else is refused.
        const char* start = text.c_str();
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(start, &end, 10);
        if (end != start && *end == '\0' && end == start + text.size() && errno != ERANGE && value >= 0
            && value < MAX_CHANNELS)
            channel = static_cast<int>(value);
        else
            archive.AddProblem(key, "not a channel number 0-7");
    }
}
