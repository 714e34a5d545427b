#pragma once
// IPv4 settings of a device instance (used for UDP and for TCP).

#include "PropertyBase.h"

class CPropertyIp : public CPropertyBase
{
public:
    CPropertyIp();
    CPropertyIp(const CPropertyIp& other);
    CPropertyIp& operator=(const CPropertyIp& other);
    virtual ~CPropertyIp();

    void Serialize(CJsonArchive& archive);

    std::string Address;      // dotted IPv4 text
    std::string SubnetMask;
    std::string Gateway;
    UINT32 Port;
};
