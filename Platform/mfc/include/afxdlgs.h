// Common dialogs.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include "mfc/FileDialog.h"
#endif
