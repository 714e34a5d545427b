#include "DeviceContextEx.h"

CDeviceContextEx::CDeviceContextEx()
{
}

CDeviceContextEx::CDeviceContextEx(const CDeviceContextEx& other)
    : CDeviceContextEx()
{
    *this = other;
}

CDeviceContextEx& CDeviceContextEx::operator=(const CDeviceContextEx& other)
{
    if (this == &other)
        return *this;
    DeviceType = other.DeviceType;
    DeviceList = other.DeviceList;
    return *this;
}

CDeviceContextEx::~CDeviceContextEx()
{
}
