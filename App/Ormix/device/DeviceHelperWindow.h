#pragma once
// The USB device watcher: a hidden window "OrmixDeviceHelperWindow" on a
// thread of its own, registered for device-interface notifications of USB
// devices, network adapters and COM ports. When a device of product id
// PID_0018 arrives or is removed it keeps the device manager's set of
// present USB ports, probes the arrived device and marks the removed one's
// instances disconnected. It can also restart every HALVEX USB device.

#include <winsock2.h>
#include <windows.h>
#include <dbt.h>
#include <setupapi.h>

#include <afx.h>
#include <set>

class CDSPDeviceAgent;

// Posted to the watcher's window to restart the HALVEX USB devices.
enum { UWM_RESTART_DEVICE = WM_USER + 100 };

class CDeviceHelperWindow
{
public:
    enum
    {
        TIMER_ID = 2200,
        TIMER_PERIOD_MS = 5000,
        STOP_WAIT_MS = 3000,
        PORT_COUNT = 10,
        // The product id's place in the instance identifier: after "USB\",
        // "VID_" with four digits and '&'.
        PRODUCT_ID_POSITION = 13,
    };

    explicit CDeviceHelperWindow(CDSPDeviceAgent* agent);
    virtual ~CDeviceHelperWindow();

    virtual BOOL Initialize(HWND owner);
    virtual void UnInitialize();

    // One arrival or removal (DBT_DEVICEARRIVAL / DBT_DEVICEREMOVECOMPLETE).
    void UpdateDevice(const DEV_BROADCAST_DEVICEINTERFACE_W* record, WPARAM eventCode);
    BOOL RestartDevice();
    void UpdatePortSet(const int flags[PORT_COUNT]);

    HWND GetWindow() const;
    HANDLE GetThread() const { return m_hThread; }
    const std::set<int>& GetPortSet() const { return m_ports; }

    // The device instance identifier inside a device path
    // ("\\?\USB#VID_1234&PID_0018#5&2a&0&2#{guid}" -> "USB\VID_1234&PID_0018\5&2A&0&2");
    // "" when the path is too short to hold one.
    static CString InstanceIdFromDevicePath(LPCWSTR path);
    // "PID_0018" at PRODUCT_ID_POSITION.
    static BOOL IsProductInstance(const CString& instanceId);
    // The decimal number after the identifier's last '&'; -1 when there is none.
    static int ParsePortNumber(const CString& instanceId);
    // A HALVEX USB device: its description occurs within "HALVEX USB Device";
    // an empty description never matches.
    static BOOL IsHalvexDescription(const CString& description);
    static BOOL ReadDeviceDescription(HDEVINFO set, SP_DEVINFO_DATA* info, CString& out);
    static BOOL ReadInstanceId(HDEVINFO set, SP_DEVINFO_DATA* info, CString& out);
    static CString GuidText(const GUID& guid);

private:
    CDeviceHelperWindow(const CDeviceHelperWindow&) = delete;
    CDeviceHelperWindow& operator=(const CDeviceHelperWindow&) = delete;

    static DWORD WINAPI WindowThread(LPVOID param);
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void StopThread();
    void DestroyHelperWindow();
    void UnregisterNotifications();

    CDSPDeviceAgent* m_pAgent;
    HANDLE m_hThread;
    DWORD m_dwThreadId;
    // Set to stop: ends the settling wait of a probe that an arrival started.
    HANDLE m_hEvent;
    // Set by the window thread once its window exists (or could not be made).
    HANDLE m_hCreated;
    ULONGLONG m_ullStartTick;
    volatile LONG m_bRestarting;
    BOOL m_bClassRegistered;
    HDEVNOTIFY m_hNotify[3];
    std::set<int> m_ports;
    std::set<int> m_portsCopy;
};

// The watcher the window procedure reaches; the device manager sets it.
void SetDeviceHelper(CDeviceHelperWindow* helper);
CDeviceHelperWindow* GetDeviceHelper();
