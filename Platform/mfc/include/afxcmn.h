// Common controls.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include "mfc/RichEditCtrl.h"
#include "mfc/ToolTipCtrl.h"
#endif
