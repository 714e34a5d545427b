#include "RawMouseInput.h"

RawMouseEvent DecodeRawMouse(const RAWINPUT& input, UINT readSize, UINT askedSize, WPARAM inputCode)
{
    RawMouseEvent event = {RawMouseNone, 0};
    if (readSize != askedSize || readSize < sizeof(RAWINPUTHEADER) + sizeof(RAWMOUSE)
        || input.header.dwType != RIM_TYPEMOUSE)
        return event;
    const UINT code = static_cast<UINT>(GET_RAWINPUT_CODE_WPARAM(inputCode));
    switch (input.data.mouse.usButtonFlags)
    {
    case 0:
        event.action = RawMouseMove;
        event.flags = input.data.mouse.usFlags;
        break;
    case RI_MOUSE_LEFT_BUTTON_DOWN:
        event.action = RawMouseLeftDown;
        event.flags = code;
        break;
    case RI_MOUSE_LEFT_BUTTON_UP:
        event.action = RawMouseLeftUp;
        event.flags = code;
        break;
    case RI_MOUSE_RIGHT_BUTTON_DOWN:
        event.action = RawMouseRightDown;
        event.flags = code;
        break;
    default:
        break;
    }
    return event;
}
