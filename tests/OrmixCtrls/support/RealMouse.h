// The real mouse of the test display: SendInput with absolute screen
// coordinates (tests that use it run alone, RUN_SERIAL).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace CtrlsTest {

// Moves the cursor to the screen point, with the button flags given.
inline void SendMouse(DWORD flags, POINT screen)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    const int w = ::GetSystemMetrics(SM_CXSCREEN), h = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65535LL + (w - 1) / 2) / (w - 1));
    input.mi.dy = static_cast<LONG>((screen.y * 65535LL + (h - 1) / 2) / (h - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    ASSERT_EQ(::SendInput(1, &input, sizeof(input)), 1u);
}

} // namespace CtrlsTest
