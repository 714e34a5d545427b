// Resource ids of the device-control and amplifier popups.
#pragma once

#include "CopyPasteResource.h"

#define IDD_FORM_CONTROL 212
#define IDB_CONTROL_BUTTON 213
#define IDB_CONTROL_BUTTON_DOWN 214
#define IDB_CONTROL_BUTTON_OVER 215
#define IDB_CONTROL_ROCKER_LIT 216
#define IDB_CONTROL_ROCKER_DARK 217
// The switch and lamp faces are the copy/paste popup's item faces.
#define IDB_CONTROL_SWITCH_ON IDB_COPYPASTE_ITEM_TICKED
#define IDB_CONTROL_SWITCH_OFF IDB_COPYPASTE_ITEM_CLEAR
#define IDB_CONTROL_SWITCH_MASK IDB_COPYPASTE_ITEM_MASK
#define IDB_CONTROL_POWER_LIT 221
#define IDB_CONTROL_POWER_UNLIT 222
#define IDB_CONTROL_POWER_MASK 223
