#pragma once
// Serial-port settings of a device instance.

#include "PropertyBase.h"

class CPropertySerial : public CPropertyBase
{
public:
    CPropertySerial();
    CPropertySerial(const CPropertySerial& other);
    CPropertySerial& operator=(const CPropertySerial& other);
    virtual ~CPropertySerial();

    void Serialize(CJsonArchive& archive);

    std::string PortName;
    UINT32 BaudRate;
    BYTE Parity;
    BYTE ByteSize;
    BYTE StopBits;
};
