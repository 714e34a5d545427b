// Waiting in a test thread that owns windows: the messages keep flowing while
// the test waits for what they bring.
#pragma once

#include <windows.h>

#include <algorithm>

// Dispatches the calling thread's messages until done() holds or timeoutMs
// have passed; the result of done() at the end. A message taken(msg) answers
// true for is not dispatched (the program's loop lets windows pre-translate).
template <class Done, class Taken>
bool PumpUntil(Done done, DWORD timeoutMs, Taken taken)
{
    const ULONGLONG end = ::GetTickCount64() + timeoutMs;
    for (;;)
    {
        MSG msg;
        while (::PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (taken(msg))
                continue;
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

template <class Done>
bool PumpUntil(Done done, DWORD timeoutMs)
{
    return PumpUntil(done, timeoutMs, [](MSG&) { return false; });
}
