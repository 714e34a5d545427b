// The ground every device-layer rig stands on: a temporary program folder in
// place of the configuration folder, a recording window in place of the main
// window, the device test peer, the device files of the devices it plays, and
// the device manager started and stopped over them. Each rig adds the devices
// and the checks of its own tests.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DetectSemaphore.h"
#include "DSPDeviceAgent.h"
#include "DeviceGroupEx.h"
#include "DeviceMessages.h"
#include "DevicePeer.h"
#include "PumpUntil.h"
#include "RecordingWindow.h"
#include "TestFiles.h"

// A device as a test knows it: what the peer plays and how the program
// reaches it.
struct PlayedDevice
{
    peer::Family family;
    std::string familyText;
    bool serial;
    std::string address;        // UDP
    std::string programPort;    // serial: the program's end
    int peerId;                 // -1: nothing answers there
};

class CDeviceTestRig
{
public:
    // folderPrefix: the temporary folder's name up to its UUID; caption: the
    // recording window's; recorded: the messages it keeps.
    CDeviceTestRig(const wchar_t* folderPrefix, const wchar_t* caption, std::initializer_list<UINT> recorded);
    ~CDeviceTestRig();

    // Starts the device manager over the device files: agent, a manager of
    // the test's own class, or NULL for a plain one. The rig deletes it.
    void StartAgent(CDSPDeviceAgent* agent = NULL);
    // Uninitialises and deletes the device manager.
    void Stop();

    CDSPDeviceAgent* Agent() { return m_agent; }
    // The device manager's instance at that position of the instance file.
    CDeviceInstanceEx Instance(int device);
    int Number(int device);
    // The instance marked connected on its transport, as detection would.
    void MarkConnected(int device, bool serial);

    size_t Count(UINT message, int wParam = -1) const { return m_window.Count(message, wParam); }
    size_t CountIo(WPARAM kind, LPARAM lParam = -1) const { return m_window.CountIo(kind, lParam); }
    std::vector<RecordedMessage> Messages(UINT message) const { return m_window.Messages(message); }
    bool WaitFor(UINT message, size_t count, DWORD timeoutMs, int wParam = -1);
    bool WaitForIo(WPARAM kind, size_t count, DWORD timeoutMs, LPARAM lParam = -1);

    std::wstring FilePath(const wchar_t* name) const { return m_folder + name; }

    peer::CDevicePeer m_peer;
    CRecordingWindow m_window;
    std::wstring m_folder;

protected:
    // A device the peer plays over UDP or on its end of a pty pair.
    PlayedDevice PlayUdp(peer::Family family, const std::string& address);
    PlayedDevice PlaySerial(peer::Family family, const std::string& programPort, const std::string& peerPort);
    // A ZYR-QT instance at an address where nothing answers.
    static PlayedDevice Silent(const std::string& address);

    // The instance file's entry of the device: family, model code, nickname
    // "device <index>", a fresh identity, and its serial port or UDP address
    // (the peer's port, or a free one where nothing answers).
    CDeviceInstanceEx ListedInstance(const PlayedDevice& device, const std::string& modelCode, size_t index);
    // Writes the element, instance, context and group files of the
    // instances, one element and one context per instance; false (and a
    // failure) when one of them is not written. No groups: no group file.
    static bool WriteDeviceFiles(std::vector<CDeviceInstanceEx> instances,
                                 const std::vector<CDeviceGroupEx>& groups);

private:
    CDSPDeviceAgent* m_agent = nullptr;
    CString m_savedConfigFolder;
};
