#pragma once
// One member record of a device group; a group is the set of records that
// share GroupName.

#include <string>

#include "PropertyGroup.h"

class CDeviceGroupEx
{
public:
    CDeviceGroupEx();
    CDeviceGroupEx(const CDeviceGroupEx& other);
    CDeviceGroupEx& operator=(const CDeviceGroupEx& other);
    virtual ~CDeviceGroupEx();

    std::string GroupAlias;
    std::string GroupName;
    CPropertyGroup GroupMember;
};

// Order of group records: GroupName, then GroupAlias, then the member's Uuid,
// each compared byte by byte (unsigned), a prefix before the longer text.
bool DeviceGroupLess(const CDeviceGroupEx& a, const CDeviceGroupEx& b);
