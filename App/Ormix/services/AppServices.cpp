#include "AppServices.h"

#include <afxwin.h>

#include <atomic>
#include <cmath>
#include <mutex>

CString gProgramFolder;
CString gBinFolder;
CString gConfigFolder;
CString gLogFolder;
CString gDataFolder;

namespace
{
std::atomic<COrmixDlg*> g_mainDlg(nullptr);
std::atomic<CDSPDeviceAgent*> g_deviceAgent(nullptr);
std::atomic<SelectedChannelReader> g_selectedChannelReader(nullptr);
std::atomic<LayeredMessageBoxHandler> g_messageBoxHandler(nullptr);
std::atomic<int> g_adminMode(0);

// Leaf lock of the tab alias and the group address: taken alone, held only
// for a copy, never while sending a message or waiting.
std::mutex g_selectionLock;
CString g_currentTabAlias;
std::string g_groupUdpAddress;
std::atomic<bool> g_groupTabSelected(false);

const wchar_t kGroupKeyword[] = L"Group";

const wchar_t kDetectSemaphoreName[] = L"DeviceInfo_Semaphore_DeviceDetect";
CString g_detectSemaphoreName(kDetectSemaphoreName);

// Replies: the last code, a running count of replies, and per code the count
// at which it last arrived, so a wait can tell a reply that came after it was
// armed from an earlier one.
std::atomic<BYTE> g_lastReplyCode(0);
std::atomic<UINT> g_replyCount(0);
std::atomic<UINT> g_replySeenAt[256];
// Threads pumping until a reply: only while there are any does a reply set the
// event (a set event is a call into the system for every reply of a flood).
std::atomic<int> g_replyWaiters(0);

HANDLE ReplyEvent()
{
    static HANDLE event = CreateEventW(NULL, FALSE, FALSE, NULL);
    return event;
}

bool ReplyArrivedSince(BYTE code, UINT mark)
{
    // Counts wrap; a reply is newer than the mark when its count lies ahead.
    const UINT seen = g_replySeenAt[code].load();
    return seen != 0 && static_cast<int>(seen - mark) > 0;
}

// Takes every waiting message through the main loop's pre-translation.
// Returns false when WM_QUIT was met (it is posted again for the real loop).
bool DrainMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (AfxPreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

// The common pump: until ms have passed, or done() says so, or WM_QUIT.
template <class Done>
void Pump(DWORD ms, Done done, HANDLE wakeEvent)
{
    if (ms == 0)
        return;
    const DWORD start = GetTickCount();
    for (;;)
    {
        if (done())
            return;
        if (!DrainMessages())
            return;
        if (done())
            return;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= ms)
            return;
        MsgWaitForMultipleObjectsEx(wakeEvent ? 1 : 0, wakeEvent ? &wakeEvent : NULL, ms - elapsed,
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}
} // namespace

COrmixDlg* GetMainDlg() { return g_mainDlg.load(); }
CDSPDeviceAgent* GetDeviceAgent() { return g_deviceAgent.load(); }
void SetMainDlg(COrmixDlg* dlg) { g_mainDlg.store(dlg); }
void SetDeviceAgent(CDSPDeviceAgent* agent) { g_deviceAgent.store(agent); }

void SetSelectedChannelReader(SelectedChannelReader reader) { g_selectedChannelReader.store(reader); }

int GetSelectedChannel()
{
    CDSPDeviceAgent* agent = GetDeviceAgent();
    SelectedChannelReader reader = g_selectedChannelReader.load();
    return (agent && reader) ? reader(agent) : 0;
}

void SetLayeredMessageBoxHandler(LayeredMessageBoxHandler handler) { g_messageBoxHandler.store(handler); }

INT_PTR ShowLayeredMessageBox(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent)
{
    LayeredMessageBoxHandler handler = g_messageBoxHandler.load();
    return handler ? handler(kind, message, alpha, parent) : 0;
}

CString GetConfigFolder() { return gConfigFolder; }
CString GetDataFolder() { return gDataFolder; }

int GetAdminMode() { return g_adminMode.load(); }
void SetAdminMode(int mode) { g_adminMode.store(mode == 0 ? 0 : 1); }

CString GetCurrentTabAlias()
{
    std::lock_guard<std::mutex> lock(g_selectionLock);
    return g_currentTabAlias;
}

void SetCurrentTabAlias(const CString& alias)
{
    const bool group = alias.Find(kGroupKeyword) >= 0;
    std::lock_guard<std::mutex> lock(g_selectionLock);
    g_currentTabAlias = alias;
    g_groupTabSelected.store(group);
}

LPCWSTR GetGroupKeyword() { return kGroupKeyword; }

BOOL IsGroupTabSelected() { return g_groupTabSelected.load() ? TRUE : FALSE; }

std::string GetGroupUdpAddress()
{
    std::lock_guard<std::mutex> lock(g_selectionLock);
    return g_groupUdpAddress;
}

void SetGroupUdpAddress(const std::string& address)
{
    std::lock_guard<std::mutex> lock(g_selectionLock);
    g_groupUdpAddress = address;
}

CString GetDetectSemaphoreName()
{
    std::lock_guard<std::mutex> lock(g_selectionLock);
    return g_detectSemaphoreName;
}

void SetDetectSemaphoreName(const CString& name)
{
    std::lock_guard<std::mutex> lock(g_selectionLock);
    g_detectSemaphoreName = name.IsEmpty() ? CString(kDetectSemaphoreName) : name;
}

void SetLastReplyCode(BYTE code)
{
    g_lastReplyCode.store(code);
    UINT count = g_replyCount.fetch_add(1) + 1;
    if (count == 0) // never record 0: it means "never seen"
        count = g_replyCount.fetch_add(1) + 1;
    g_replySeenAt[code].store(count);
    // A waiter counts itself before it looks at the replies, so that one of
    // the two sees the other: the waiter this reply, or this the waiter.
    if (g_replyWaiters.load() > 0)
        SetEvent(ReplyEvent());
}

BYTE GetLastReplyCode() { return g_lastReplyCode.load(); }

UINT ArmReplyWait() { return g_replyCount.load(); }

BOOL HasReplyArrivedSince(BYTE code, UINT mark) { return ReplyArrivedSince(code, mark) ? TRUE : FALSE; }

void PumpMessages(DWORD ms)
{
    Pump(ms, [] { return false; }, NULL);
}

void PumpMessagesUntilReply(BYTE code, DWORD ms)
{
    PumpMessagesUntilReply(code, ms, ArmReplyWait());
}

void PumpMessagesUntilReply(BYTE code, DWORD ms, UINT mark)
{
    struct Waiting
    {
        Waiting() { g_replyWaiters.fetch_add(1); }
        ~Waiting() { g_replyWaiters.fetch_sub(1); }
    } waiting;
    Pump(ms, [code, mark] { return ReplyArrivedSince(code, mark); }, ReplyEvent());
}

void WaitOrPump(int connection, BOOL sleepUnlessFour, DWORD ms)
{
    if (sleepUnlessFour && connection != 4)
    {
        Sleep(1);
        return;
    }
    PumpMessages(ms);
}

wchar_t* AnsiToWide(wchar_t* dst, const char* src, int dstLen, UINT codePage)
{
    if (!dst || !src || dstLen <= 0)
        return NULL;
    dst[0] = 0;
    const int written = MultiByteToWideChar(codePage, 0, src, -1, dst, dstLen);
    if (written <= 0)
    {
        dst[0] = 0; // a failed conversion may have left a part behind
        return NULL;
    }
    return dst;
}

char* WideToAnsi(char* dst, const wchar_t* src, int dstLen, UINT codePage)
{
    if (!dst || !src || dstLen <= 0)
        return NULL;
    dst[0] = 0;
    const int written = WideCharToMultiByte(codePage, 0, src, -1, dst, dstLen, NULL, NULL);
    if (written <= 0)
    {
        dst[0] = 0;
        return NULL;
    }
    return dst;
}

int OutputIndex2x4(int channel) { return channel - 2; }
int OutputIndex4x4(int channel) { return channel % 4; }

float RoundTo(double value, int digits)
{
    const float p = static_cast<float>(pow(10.0, digits));
    const float t = static_cast<float>(p * value + 0.5);
    return static_cast<float>(floor(t) / p);
}

namespace
{
std::atomic<NumberPadHandler> g_numberPadHandler(nullptr);
std::atomic<ModelBitmapProvider> g_modelBitmapProvider(nullptr);
} // namespace

void SetNumberPadHandler(NumberPadHandler handler) { g_numberPadHandler.store(handler); }

INT_PTR ShowNumberPad(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value)
{
    NumberPadHandler handler = g_numberPadHandler.load();
    return (handler && value) ? handler(caption, label, mask, value) : 0;
}

void SetModelBitmapProvider(ModelBitmapProvider provider) { g_modelBitmapProvider.store(provider); }

Gdiplus::Bitmap* GetModelBitmap(const std::string& family, int state)
{
    ModelBitmapProvider provider = g_modelBitmapProvider.load();
    return provider ? provider(family, state) : NULL;
}
