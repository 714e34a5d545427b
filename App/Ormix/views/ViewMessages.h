// The private messages between the block views' charts, canvases and pages.
// The device layer's messages (UWM_DEVICE_DATA and its kin) are in
// DeviceMessages.h.
#pragma once

#include <afx.h>

enum
{
    // Chart to canvas (and mixer and delay canvases to their page), posted:
    // wParam the chart's index, lParam the value as an integer.
    UWM_VALUE_CHANGING = WM_USER + 200,
    UWM_VALUE_CHANGED = WM_USER + 201,
    // Page to canvas: wParam the device's Instance, lParam
    // MAKELPARAM(channel, side index or mixer input).
    UWM_UPDATE_UI_REFRESH = WM_USER + 202,
    // Main window to page, relayed to canvases: lParam MAKELPARAM(menu page, button).
    UWM_MENU_COMMAND = WM_USER + 500,
};
