// AfxSocketInit: Windows sockets 2.2 started once for the program, cleaned up when it ends.
#pragma once
#include "AfxCore.h"
#include <winsock2.h>

AFX_CORE_API BOOL AFXAPI AfxSocketInit(WSADATA* lpwsaData = NULL);
