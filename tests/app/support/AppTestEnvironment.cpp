// The application object and GDI+ of a test program that makes the main program's
// windows in its own process: linked into each such test once.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include "AppSettings.h"

namespace
{
CWinApp g_app;  // AfxGetMainWnd and the resource chain of the windows under test

struct Environment : ::testing::Environment
{
    ULONG_PTR token = 0;
    void SetUp() override
    {
        Gdiplus::GdiplusStartupInput input;
        ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, NULL), Gdiplus::Ok);
        RegisterWindowClasses();
    }
    void TearDown() override { Gdiplus::GdiplusShutdown(token); }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);
}  // namespace
