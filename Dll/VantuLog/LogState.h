// The library's log settings and the lines waiting for the log window;
// shared by the log interface and the log window, not exported.
#pragma once

#include <afx.h>
#include <deque>

#include "PFRichEditCtrl.h"

class CVantuLogDlg;

namespace VantuLogInternal {

// Private message of the log window: lines are waiting in the queue.
const UINT WM_VANTULOG_APPEND = WM_APP + 0x3A1;

typedef CPFRichEditCtrl::ColouredLine PendingLine;

// The log window's timer that paces the batches of lines.
const UINT_PTR DRAIN_TIMER_ID = 0x3A1;

// Appends, on the log window's own thread, every line waiting for it.
void DrainPendingLines();
// The drain timer fired (on the log window's thread).
void OnDrainTimer();
// Lines wait for the view (and no drain runs now).
bool HasPendingLines();
// The log window came onto the screen or went off it.
void LogViewShown(bool shown);
// Writes the lines waiting for the log file; at exit without waiting for
// locks another thread may have left held.
void FlushLogFile();
void FlushLogFileAtExit();
// The log window's object is going away (called from its PostNcDestroy).
void LogWindowDestroyed(CVantuLogDlg* dlg);

} // namespace VantuLogInternal
