#include "PropertyIp.h"
#include "JsonArchive.h"

CPropertyIp::CPropertyIp()
    : Port(9090)
{
}

CPropertyIp::CPropertyIp(const CPropertyIp& other)
    : CPropertyIp()
{
    *this = other;
}

CPropertyIp& CPropertyIp::operator=(const CPropertyIp& other)
{
    CPropertyBase::operator=(other);
    Address = other.Address;
    SubnetMask = other.SubnetMask;
    Gateway = other.Gateway;
    Port = other.Port;
    return *this;
}

CPropertyIp::~CPropertyIp()
{
}

void CPropertyIp::Serialize(CJsonArchive& archive)
{
    SerializeBase(archive);
    archive.SerializeString("Address", Address);
    archive.SerializeString("SubnetMask", SubnetMask);
    archive.SerializeString("Gateway", Gateway);
    archive.SerializeUInt("Port", Port);
}
