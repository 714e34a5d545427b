// Windows of the framework: application and thread objects, windows and message maps, dialogs,
// GDI wrappers, menus and the standard controls.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#include <commctrl.h>
#include <shellapi.h>
#include "mfc/CmdTarget.h"
#include "mfc/MsgMap.h"
#include "mfc/Wnd.h"
#include "mfc/WinThread.h"
#include "mfc/WinApp.h"
#include "mfc/Gdi.h"
#include "mfc/DC.h"
#include "mfc/Menu.h"
#include "mfc/Dialog.h"
#include "mfc/DialogEx.h"
#include "mfc/DataExchange.h"
#include "mfc/Controls.h"
#include "mfc/WaitCursor.h"
#endif
