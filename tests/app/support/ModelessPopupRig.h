// The modeless popups' ground: the real main window with its pages over the
// real device manager, whose devices the test peer plays over UDP on
// 127.0.0.x, and what each device received.
#pragma once

#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DeviceTestRig.h"
#include "OrmixDlg.h"

// One device of the rig: what the peer plays (or nothing: an address only,
// never sent to), and whether it starts connected.
struct RigDevice
{
    peer::Family family;
    const char* address;  // NULL: no UDP address at all
    bool played;
    bool connected;
};

class CModelessPopupRig : public CDeviceTestRig
{
public:
    explicit CModelessPopupRig(const std::vector<RigDevice>& devices);
    ~CModelessPopupRig();

    // The writes and stores the device took, in order of arrival.
    std::vector<peer::ReceivedFrame> Frames(int device) const;
    bool WaitFrames(int device, size_t count, DWORD timeoutMs = 10000);
    void ClearFrames();
    CDSPDataBase* Image(int device);
    // The main window's own messages run for a moment.
    static void Drain(DWORD ms = 30);

    COrmixDlg dlg;
    std::vector<PlayedDevice> m_played;
};

// "WS" for a write then a store.
std::string Letters(const std::vector<peer::ReceivedFrame>& frames);
// A click as the control reports it: a check box's tick turned first, then BN_CLICKED.
void ClickControl(HWND popup, int id, bool toggleCheck);
// The popup painted, then the windows of the test saved as a picture.
void ShootPopup(HWND popup, const wchar_t* name);

// While it lives, a timer of this thread runs step every 50 ms until step
// answers true: also inside the message pumps of a popup's handler.
class CDuringHandler
{
public:
    explicit CDuringHandler(std::function<bool()> step);
    ~CDuringHandler();
    bool Done() const { return !s_step; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);
    static std::function<bool()> s_step;
    UINT_PTR m_timer;
};
