// The library's log settings and the lines waiting for the log window;
// shared by the log interface and the log window, not exported.
#pragma once

#include <afx.h>
#include <deque>

class CVantuLogDlg;

namespace VantuLogInternal {

// Private message of the log window: lines are waiting in the queue.
const UINT WM_VANTULOG_APPEND = WM_APP + 0x3A1;

struct PendingLine
{
    CString text;
    COLORREF colour;
};

// Appends, on the log window's own thread, every line waiting for it.
void DrainPendingLines();
// The log window's object is going away (called from its PostNcDestroy).
void LogWindowDestroyed(CVantuLogDlg* dlg);

} // namespace VantuLogInternal
