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
#include "ReceiveDropLog.h"
#include "DeviceContextEx.h"
#include "DeviceGroupEx.h"
#include "DeviceInstanceEx.h"
#include "DevicePacket.h"

class CDeviceHandler;
class CDeviceDataManager;
class CDeviceHelperWindow;
class CDSPDataBase;
struct PendingRequest;
namespace UXK
{
class CUIObjectButtonDevice;
}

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
        // The send queue's bound; the receive queue holds as many replies as
        // the transport worker's (CDeviceHandlerBase::RECEIVE_QUEUE_LIMIT).
        QUEUE_LIMIT = 100,
        RECEIVE_QUEUE_LIMIT = 4096,
        MAX_WAIT_HANDLES = 64,
        WAIT_STOP = 0,
        WAIT_TIMER = 1,
        WAIT_QUEUE = 2,
        THREAD_TIMER_PERIOD_MS = 5000,
        STOP_WAIT_MS = 3000,
        HANDLER_TIMER_PERIOD_MS = 10000000,
        MAX_INSTANCES = 1000,
        // Replies a receive wake-up handles at most before it waits again.
        RECEIVE_BATCH = 64,
    };

    CDSPDeviceAgent();
    // Virtual, as the class has virtual operations: a manager is deleted
    // through this type wherever it was made.
    virtual ~CDSPDeviceAgent();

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
    // wake FALSE: the receive thread is not woken for this reply; the one
    // who pushed it calls WakeReceiveThread once after the last of a run.
    void PushReceive(const CDevicePacket& packet, BOOL wake = TRUE);
    void WakeReceiveThread();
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
    // The family id (ClassifyModel) of the instance with that number; 0 when
    // no instance has it.
    WORD GetInstanceFamilyId(int number);
    CDeviceHandler* FindHandler(std::string key);
    CDeviceHandler* GetUsbHandler(int number);
    int GetUsbPortAt(int index);
    // Sets or clears a connection bit (and its transport's connection flag)
    // of every instance with that number, in the list itself. TRUE when one
    // had the number.
    BOOL SetInstanceConnectionBit(int number, int bit, BOOL on);

    // A device its transport found silent past the reply time-out: its writes
    // still pending leave the table and their values go back in its image to
    // what the device holds; the pages are told as if the device had sent
    // them. How many values went back.
    int TakeBackUnanswered(int number);
    // A request the device answered (the transports' match of the pending
    // table): a write's value is now what the device holds.
    void OnRequestAnswered(const PendingRequest& request);
    // "XE7699 'Stage' (127.0.0.62)": the device's model, nickname and address
    // (its port name on a serial port), for the log and the user.
    static CString DescribeDevice(const CDeviceInstanceEx& device);

    // Reply handlers, run by the receive step under the receive-step lock.
    BOOL OnParamReply(int instance, const CDevicePacket& reply);
    BOOL OnReply(int instance, const CDevicePacket& reply);
    BOOL OnExtReply(int instance, const CDevicePacket& reply);

    // Automatic detection; the transports restart it after a reply time-out.
    BOOL IsAutoDetectRunning() const { return m_bAutoRun != 0; }
    void StartDetectAllDevice_Auto();
    // The instances found by the last pass that reported devices; the list is
    // empty afterwards (the main window's detection question takes it).
    std::vector<int> TakeFoundInstances();
    void FindDevice2();

    BOOL IsSendThreadRunning() const;
    BOOL IsReceiveThreadRunning() const;
    BOOL IsInitialized() const { return m_bInitialized; }

    // --- Read-all, write-all and the DSP data module file ---

    // Start a read-all or write-all of the device on a thread of its own and
    // return at once; passes run one at a time under the detection semaphore.
    void ReadAllDSP(const CDeviceInstanceEx& device);
    void WriteAllDSP(const CDeviceInstanceEx& device);
    // Sends the packet, stores, then reads the whole device again (preset
    // recall); returns at once.
    void SendProcessReading(const CDeviceInstanceEx& device, const CDevicePacket& packet);

    // The family's page plans, reached through ReadAllByFamily and
    // WriteAllByFamily on a pass thread.
    void ReadAllDSP_Default(const CDeviceInstanceEx& device);
    void ReadAllDSP_ZYR_QT(const CDeviceInstanceEx& device);
    void ReadAllDSP_ZYR_QV(const CDeviceInstanceEx& device);
    void ReadAllDSP_DigitalAmp(const CDeviceInstanceEx& device);
    void ReadAllDSP_ActiveSpeaker(const CDeviceInstanceEx& device);
    void WriteAllDSP_Default(const CDeviceInstanceEx& device);
    void WriteAllDSP_ZYR_QT(const CDeviceInstanceEx& device);
    void WriteAllDSP_ZYR_QV(const CDeviceInstanceEx& device);
    void WriteAllDSP_DigitalAmp(const CDeviceInstanceEx& device);
    void WriteAllDSP_ActiveSpeaker(const CDeviceInstanceEx& device);

    // Tells every read-all, write-all and preset-recall thread to stop and
    // joins it. Part of UnInitialize, before the workers go.
    void StopPassThreads();
    // Read-all, write-all or preset-recall threads still running.
    int GetPassThreadCount();

    // The module file: dialogs and question on the UI thread, then the file.
    void ExportDspModule(const CDeviceInstanceEx& device);
    void ImportDspModule(const CDeviceInstanceEx& device);
    // mode 0 all channels, 1 the selected channel. FALSE when nothing was
    // written or the file could not be written whole.
    BOOL WriteDspModule(const CString& path, const CDeviceInstanceEx& device, int selectedChannel, int mode);
    // One of the DSP_MODULE_* results (DspModuleFile.h).
    int ReadDspModule(const CString& path, const CDeviceInstanceEx& device, int selectedChannel);

    // The longest wait of the Default write-all for the page-end reply.
    DWORD m_dwPageEndWaitMs = 48000;
    // Pass threads (read-all, write-all, preset recall), their stop event and
    // this manager's handle of the named detection semaphore; guarded by
    // m_csPasses, a leaf lock never held while waiting.
    std::vector<HANDLE> m_passThreads;
    HANDLE m_hPassStop = NULL;
    HANDLE m_hPassSemaphore = NULL;
    CCSWrapper m_csPasses;
    // Read-all and write-all threads waiting for the detection semaphore, and
    // an event set while there is one: a probe's wait gives the semaphore up
    // for them (see DSPDeviceAgentDetect.cpp).
    void NotePassWaiting(BOOL waiting);
    volatile LONG m_nPassesWaiting = 0;
    HANDLE m_hPassWaiting = NULL;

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
    // When the last frame went to a worker: the pause it owes runs from then.
    ULONGLONG m_nLastSendTick = 0;
    std::deque<CDevicePacket> m_sendQueue;
    std::deque<CDevicePacket> m_receiveQueue;
    // What became of the frames: pushed out of a full queue (oldest first),
    // replies the receive step took off its queue, and those it dropped
    // (another family's header word than the sender's device has).
    volatile LONG m_nSendOverflow;
    CReceiveDropLog m_receiveDrops{L"CDSPDeviceAgent"};
    // The replies one receive wake-up took; only the receive thread uses it,
    // and its room is kept between wake-ups.
    std::vector<CDevicePacket> m_receiveBatch;
    volatile LONG m_nReceiveOverflow;
    volatile LONG m_nRepliesHandled;
    volatile LONG m_nRepliesDropped;
    // The receive queue's event was set and its thread has not yet found the
    // queue empty; under the receive-queue lock.
    bool m_bReceiveSignalled;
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


    // --- Operations of the views, detection, the watcher and the handshake ---

    // Look-ups beside those above (copies; no side effect).
    Json::Value GetDeviceElement(std::string name);
    Json::Value GetDeviceElementCount(std::string name);
    std::vector<CDeviceGroupEx>* GetDeviceGroups(std::vector<CDeviceGroupEx>& out);
    int GetUsbDeviceIndex(int port);
    CDeviceInstanceEx FindInstanceByUuid(GUID uuid);
    CDeviceInstanceEx FindUnidentifiedInstance(const char* name);
    Json::Value FindDeviceListEntry(std::string name);

    // Sending. SendPacket addresses a copy for the device; SendRawPacket
    // queues a packet that carries its own address (probes, handshake).
    BOOL SendPacket(int number, const CDevicePacket& packet);
    BOOL SendRawPacket(const CDevicePacket& packet);
    void SendValue(int number, UINT blockCode, int channel, int dbIndex, int index, UINT sendClass);
    void SendValueTo(const CDeviceInstanceEx& device, CDSPDataBase* image, UINT blockCode, int channel,
                     int dbIndex, int index, UINT sendClass, int& lastInstance);
    void SendStoreTo(const CDeviceInstanceEx& device, UINT blockCode, int channel, int dbIndex, int index,
                     UINT sendClass, int& lastInstance);
    void SendProcessNotReading(int number, char letter, BYTE code, BYTE channel, BYTE index,
                               const CDevicePacket& packet);
    void SendMeterEnable(const CDeviceInstanceEx& device, int channel, int dbIndex, CDSPDataBase* image);
    void SendFind(const CDeviceInstanceEx& device);
    void ResetDeviceUuid(const CDeviceInstanceEx& device);
    void SetInstanceUuid(int number, GUID uuid);

    // Groups and tiles.
    void AddGroup(std::string name, std::string alias, const std::vector<UXK::CUIObjectButtonDevice*>& tiles);
    BOOL RemoveGroupMember(std::string name, std::string memberUuid, int channel);
    BOOL SetGroupAlias(CString name, CString alias);
    BOOL SetRect(int number, int index, Gdiplus::RectF rect);
    BOOL SetRectActive(int number, int active);
    BOOL SetRectCount(int number, int count);

    // USB ports present and the instances attached to them.
    void UpdateUsbPort(int port, BOOL present);
    void SetUsbPorts(const int present[10]);
    void OnUsbDeviceRemoved(int port);
    BOOL AssignUsbPort(GUID uuid, int port);
    void ReassignUsbDeviceIndexes();

    // Detection. A pass sends each probe under the detection semaphore,
    // which read-all and write-all hold for their whole run, and keeps it
    // through the probe's wait unless one of them is waiting for it;
    // GetDetectSemaphore makes it on first use and it lives until the
    // manager is uninitialised.
    void StartDetectAllDevice();
    void DetectUdpDevice(std::string family, std::string address, UINT port);
    void DetectSerialDevice(std::string family, std::string portName);
    // abort: an event that ends the device's settling wait early (the
    // watcher's stop event), or NULL.
    void DetectUsbDevice(int port, HANDLE abort = NULL);
    HANDLE GetDetectSemaphore();
    // Tells every detection thread to stop and joins it; then the semaphore
    // is closed. Part of UnInitialize.
    void StopDetection();
    BOOL IsDetectionThreadRunning();

    // The USB device watcher, made by Initialize and destroyed by UnInitialize.
    void CreateDeviceWatcher();
    void DestroyDeviceWatcher();
    CDeviceHelperWindow* GetDeviceWatcher() const { return m_pDeviceWatcher; }

    // Opens a device's pages in the main window (double click on a tile).
    void SwitchTabWindowEx(CDeviceInstanceEx device, int channel, int side);

    CDeviceHelperWindow* m_pDeviceWatcher = nullptr;

    // One detection thread and the event that tells it to stop.
    struct DetectThread
    {
        HANDLE thread;
        HANDLE stop;
        BOOL automatic;
    };

