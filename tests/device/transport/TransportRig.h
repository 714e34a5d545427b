// What the transport tests share: the device-layer rig (a recording window in
// place of the main window, a temporary program folder with the four device
// files, the device test peer playing the devices, the device manager started
// over them), with the transport workers at hand and requests addressed as the
// manager's send path addresses them.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceTestRig.h"
#include "DeviceCom.h"
#include "DeviceHandler.h"
#include "DeviceUdp.h"

// Counts the threads of this process.
int CountProcessThreads();

std::vector<BYTE> FrameBytes(const CDevicePacket& packet);

class CTransportRig : public CDeviceTestRig
{
public:
    typedef PlayedDevice Device;

    CTransportRig();

    // A device the peer plays and the instance file lists; the index of it.
    int AddUdpDevice(peer::Family family, const std::string& address);
    int AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort);
    // An instance at an address where nothing answers (its port is closed).
    int AddClosedUdpDevice(const std::string& address);

    // Writes the device files (the first time only) and starts the device
    // manager over them.
    void Start();

    // The instance marked connected on its transport, as detection would.
    void MarkConnected(int device);
    CDeviceUdp* Udp();
    CDeviceCom* Com(int device);

    // A request addressed to the device, as the manager's send path hands it on.
    CDevicePacket Request(int device, BYTE letter, BYTE code, BYTE index = 0, BYTE channel = 0, BYTE tag = 0);
    void Send(const CDevicePacket& packet) { Agent()->PushSend(packet); }

    // Sends the request and waits until the peer has it and the reply was
    // announced to the window; false when either does not happen in time.
    bool RoundTrip(const CDevicePacket& request, UINT announced, DWORD timeoutMs = 3000);

    std::vector<Device> m_devices;

private:
    void WriteDeviceFiles();

    bool m_filesWritten = false;
};
