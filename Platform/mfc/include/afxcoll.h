// The non-template collections.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#endif
