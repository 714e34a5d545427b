// Resource ids of the copy/paste popup.
#pragma once

#include "ControlPopupResource.h"

#define IDD_FORM_COPYPASTE 236
// The buttons and items wear the control popups' close button and switch faces.
#define IDB_COPYPASTE_BUTTON IDB_CONTROL_CLOSE
#define IDB_COPYPASTE_BUTTON_DOWN IDB_CONTROL_CLOSE_DOWN
#define IDB_COPYPASTE_BUTTON_OVER IDB_CONTROL_CLOSE_OVER
#define IDB_COPYPASTE_ITEM_TICKED IDB_CONTROL_SWITCH_ON
#define IDB_COPYPASTE_ITEM_CLEAR IDB_CONTROL_SWITCH_OFF
#define IDB_COPYPASTE_ITEM_MASK IDB_CONTROL_SWITCH_MASK
#define IDC_GROUP_COPY 1447
#define IDC_GROUP_PASTE 1448
