#pragma once
// USB settings of a device instance (a USB-attached device speaks over UDP).

#include "PropertyBase.h"

class CPropertyUsb : public CPropertyBase
{
public:
    CPropertyUsb();
    CPropertyUsb(const CPropertyUsb& other);
    CPropertyUsb& operator=(const CPropertyUsb& other);
    virtual ~CPropertyUsb();

    void Serialize(CJsonArchive& archive);

    // Number of the USB port the device is attached to.
    int UsbPort;
    // Position of that port among the USB ports present.
    int DeviceIndex;
};
