// What the read-all and write-all tests and the benchmark share: a window in
// place of the main window that records the device layer's messages, a
// temporary program folder with the device files, the device test peer
// playing one device per family over UDP on 127.0.0.x, and the device manager
// started over them with every device marked connected.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePeer.h"
#include "DeviceMessages.h"

struct PassMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    ULONGLONG at;
};

class CPassRecorder : public CWnd
{
public:
    BOOL CreateRecorder();
    std::vector<PassMessage> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Dispatches this thread's messages until done() holds or timeoutMs pass.
template <class Done>
bool PumpUntil(Done done, DWORD timeoutMs)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        if (done())
            return true;
        const ULONGLONG now = ::GetTickCount64();
        if (now >= end)
            return done();
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 20)),
                                    QS_ALLINPUT);
    }
}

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

class CPassRig
{
public:
    struct Device
    {
        peer::Family family;
        std::string text;
        std::string address;
        int peerId;
        std::string programPort;  // serial: the program's end; empty for UDP
    };

    CPassRig();
    ~CPassRig();

    int AddDevice(peer::Family family, const std::string& address);
    // A device on the peer's end of a pty pair, reached by the program's end.
    int AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort);
    // Writes the device files, starts the manager and marks every device
    // connected over UDP.
    void Start();
    void Stop();

    CDSPDeviceAgent* Agent() { return m_agent; }
    int Number(int device);
    CDeviceInstanceEx Instance(int device);
    CDSPDataBase* Image(int device);

    // Requests of that letter and code the peer took, as (channel, page).
    std::vector<PageRef> Requests(int device, BYTE letter, BYTE code);
    // Page replies decoded for the device so far.
    size_t PagesDecoded(int device);
    size_t CountIo(WPARAM kind, LPARAM lParam = -1);
    std::vector<WPARAM> WaitWindowTimes();
    bool WaitForPasses(DWORD timeoutMs);

    peer::CDevicePeer m_peer;
    CPassRecorder m_window;
    std::vector<Device> m_devices;
    std::wstring m_folder;

private:
    CDSPDeviceAgent* m_agent = nullptr;
    CString m_savedConfigFolder;
};
