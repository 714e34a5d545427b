// GDI+ for the canvas model: included after the MFC layer, which brings
// windows.h in the order it needs.
#pragma once

#include <afx.h>
#include <gdiplus.h>
