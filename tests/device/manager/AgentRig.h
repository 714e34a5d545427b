// What the device manager tests share: the device-layer rig (a recording
// window in place of the main window, a temporary program folder with the
// device files, the device test peer playing the devices, the device manager
// started over them), with devices that may already hold their instance's
// identity and USB-attached ones.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceTestRig.h"

std::string EnvText(const char* name);
GUID MakeGuid();
std::array<std::uint8_t, 16> GuidBytes(const GUID& guid);

class CAgentRig : public CDeviceTestRig
{
public:
    struct Device : PlayedDevice
    {
        GUID uuid;                  // the instance's identity in the file (may be nil)
        bool usb;                   // a USB-attached device (USB usage, reached over UDP)
        std::string modelCode;
    };

    CAgentRig();

    // A device the peer plays and the instance file lists; the index of it.
    // storedIdentity: the device already holds the instance's identity.
    int AddUdpDevice(peer::Family family, const std::string& address, bool storedIdentity = true);
    int AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort,
                        bool storedIdentity = true);
    // An instance whose address nothing answers at.
    int AddSilentUdpDevice(const std::string& address);
    int AddUsbDevice(peer::Family family, const std::string& address);
    // The instance file's identity of the device becomes nil.
    void ClearInstanceIdentity(int device) { m_devices[device].uuid = GUID_NULL; }

    // Writes the device files and starts the manager over them: agent, a
    // manager of the test's own class, or NULL for a plain one.
    void Start(CDSPDeviceAgent* agent = NULL);

    bool IsConnected(int device);
    bool WaitConnected(int device, DWORD timeoutMs);

    std::vector<Device> m_devices;

private:
    // The device joins the list with an identity and a model code of its own;
    // storedIdentity: the peer holds that identity already. Its index.
    int Add(const PlayedDevice& played, bool storedIdentity);
    void WriteDeviceFiles();
};
