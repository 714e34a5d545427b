// What a block canvas does with one raw-input record: the mouse action its
// button flags name, and the flags word handed on to the chart.
#pragma once

#include <windows.h>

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
