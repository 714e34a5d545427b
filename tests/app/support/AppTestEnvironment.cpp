// The application object and GDI+ of a test program that makes the main program's
// windows in its own process: linked into each such test once.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include "AppSettings.h"
#include "../../support/GdiplusEnvironment.h"

namespace
{
CWinApp g_app;  // AfxGetMainWnd and the resource chain of the windows under test

struct Environment : GdiplusEnvironment
{
    void SetUp() override
    {
        GdiplusEnvironment::SetUp();
        RegisterWindowClasses();
    }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new Environment);
}  // namespace
