#include "RawMouseGate.h"

namespace UXK {

bool CRawMouseGate::IsPointerOn(HWND canvas)
{
    POINT at = {};
    if (canvas == NULL || !::IsWindowVisible(canvas) || !::GetCursorPos(&at))
        return false;
    POINT local = at;
    RECT client = {};
    if (!::ScreenToClient(canvas, &local) || !::GetClientRect(canvas, &client) || !::PtInRect(&client, local))
        return false;
    // The topmost window under the pointer: a keypad, popup or box above the
    // canvas (or a cut-off corner of its region) is not the canvas.
    HWND top = ::WindowFromPoint(at);
    return top == canvas || (top != NULL && ::IsChild(canvas, top));
}

bool CRawMouseGate::AdmitsKeys(HWND canvas)
{
    return canvas != NULL && ::GetFocus() == canvas;
}

bool CRawMouseGate::Admits(HWND canvas, RawMouseAction action)
{
    switch (action) {
    case RawMouseLeftDown:
        m_pressed = IsPointerOn(canvas);
        return m_pressed;
    case RawMouseLeftUp:
    {
        const bool taken = m_pressed || IsPointerOn(canvas);
        m_pressed = false;
        return taken;
    }
    case RawMouseMove:
        return m_pressed || IsPointerOn(canvas);
    case RawMouseRightDown:
        return IsPointerOn(canvas);
    default:
        return false;
    }
}

bool CRawMouseGate::AdmitsButtons(HWND canvas, USHORT buttonFlags)
{
    switch (buttonFlags) {
    case 0: return Admits(canvas, RawMouseMove);
    case RI_MOUSE_LEFT_BUTTON_DOWN: return Admits(canvas, RawMouseLeftDown);
    case RI_MOUSE_LEFT_BUTTON_UP: return Admits(canvas, RawMouseLeftUp);
    case RI_MOUSE_RIGHT_BUTTON_DOWN: return Admits(canvas, RawMouseRightDown);
    case RI_MOUSE_WHEEL: return IsPointerOn(canvas);
    default: return false;
    }
}

} // namespace UXK
