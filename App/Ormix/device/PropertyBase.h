#pragma once
// Common settings of every transport a device instance can be reached by.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <string>

class CJsonArchive;

class CPropertyBase
{
public:
    CPropertyBase();
    CPropertyBase(const CPropertyBase& other);
    CPropertyBase& operator=(const CPropertyBase& other);
    virtual ~CPropertyBase();

    // The transport is one the device uses (the module import tests it).
    bool Usage;
    // Connected over this transport right now; run-time state, saved as false.
    bool Connection;
    std::string Name;

protected:
    // The members every transport shares, in file order.
    void SerializeBase(CJsonArchive& archive);
};
