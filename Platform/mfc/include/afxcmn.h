// Common controls.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include "mfc/RichEditCtrl.h"
#include "mfc/ToolTipCtrl.h"
#include "mfc/ImageList.h"
#include "mfc/HeaderCtrl.h"
#include "mfc/ListCtrl.h"
#include "mfc/TabCtrl.h"
#include "mfc/TreeCtrl.h"
#include "mfc/CtrlView.h"
#endif
