// The modal run every dialog of the program shares: raw mouse input is taken
// away from the canvases while the dialog is modal and the registrations in
// force before are given back afterwards.
#pragma once

#include <afxwin.h>

#include <functional>
#include <vector>

// The raw-input registrations of the calling thread's process: all of them
// (the count asked first); empty when there are none or the query fails.
std::vector<RAWINPUTDEVICE> GetRawInputRegistrations();

// Runs runModal between removing raw mouse input and registering again
// exactly the entries read before; nothing is removed or restored when there
// were none. The result of runModal.
INT_PTR RunModalWithoutRawMouse(const std::function<INT_PTR()>& runModal);
