// Windows sockets start-up of the framework.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include <winsock2.h>
#include "afxwin.h"
#include "mfc/SocketInit.h"
#endif
