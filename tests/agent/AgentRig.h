// What the device manager tests share: a window of their own where the main
// window will be, recording the device layer's messages; a temporary program
// folder with the four device files; the device test peer playing the
// devices; and the device manager started over them.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePeer.h"
#include "DeviceMessages.h"

struct RecordedMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    ULONGLONG at;
};

class CAgentRecorder : public CWnd
{
public:
    BOOL CreateRecorder();
    std::vector<RecordedMessage> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Dispatches the calling thread's messages until done() holds or timeoutMs
// have passed; the result of done() at the end.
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

std::string EnvText(const char* name);
GUID MakeGuid();
std::array<std::uint8_t, 16> GuidBytes(const GUID& guid);

class CAgentRig
{
public:
    struct Device
    {
        peer::Family family;
        std::string familyText;
        bool serial;
        std::string address;        // UDP
        std::string programPort;    // serial: the program's end
        int peerId;                 // -1: nothing answers there
        GUID uuid;                  // the instance's identity in the file (may be nil)
        bool usb;                   // a USB-attached device (USB usage, reached over UDP)
        std::string modelCode;
    };

    CAgentRig();
    ~CAgentRig();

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

    // agent: a manager of the test's own class, or NULL for a plain one.
    void Start(CDSPDeviceAgent* agent = NULL);
    void Stop();

    CDSPDeviceAgent* Agent() { return m_agent; }
    int Number(int device);
    CDeviceInstanceEx Instance(int device);
    bool IsConnected(int device);
    bool WaitConnected(int device, DWORD timeoutMs);

    size_t Count(UINT message, int wParam = -1) const;
    std::vector<RecordedMessage> Messages(UINT message) const;
    bool WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam = -1);

    peer::CDevicePeer m_peer;
    CAgentRecorder m_window;
    std::vector<Device> m_devices;
    std::wstring m_folder;

private:
    void WriteDeviceFiles();

    CDSPDeviceAgent* m_agent;
    CString m_savedConfigFolder;
};
