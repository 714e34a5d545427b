// What a block canvas does with one raw-input record: the mouse action its
// button flags name, and the flags word handed on to the chart; and reading
// a record whole.
#pragma once

#include <windows.h>

#include <vector>

enum RawMouseAction
{
    RawMouseNone = 0,
    RawMouseMove,
    RawMouseLeftDown,
    RawMouseLeftUp,
    RawMouseRightDown,
};

struct RawMouseEvent
{
    RawMouseAction action;
    UINT flags;     // the raw mouse flags for a move, the raw-input code otherwise
};

// readSize and askedSize: what GetRawInputData read and what it said it would.
// A short read, or a record of another device type, is no action.
RawMouseEvent DecodeRawMouse(const RAWINPUT& input, UINT readSize, UINT askedSize, WPARAM inputCode);

// The record of a raw-input handle; NULL when it cannot be read whole.
RAWINPUT* ReadRawInput(HRAWINPUT handle, std::vector<BYTE>& buffer);

// The record of a raw-input handle decoded; no action when it cannot be read whole.
RawMouseEvent ReadRawMouse(HRAWINPUT handle, WPARAM inputCode);
