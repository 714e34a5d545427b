// The collection templates.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#include "mfc/Array.h"
#include "mfc/List.h"
#include "mfc/Map.h"
#include "mfc/TypedPtr.h"
#endif
