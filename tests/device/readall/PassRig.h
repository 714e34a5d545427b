// What the read-all and write-all tests and the benchmark share: the
// device-layer rig (a recording window in place of the main window, a
// temporary program folder with the device files, the device test peer
// playing one device per family over UDP on 127.0.0.x or on a pty pair, the
// device manager started over them) with every device marked connected, and
// the page plans and page images the passes are checked against.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DeviceTestRig.h"

// A page: channel byte, page number.
typedef std::pair<int, int> PageRef;

// The page plans as the device must see them.
std::vector<PageRef> ReadPlan(peer::Family family, bool admin);
std::vector<PageRef> WritePlan(peer::Family family, bool admin);

// The 56 value bytes of a page as the image carries them: decoded into an
// empty image and filled again, so that bytes no field carries drop out.
std::vector<BYTE> CarriedPage(const std::string& family, int channel, int page, const BYTE* value56);
// Decodes a page's 56 value bytes into the image, as a read reply would.
void DecodePage(const std::string& family, int channel, int page, const BYTE* value56, CDSPDataBase* image);
// The page the image would write, in the same form.
std::vector<BYTE> ImagePage(const std::string& family, int channel, int page, CDSPDataBase* image);

class CPassRig : public CDeviceTestRig
{
public:
    typedef PlayedDevice Device;

    CPassRig();
    ~CPassRig();

    int AddDevice(peer::Family family, const std::string& address);
    // A device on the peer's end of a pty pair, reached by the program's end.
    int AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort);
    // Writes the device files, starts the manager and marks every device
    // connected on its transport.
    void Start();

    CDSPDataBase* Image(int device);

    // Requests of that letter and code the peer took, as (channel, page).
    std::vector<PageRef> Requests(int device, BYTE letter, BYTE code);
    // Page replies decoded for the device so far.
    size_t PagesDecoded(int device);
    std::vector<WPARAM> WaitWindowTimes();
    bool WaitForPasses(DWORD timeoutMs);

    std::vector<Device> m_devices;
};
