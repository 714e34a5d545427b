// GDI+ started before a test program's first test and shut down after its
// last, for the programs whose windows draw with it.
#pragma once

#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

struct GdiplusEnvironment : ::testing::Environment
{
    ULONG_PTR token = 0;
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, NULL), Gdiplus::Ok);
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token); }
};
