// Synchronisation objects.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#include "mfc/SyncObjects.h"
#endif