private:
    CDSPDeviceAgent(const CDSPDeviceAgent&) = delete;
    CDSPDeviceAgent& operator=(const CDSPDeviceAgent&) = delete;

    static DWORD WINAPI AgentSendThread(LPVOID param);
    static DWORD WINAPI AgentReceiveThread(LPVOID param);
    DWORD* CountOf(HANDLE* waitArray);
    void SignalReceiveQueue();
    // Moves up to RECEIVE_BATCH replies from the receive queue into
    // m_receiveBatch; TRUE when the queue still holds more.
    BOOL TakeReceiveBatch();
    void HandleReply(const CDevicePacket& reply);
    void CloseWaitArray(HANDLE* waitArray);
    void StopThread(HANDLE& thread, volatile LONG& run, HANDLE* waitArray);
    void RunQueueThread(volatile LONG& run, const DWORD& count, HANDLE* waitArray,
                        void (CDSPDeviceAgent::*onEvent)(int), const wchar_t* place);
    BOOL StartQueueThread(HANDLE& thread, DWORD& threadId, HANDLE* waitArray, volatile LONG& run,
                          LPTHREAD_START_ROUTINE routine, CCSWrapper& queueLock,
                          const std::deque<CDevicePacket>& queue);
    // Waits out the owed pause; FALSE when the thread was told to stop meanwhile.
    BOOL PayPendingPause();

    static DWORD WINAPI Thread_DetectAllDevice(LPVOID param);
    static DWORD WINAPI Thread_DetectAllDevice_Auto(LPVOID param);
    struct DetectThreadParam;
    void RunDetectPass(DetectThreadParam* param);
    void RunAutoDetect(DetectThreadParam* param);
    BOOL StartDetectThread(BOOL automatic);
    // Sets the found list under the detection lock.
    void PublishFound(const std::vector<int>& found);
    void ReapDetectThreads();
    // The probe of one instance's family, request tag 0x0B.
    static CDevicePacket MakeIdentifyProbe(const std::string& family);
    void MarkProbed(int number);
    BOOL WasProbed(int number);
    // Handshake steps.
    void OnIdentifyReply(int instance, const CDevicePacket& reply);
    void OnIdentityReply(int instance, const CDevicePacket& reply);
    void OnIdentityWrittenReply(int instance, const CDevicePacket& reply);
    void MatchIdentity(int instance, const CDevicePacket& reply, const GUID& identity, BOOL usageStep);
    void OnVersionReply(int instance, const CDevicePacket& reply);
    CString DescribeReplyOrigin(const CDevicePacket& reply);

    // A probe's frame under the detection semaphore, then its wait (see the source).
    BOOL TakeSemaphoreForProbe();
    void WaitForProbeReply(const std::string& address);
    BOOL HasAnswered(const std::string& address);

    // Detection state: its own leaf lock, never held while waiting or sending.
    CCSWrapper m_csDetect;
    // Held by a detection pass for its whole run: passes follow each other.
    HANDLE m_hDetectPassLock = NULL;
    std::vector<DetectThread> m_detectThreads;
    HANDLE m_hCurrentAutoStop = NULL;
    BOOL m_bDetectionStopped = FALSE;
    // Instances a probe was sent to: only they may take part in the handshake.
    std::set<int> m_probed;
    // Addresses and port names whose last probe had no answer.
    std::set<std::string> m_silentAtLastProbe;
    // UDP addresses probed for a USB port that a device arrived at.
    std::map<std::string, int> m_usbProbeAddresses;

    // Set once the device files were loaded: only then are they saved.
    BOOL m_bInitialized;
    // The data managers the instances link to; deleted with the manager.
    std::vector<CDeviceDataManager*> m_dataManagers;
};
