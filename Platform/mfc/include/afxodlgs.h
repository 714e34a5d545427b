// OLE dialogs: the insert-object dialog.
#pragma once
#include "afxole.h"
#include "afxdlgs.h"
#include "mfc/OleInsertDialog.h"
