// Framework internals that programs may use (WM_KICKIDLE and friends).
#pragma once
#include "afxwin.h"
