// Extension library support: AFX_EXTENSION_MODULE, AfxInitExtensionModule, CDynLinkLibrary.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afx.h"
#endif
