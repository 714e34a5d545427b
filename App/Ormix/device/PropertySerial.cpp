#include "PropertySerial.h"
#include "JsonArchive.h"

CPropertySerial::CPropertySerial()
    : PortName("COM1")
    , BaudRate(9600)
    , Parity(0)
    , ByteSize(8)
    , StopBits(0)
{
}

CPropertySerial::CPropertySerial(const CPropertySerial& other)
    : CPropertySerial()
{
    *this = other;
}

CPropertySerial& CPropertySerial::operator=(const CPropertySerial& other)
{
    CPropertyBase::operator=(other);
    PortName = other.PortName;
    BaudRate = other.BaudRate;
    Parity = other.Parity;
    ByteSize = other.ByteSize;
    StopBits = other.StopBits;
    return *this;
}

CPropertySerial::~CPropertySerial()
{
}

void CPropertySerial::Serialize(CJsonArchive& archive)
{
    SerializeBase(archive);
    archive.SerializeString("PortName", PortName);
    archive.SerializeUInt("BaudRate", BaudRate);
    archive.SerializeByte("Parity", Parity);
    archive.SerializeByte("ByteSize", ByteSize);
    archive.SerializeByte("StopBits", StopBits);
}
