#pragma once
// Handle and thread steps shared by the transport worker and its serial and
// UDP transports, which each run threads of their own.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>

namespace DeviceThread
{
inline BOOL IsUsable(HANDLE h)
{
    return h != NULL && h != INVALID_HANDLE_VALUE;
}

inline BOOL IsAlive(HANDLE thread)
{
    return IsUsable(thread) && ::WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
}

// Starts routine(param) on a time-critical thread; thread holds its handle
// before it runs. FALSE (thread NULL) when no thread could be made.
inline BOOL StartTimeCritical(HANDLE& thread, DWORD& threadId, LPTHREAD_START_ROUTINE routine, LPVOID param)
{
    thread = ::CreateThread(NULL, 0, routine, param, CREATE_SUSPENDED, &threadId);
    if (thread == NULL)
        return FALSE;
    ::SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ::ResumeThread(thread);
    return TRUE;
}

// Ends a thread that was told to stop: resumed in case it is suspended, its
// stop event set, then the bounded wait; terminating it is the last resort,
// announced by onTimeout first.
template <class OnTimeout>
void End(HANDLE thread, HANDLE stopEvent, DWORD waitMs, OnTimeout onTimeout)
{
    if (!IsAlive(thread))
        return;
    ::ResumeThread(thread);
    if (IsUsable(stopEvent))
        ::SetEvent(stopEvent);
    if (::WaitForSingleObject(thread, waitMs) == WAIT_TIMEOUT)
    {
        onTimeout();
        ::TerminateThread(thread, 1);
        ::WaitForSingleObject(thread, waitMs);
    }
}
}  // namespace DeviceThread
