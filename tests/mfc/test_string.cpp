#include <afx.h>
#include <gtest/gtest.h>

TEST(CString, FormatWideConventions)
{
    CString s;
    CString name(L"abc");
    s.Format(L"%s-%d-%S", name, 42, "narrow");
    EXPECT_STREQ(L"abc-42-narrow", s);
}
