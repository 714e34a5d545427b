// What the transport tests share: a window of their own where the main window
// will be, recording the device layer's messages; a temporary program folder
// with the four device files; the device test peer playing the devices; and
// the device manager started over them.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DevicePeer.h"
#include "DeviceCom.h"
#include "DeviceHandler.h"
#include "DeviceMessages.h"
#include "DeviceUdp.h"

struct RecordedMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    ULONGLONG at;
};

class CMessageRecorder : public CWnd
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

// Counts the threads of this process.
int CountProcessThreads();

std::vector<BYTE> FrameBytes(const CDevicePacket& packet);
std::string ReadWholeFile(const std::wstring& path);

class CTransportRig
{
public:
    struct Device
    {
        peer::Family family;
        std::string familyText;
        bool serial;
        std::string address;        // UDP
        std::string programPort;    // serial: the program's end
        int peerId;
    };

    CTransportRig();
    ~CTransportRig();

    // A device the peer plays and the instance file lists; the index of it.
    int AddUdpDevice(peer::Family family, const std::string& address);
    int AddSerialDevice(peer::Family family, const std::string& programPort, const std::string& peerPort);
    // An instance at an address where nothing answers (its port is closed).
    int AddClosedUdpDevice(const std::string& address);

    // Writes the device files (the first time only) and starts the device
    // manager over them.
    void Start();
    // Uninitialises and deletes the device manager.
    void Stop();

    CDSPDeviceAgent* Agent() { return m_agent; }
    int Number(int device);
    // The instance marked connected on its transport, as detection would.
    void MarkConnected(int device);
    CDeviceUdp* Udp();
    CDeviceCom* Com(int device);

    // A request addressed to the device, as the manager's send path hands it on.
    CDevicePacket Request(int device, BYTE letter, BYTE code, BYTE index = 0, BYTE channel = 0, BYTE tag = 0);
    void Send(const CDevicePacket& packet) { m_agent->PushSend(packet); }

    size_t Count(UINT message, int wParam = -1) const;
    size_t CountIo(WPARAM kind, LPARAM lParam = -1) const;
    bool WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam = -1);
    bool WaitForIo(WPARAM kind, size_t count, DWORD timeoutMs, LPARAM lParam = -1);
    // Sends the request and waits until the peer has it and the reply was
    // announced to the window; false when either does not happen in time.
    bool RoundTrip(const CDevicePacket& request, UINT announced, DWORD timeoutMs = 3000);

    std::wstring FilePath(const wchar_t* name) const { return m_folder + name; }

    peer::CDevicePeer m_peer;
    CMessageRecorder m_window;
    std::vector<Device> m_devices;
    std::wstring m_folder;

private:
    void WriteDeviceFiles();

    CDSPDeviceAgent* m_agent;
    CString m_savedConfigFolder;
    bool m_filesWritten = false;
};
