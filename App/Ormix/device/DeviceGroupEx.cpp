#include "DeviceGroupEx.h"

#include <cstring>

CDeviceGroupEx::CDeviceGroupEx()
{
}

CDeviceGroupEx::CDeviceGroupEx(const CDeviceGroupEx& other)
    : CDeviceGroupEx()
{
    *this = other;
}

CDeviceGroupEx& CDeviceGroupEx::operator=(const CDeviceGroupEx& other)
{
    if (this == &other)
        return *this;
    GroupAlias = other.GroupAlias;
    GroupMember = other.GroupMember;
    GroupName = other.GroupName;
    return *this;
}

CDeviceGroupEx::~CDeviceGroupEx()
{
}

namespace
{
    int CompareBytes(const std::string& a, const std::string& b)
    {
        const size_t n = a.size() < b.size() ? a.size() : b.size();
        // memcmp compares as unsigned char.
        const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
        if (c != 0)
            return c;
        if (a.size() == b.size())
            return 0;
        return a.size() < b.size() ? -1 : 1;
    }
}

bool DeviceGroupLess(const CDeviceGroupEx& a, const CDeviceGroupEx& b)
{
    int c = CompareBytes(a.GroupName, b.GroupName);
    if (c == 0)
        c = CompareBytes(a.GroupAlias, b.GroupAlias);
    if (c == 0)
        c = CompareBytes(a.GroupMember.Uuid, b.GroupMember.Uuid);
    return c < 0;
}
