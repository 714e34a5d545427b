// OLE automation types of the framework.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include <ole2.h>
#include <oleauto.h>
#include "mfc/OleCurrency.h"
#include "mfc/OleInit.h"
#endif
