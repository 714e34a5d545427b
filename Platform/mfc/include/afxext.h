// Extensions of the window classes.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include "mfc/StatusBar.h"
#endif
