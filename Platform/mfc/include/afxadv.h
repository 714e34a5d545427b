// Advanced classes: the shared-memory file of clipboard transfers.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#include "mfc/SharedFile.h"
#endif
