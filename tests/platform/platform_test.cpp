// The test platform itself: Wine must present a Korean Windows with a working display,
// or every later test would pass or fail for the wrong reason.
#include <windows.h>
#include <gtest/gtest.h>

TEST(Platform, KoreanCodePages) {
    EXPECT_EQ(949u, GetACP());
    EXPECT_EQ(1042u, GetUserDefaultLCID());
}

TEST(Platform, VisibleWindowOnTheDisplay) {
    HWND h = CreateWindowW(L"STATIC", L"\xB85C\xADF8", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                           nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, h);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    EXPECT_TRUE(IsWindowVisible(h));
    DestroyWindow(h);
}
