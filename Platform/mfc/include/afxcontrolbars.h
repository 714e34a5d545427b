// The framework's extended controls: the property grid, the shell manager and the visual
// managers.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include "afxcmn.h"
#include "mfc/OleVariant.h"
#include "mfc/PropertyGridProperty.h"
#include "mfc/PropertyGridCtrl.h"
#include "mfc/ShellManager.h"
#include "mfc/VisualManager.h"
#endif
