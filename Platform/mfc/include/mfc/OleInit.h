// Start-up of OLE for the program's UI thread (undone when the program ends) and of the
// control container, which this layer's dialogs do not need beyond the call.
#pragma once
#include "AfxCore.h"

AFX_CORE_API BOOL AFXAPI AfxOleInit();
AFX_CORE_API void AFXAPI AfxEnableControlContainer();
