// Rich-edit support.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxcmn.h"
#endif
