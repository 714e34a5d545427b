#pragma once
// The device manager: owns the configured devices, one data manager per
// device instance, one transport worker per serial port in use and one for
// the UDP socket, and runs its own send and receive threads between the
// views and the workers.

#include <afx.h>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <json/json.h>

#include "CSWrapper.h"
#include "DetectedDevice.h"
#include "DeviceContextEx.h"
#include "DeviceGroupEx.h"
#include "DeviceInstanceEx.h"
#include "DevicePacket.h"

class CDeviceHandler;
class CDeviceDataManager;

// The device manager's five program-wide locks. Taken only in this order:
// receive-step, reply, send, send-queue; the receive-queue lock alone.
extern CCSWrapper g_csDeviceSend;           // SendPacket and SendRawPacket as a whole
extern CCSWrapper g_csDeviceSendQueue;      // the send queue and its event
extern CCSWrapper g_csDeviceReceiveStep;    // one reply, handlers included
extern CCSWrapper g_csDeviceReceiveQueue;   // the receive queue and its event
extern CCSWrapper g_csDeviceReply;          // the detected-device list

class CDSPDeviceAgent
{
public:
    enum
    {
        QUEUE_LIMIT = 100,
        MAX_WAIT_HANDLES = 64,
        WAIT_STOP = 0,
        WAIT_TIMER = 1,
        WAIT_QUEUE = 2,
        THREAD_TIMER_PERIOD_MS = 5000,
        STOP_WAIT_MS = 3000,
        HANDLER_TIMER_PERIOD_MS = 10000000,
        MAX_INSTANCES = 1000,
    };

    CDSPDeviceAgent();
    ~CDSPDeviceAgent();

    void Initialize();
    void UnInitialize();

    // Queues: at most QUEUE_LIMIT packets each, the oldest dropped first;
    // pushes never wait for the consumer.
    void PushSend(const CDevicePacket& packet);
    void PushSendCoalesced(const CDevicePacket& packet);
    // The newest value wins: drops the queued frames this one makes stale
    // (same device and parameter, see IsSupersededBy), then queues it.
    void PushSendNewest(const CDevicePacket& packet);
    BOOL PopSend(CDevicePacket& out);
    void ClearSend();
    void PushReceive(const CDevicePacket& packet);
    BOOL PopReceive(CDevicePacket& out);
    BOOL OnReceivePacket(CDeviceHandler* from, const CDevicePacket& reply);
    size_t GetSendQueueCount();
    size_t GetReceiveQueueCount();

    virtual BOOL StartSendThread();
    virtual void StopSendThread();
    virtual BOOL StartReceiveThread();
    virtual void StopReceiveThread();
    virtual void OnSendThreadEvent(int index);
    virtual void OnReceiveThreadEvent(int index);
    virtual void SendStep();
    virtual void ReceiveStep();

    BOOL CreateTimer(LONG periodMs, HANDLE* waitArray);
    BOOL AddWaitHandle(HANDLE h, HANDLE* waitArray);

    BOOL ConnectDevices();
    CDeviceHandler* CreateDeviceHandler(std::string key, std::string family);
    CDeviceDataManager* CreateDataManager(int instanceNumber);
    void AssignInstanceNumbers();
    void ReleaseHandlers();

    // The pause the send step owes after a packet of that send class and
    // transport kind, and whether the worker takes it with ClearAndSend.
    static int GetSendClassPause(UINT sendClass, UINT transport);
    static BOOL IsNewestWinsClass(UINT sendClass);

    // Look-ups: copies, taken under the list lock.
    CDeviceInstanceEx FindDeviceInstance(int number);
    std::vector<CDeviceInstanceEx>* GetDeviceInstances(std::vector<CDeviceInstanceEx>& out);
    CDeviceDataManager* GetDataManager(int number);
    int GetTransportKind(int number);
    int FindInstanceByAddress(std::string address);
    int FindInstanceByTcpAddress(std::string address);
    int FindInstanceByPortName(std::string portName);
    int FindInstanceByUsbPort(int port);
    CDeviceHandler* FindHandler(std::string key);
    CDeviceHandler* GetUsbHandler(int number);
    int GetUsbPortAt(int index);
    // Sets or clears a connection bit (and its transport's connection flag)
    // of every instance with that number, in the list itself. TRUE when one
    // had the number.
    BOOL SetInstanceConnectionBit(int number, int bit, BOOL on);

    // Reply handlers, run by the receive step under the receive-step lock.
    BOOL OnParamReply(int instance, const CDevicePacket& reply);
    BOOL OnReply(int instance, const CDevicePacket& reply);
    BOOL OnExtReply(int instance, const CDevicePacket& reply);

    // Automatic detection; the transports restart it after a reply time-out.
    BOOL IsAutoDetectRunning() const { return m_bAutoRun != 0; }
    void StartDetectAllDevice_Auto();
    void FindDevice2();

    BOOL IsSendThreadRunning() const;
    BOOL IsReceiveThreadRunning() const;
    BOOL IsInitialized() const { return m_bInitialized; }

    // --- data, in declaration order; public for the views and the passes ---
    std::vector<CDeviceGroupEx> m_groups;
    Json::Value m_elements;
    std::vector<CDeviceContextEx> m_contexts;
    std::vector<CDeviceInstanceEx> m_instances;
    std::vector<DetectedDevice> m_detected;
    std::map<std::string, CDeviceHandler*> m_handlers;
    std::set<int> m_usbPorts;
    int m_nSelectedInstance;
    int m_nSelectedChannel;
    int m_nSelectedSide;
    CDeviceInstanceEx m_currentDevice;
    volatile LONG m_bAutoRun;
    HANDLE m_hAutoThread;
    std::vector<int> m_found;
    LONG m_bAdminPages;
    volatile LONG m_bNotReading;
    CDevicePacket m_currentPacket;
    __int64 m_nPendingPause;
    std::deque<CDevicePacket> m_sendQueue;
    std::deque<CDevicePacket> m_receiveQueue;
    HANDLE m_hSendWait[MAX_WAIT_HANDLES];
    DWORD m_nSendWaitCount;
    HANDLE m_hReceiveWait[MAX_WAIT_HANDLES];
    DWORD m_nReceiveWaitCount;
    DWORD m_dwSendThreadId;
    HANDLE m_hSendThread;
    volatile LONG m_bSendRun;
    DWORD m_dwReceiveThreadId;
    HANDLE m_hReceiveThread;
    volatile LONG m_bReceiveRun;
    HANDLE m_hDetectSemaphore;

    // Leaf lock of the instance list and the set of present USB ports: taken
    // last and alone, held only while a list is copied or changed.
    CCSWrapper m_csLists;

private:
    CDSPDeviceAgent(const CDSPDeviceAgent&) = delete;
    CDSPDeviceAgent& operator=(const CDSPDeviceAgent&) = delete;

    static DWORD WINAPI AgentSendThread(LPVOID param);
    static DWORD WINAPI AgentReceiveThread(LPVOID param);
    DWORD* CountOf(HANDLE* waitArray);
    void CloseWaitArray(HANDLE* waitArray);
    void StopThread(HANDLE& thread, volatile LONG& run, HANDLE* waitArray);
    // Waits out the owed pause; FALSE when the thread was told to stop meanwhile.
    BOOL PayPendingPause();

    // Set once the device files were loaded: only then are they saved.
    BOOL m_bInitialized;
    // The data managers the instances link to; deleted with the manager.
    std::vector<CDeviceDataManager*> m_dataManagers;
};
