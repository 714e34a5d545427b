#include "RawChartInput.h"

#include <algorithm>
#include <cstring>

#include "RawMouseInput.h"

namespace UXK {

void ForwardRawInput(CWnd* canvas, HRAWINPUT raw, UINT inputCode, const std::vector<CUINotifyHandlerEx*>& charts,
                     LPARAM at, bool codeAsFlags, CRawMouseGate& gate)
{
    std::vector<BYTE> buffer;
    if (ReadRawInput(raw, buffer) == NULL)
        return;
    const size_t read = buffer.size();
    RAWINPUT input = {};
    memcpy(&input, buffer.data(), std::min<size_t>(read, sizeof(input)));
    const UINT flags = codeAsFlags ? static_cast<UINT>(GET_RAWINPUT_CODE_WPARAM(inputCode)) : 0;
    if (input.header.dwType == RIM_TYPEMOUSE && read >= sizeof(RAWINPUTHEADER) + sizeof(RAWMOUSE)) {
        const RAWMOUSE& mouse = input.data.mouse;
        if (!gate.AdmitsButtons(canvas->GetSafeHwnd(), mouse.usButtonFlags))
            return;
        for (CUINotifyHandlerEx* chart : charts) {
            switch (mouse.usButtonFlags) {
            case RI_MOUSE_WHEEL:
                chart->OnMouseWheel(canvas, WM_MOUSEWHEEL, static_cast<UINT>(static_cast<short>(mouse.usButtonData)),
                                    at);
                break;
            case 0: chart->OnMouseMove(canvas, WM_MOUSEMOVE, flags, at); break;
            case RI_MOUSE_LEFT_BUTTON_DOWN: chart->OnLButtonDown(canvas, WM_LBUTTONDOWN, flags, at); break;
            case RI_MOUSE_LEFT_BUTTON_UP: chart->OnLButtonUp(canvas, WM_LBUTTONUP, flags, at); break;
            case RI_MOUSE_RIGHT_BUTTON_DOWN: chart->OnRButtonDown(canvas, WM_RBUTTONDOWN, flags, at); break;
            default: break;
            }
        }
    } else if (input.header.dwType == RIM_TYPEKEYBOARD && read >= sizeof(RAWINPUTHEADER) + sizeof(RAWKEYBOARD)) {
        const RAWKEYBOARD& keys = input.data.keyboard;
        if (!CRawMouseGate::AdmitsKeys(canvas->GetSafeHwnd()))
            return;
        for (CUINotifyHandlerEx* chart : charts)
            chart->OnKeyDown(canvas, keys.Message, inputCode, MAKELPARAM(keys.VKey, keys.Flags));
    }
}

} // namespace UXK
