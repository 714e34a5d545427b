#pragma once
// One per-device-type context entry; its device list is kept whole.

#include <string>

#include <json/json.h>

class CDeviceContextEx
{
public:
    CDeviceContextEx();
    CDeviceContextEx(const CDeviceContextEx& other);
    CDeviceContextEx& operator=(const CDeviceContextEx& other);
    virtual ~CDeviceContextEx();

    std::string DeviceType;
    Json::Value DeviceList;
};
