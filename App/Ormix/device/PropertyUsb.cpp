#include "PropertyUsb.h"
#include "JsonArchive.h"

CPropertyUsb::CPropertyUsb()
    : UsbPort(1)
    , DeviceIndex(0)
{
}

CPropertyUsb::CPropertyUsb(const CPropertyUsb& other)
    : CPropertyUsb()
{
    *this = other;
}

CPropertyUsb& CPropertyUsb::operator=(const CPropertyUsb& other)
{
    CPropertyBase::operator=(other);
    UsbPort = other.UsbPort;
    DeviceIndex = other.DeviceIndex;
    return *this;
}

CPropertyUsb::~CPropertyUsb()
{
}

void CPropertyUsb::Serialize(CJsonArchive& archive)
{
    SerializeBase(archive);
    archive.SerializeInt("UsbPort", UsbPort);
    archive.SerializeInt("DeviceIndex", DeviceIndex);
}
