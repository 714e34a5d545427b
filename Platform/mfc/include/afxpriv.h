// Framework internals that programs may use (WM_KICKIDLE and friends).
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#endif
