// Resource ids of the device-control and amplifier popups.
#pragma once

#define IDD_FORM_CONTROL 212
// The 49 x 49 close button's faces, which the copy/paste popup wears too.
#define IDB_CONTROL_CLOSE 186
#define IDB_CONTROL_CLOSE_DOWN 187
#define IDB_CONTROL_CLOSE_OVER 188
#define IDB_CONTROL_BUTTON 213
#define IDB_CONTROL_BUTTON_DOWN 214
#define IDB_CONTROL_BUTTON_OVER 215
#define IDB_CONTROL_ROCKER_LIT 216
#define IDB_CONTROL_ROCKER_DARK 217
// The switch and lamp faces, which the copy/paste popup's items wear too.
#define IDB_CONTROL_SWITCH_ON 218
#define IDB_CONTROL_SWITCH_OFF 219
#define IDB_CONTROL_SWITCH_MASK 220
#define IDB_CONTROL_POWER_LIT 221
#define IDB_CONTROL_POWER_UNLIT 222
#define IDB_CONTROL_POWER_MASK 223
