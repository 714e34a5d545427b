// OLE: data transfer through the clipboard (COleDataSource, COleDataObject),
// embedded items (COleClientItem) and the OLE exception.
#pragma once
#include "afxwin.h"
#include <ole2.h>
#include "mfc/OleException.h"
#include "mfc/OleDataSource.h"
#include "mfc/OleDataObject.h"
#include "mfc/OleClientItem.h"
