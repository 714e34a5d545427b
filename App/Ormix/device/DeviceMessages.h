#pragma once
// The device layer's messages to the main window, and the only way its
// threads reach that window: by posting (or, where a reply is awaited, by
// sending) to its handle.

#include <afx.h>

// Registered as "UWM_DEVICE_IO - {A0A9B4B6-5F09-4F3D-BD85-5E37B15861E0}".
// wParam: 1 connection lost, 2 connected (lParam the instance number), 10 a
// read-all pass has sent its page requests, 11 requests still pending after
// a reply time-out (lParam 0).
extern const UINT UWM_DEVICE_IO;

enum
{
    DEVICE_IO_DISCONNECTED = 1,
    DEVICE_IO_CONNECTED = 2,
    DEVICE_IO_READ_ALL_SENT = 10,
    DEVICE_IO_PENDING = 11,
};

enum
{
    UWM_SWITCH_TAB_WINDOW = 0x590,
    UWM_DEVICE_DATA = 0x658,
    UWM_DEVICE_WRITE_ACK = 0x659,
    UWM_DEVICE_STORE_ACK = 0x65A,
    UWM_DETECT_FINISHED = 0x720,
    UWM_DEVICE_DETECTED = 0x721,
};

// Registered as "UWM_DEVICE_WAIT_WINDOW - {3453E02E-B8B7-4EBD-ACE8-0D497C7E7485}".
// Posted by read-all, write-all, the preset recall and the module import in
// place of touching the main window from their threads: the main window hides
// its wait window, arms its timer 4100 (TIMER_WAIT_WINDOW) with wParam
// milliseconds and shows the wait window again at full size. lParam 0.
extern const UINT UWM_DEVICE_WAIT_WINDOW;

// Registered as "UWM_DEVICE_NO_ANSWER - {6C1F3E52-9A7D-4B0E-8E2A-3D5B7C9E1F04}".
// Posted when a read-all (wParam NO_ANSWER_READ) or write-all (NO_ANSWER_WRITE)
// ended without the device answering every page: lParam packs the instance
// number (bits 0-15), the pages answered (16-23) and the pages asked (24-31),
// made by MakeNoAnswerParam. The main window tells the user.
extern const UINT UWM_DEVICE_NO_ANSWER;

enum
{
    NO_ANSWER_READ = 0,
    NO_ANSWER_WRITE = 1,
};

inline LPARAM MakeNoAnswerParam(int instance, int answered, int asked)
{
    return static_cast<LPARAM>((static_cast<DWORD>(instance) & 0xFFFF) | ((static_cast<DWORD>(answered) & 0xFF) << 16) |
                               ((static_cast<DWORD>(asked) & 0xFF) << 24));
}

// The main window's handle, NULL while there is none. The main window object
// is a CWnd (its first and only base chain), so its handle is read through
// that base; a test registers its own CWnd the same way.
HWND GetMainWindowHandle();
// Posts to the main window; FALSE (nothing posted) while there is none.
BOOL PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam);
