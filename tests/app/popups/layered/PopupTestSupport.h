// Running a modal popup in a test: once its window is up, inspect() sees it on
// the UI thread, inside the modal loop, and usually ends it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace popuptest
{
// Runs runModal; inspect gets the first visible top-level window of this thread
// whose class is the dialog class, once.
INT_PTR RunWithInspection(const std::function<INT_PTR()>& runModal, std::function<void(HWND)> inspect);
// A pixel of a window's client area as painted now.
COLORREF PixelOf(HWND wnd, int x, int y);
// The sides of the accent ring that do not show inside the window's region
// (left, top, right, bottom), as "" when all four do.
std::string MissingRingSides(HWND wnd);
}  // namespace popuptest
