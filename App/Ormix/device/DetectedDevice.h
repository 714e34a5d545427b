#pragma once
// The record of one identify reply received since detection last emptied
// the device manager's list.

#include <string>

struct DetectedDevice
{
    int Transport;          // transport kind of the reply
    std::string Name;       // the reply's 16-byte device name
    int UsbDeviceIndex;     // for transport kind 4; -1 otherwise
    std::string Address;    // dotted address (kinds 1, 2), port name (3), "" (4)

    DetectedDevice() : Transport(0), UsbDeviceIndex(-1) {}
};
