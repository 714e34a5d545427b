#pragma once
// The one log line of the device layer's catch-all handlers.

#include <afx.h>

// Logs "[예외] Unknown <class> exception in <where> - <text>" at level 5 with
// the exception's class name ("CException" when it has none) and its error
// text (at most 1024 characters), then deletes the exception.
void LogDeviceException(CException* e, LPCWSTR where);
