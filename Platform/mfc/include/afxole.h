// OLE: data transfer through the clipboard (COleDataSource, COleDataObject),
// embedded items (COleClientItem) and the OLE exception.
#pragma once
#ifndef RC_INVOKED  // resource scripts see none of the C++ declarations
#include "afxwin.h"
#include <ole2.h>
#include "mfc/OleException.h"
#include "mfc/OleDataSource.h"
#include "mfc/OleDataObject.h"
#include "mfc/OleClientItem.h"
#endif
