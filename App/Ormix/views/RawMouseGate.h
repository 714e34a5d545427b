// Which raw input records a canvas acts on. Raw input reaches the canvas that
// registered last wherever the pointer is, also under a keypad, a popup or a
// message box of the program: a press counts only where the pointer stands on
// the canvas's own visible client area with no other window above that point;
// the moves and the release of a press the canvas took follow it anywhere, so
// a drag that leaves the canvas still ends. Keys count only while the canvas
// holds the keyboard focus.
#pragma once

#include <windows.h>

#include "RawMouseInput.h"

namespace UXK {

class CRawMouseGate {
public:
    // Whether the canvas acts on a raw mouse record of that action.
    bool Admits(HWND canvas, RawMouseAction action);
    // The same for a record by its raw button flags (0 a move; the wheel).
    bool AdmitsButtons(HWND canvas, USHORT buttonFlags);
    // A press the canvas took through its ordinary mouse message.
    void NotePress() { m_pressed = true; }
    // Whether the pointer stands on the canvas itself, nothing above it.
    static bool IsPointerOn(HWND canvas);
    // Whether a raw key record is the canvas's: it holds the keyboard focus.
    static bool AdmitsKeys(HWND canvas);

private:
    bool m_pressed = false;
};

} // namespace UXK
