#include "RawMouseInput.h"

#include <cstring>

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

RAWINPUT* ReadRawInput(HRAWINPUT handle, std::vector<BYTE>& buffer)
{
    UINT asked = 0;
    if (::GetRawInputData(handle, RID_INPUT, NULL, &asked, sizeof(RAWINPUTHEADER)) != 0 || asked == 0)
        return NULL;
    buffer.assign(asked, 0);
    UINT size = asked;
    const UINT read = ::GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER));
    if (read != asked || asked < sizeof(RAWINPUTHEADER))
        return NULL;
    return reinterpret_cast<RAWINPUT*>(buffer.data());
}

RawMouseEvent ReadRawMouse(HRAWINPUT handle, WPARAM inputCode)
{
    std::vector<BYTE> buffer;
    if (ReadRawInput(handle, buffer) == NULL || buffer.size() < sizeof(RAWINPUT))
        return RawMouseEvent{RawMouseNone, 0};
    RAWINPUT input;
    memcpy(&input, buffer.data(), sizeof(input));
    const UINT size = static_cast<UINT>(buffer.size());
    return DecodeRawMouse(input, size, size, inputCode);
}
