// Raw input of a canvas whose charts take every kind of record: mouse moves,
// the left and right buttons, wheel turns and keys, handed to each chart in
// turn. Short reads and other device types are dropped.
#pragma once

#include <afxwin.h>

#include <vector>

#include "RawMouseGate.h"
#include "UINotifyHandlerEx.h"

namespace UXK {

// at: the position the charts get as lParam. codeAsFlags: the raw-input code
// of the message as the flags of moves and buttons (else 0). Only what the
// canvas's gate admits reaches the charts.
void ForwardRawInput(CWnd* canvas, HRAWINPUT raw, UINT inputCode, const std::vector<CUINotifyHandlerEx*>& charts,
                     LPARAM at, bool codeAsFlags, CRawMouseGate& gate);

} // namespace UXK
