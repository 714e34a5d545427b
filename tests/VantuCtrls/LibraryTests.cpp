// The control library's start-up values, its string loader and the skinned
// button's skin settings, without any window.
#include <gtest/gtest.h>

#include "CtrlLibrary.h"
#include "VantuUtil.h"
#include "resource.h"
#include "xSkinButton.h"

namespace {

TEST(CtrlLibrary, ImageListColorFlagFollowsScreenAndVersion)
{
    struct Case { int screen; DWORD major, minor; int expected; };
    const Case cases[] = {
        {ILC_COLOR32, 5, 80, ILC_COLOR16},  // 32-bit screen, old controls
        {ILC_COLOR32, 4, 0, ILC_COLOR16},
        {ILC_COLOR32, 5, 0xFFFF, ILC_COLOR16},
        {ILC_COLOR32, 6, 0, ILC_COLOR32},   // from 6.0 on 32 bits stay
        {ILC_COLOR32, 6, 10, ILC_COLOR32},
        {ILC_COLOR32, 9, 0, ILC_COLOR32},
        {ILC_COLOR24, 5, 80, ILC_COLOR24},  // only 32 is lowered
        {ILC_COLOR16, 4, 0, ILC_COLOR16},
        {ILC_COLOR8, 5, 0, ILC_COLOR8},
        {0, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ImageListColorFlagFor(c.screen, MakeComCtlVersion(c.major, c.minor)))
            << "screen " << c.screen << " version " << c.major << "." << c.minor;
}

TEST(CtrlLibrary, VersionIsPackedMajorAndMinor)
{
    EXPECT_EQ(0x0009000000000000ull, MakeComCtlVersion(9, 0));
    EXPECT_EQ(0x0005005000000000ull, MakeComCtlVersion(5, 80));
    EXPECT_EQ(0x0006000A00000000ull, MakeComCtlVersion(6, 10));
}

TEST(CtrlLibrary, StartUpReadTheInstalledControlsAndScreen)
{
    EXPECT_EQ(1, InitCtrlLibrary(0));
    const ULONGLONG version = GetCtrlLibraryComCtlVersion();
    EXPECT_EQ(0u, version & 0xFFFFFFFFull);  // build and revision stay 0
    EXPECT_GE(version, MakeComCtlVersion(4, 0));
    EXPECT_LT(version, MakeComCtlVersion(9, 0));  // the initial value was replaced
    EXPECT_EQ(ImageListColorFlagFor(GetAppImageListColorFlag(), version), GetCtrlLibraryImageListColorFlag());
}

TEST(CtrlLibrary, StringsComeFromTheLibrarysOwnTable)
{
    const HINSTANCE before = AfxGetResourceHandle();
    ASSERT_NE(nullptr, before);
    const wchar_t* text = LoadCtrlString(IDS_LIST_SEARCH_NOT_FOUND);
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ(L"찾지 못했습니다.", text);
    EXPECT_EQ(before, AfxGetResourceHandle());  // the program's module is current again
    const wchar_t* next = LoadCtrlString(IDS_LIST_SEARCH_CANCEL);
    EXPECT_STREQ(L"취소", next);
    EXPECT_STREQ(L"", LoadCtrlString(3999));  // no such string: empty, never the previous text

    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(nullptr, LoadCtrlString(IDS_LIST_SEARCH_CAPTION));
    AfxSetResourceHandle(before);
}

TEST(SkinButtonSkin, DrawModeBorderAndMarginAreNormalised)
{
    struct Case { short mode, border, margin; short expMode; int expBorder; short expMargin; };
    const Case cases[] = {
        {0, 0, 4, 0, 0, 4},     // what the main program asks for
        {1, 1, 0, 1, 1, 0},
        {2, 0, 2, 2, 0, 2},
        {5, 0, 0, 2, 0, 0},     // above the range: tile
        {-1, 0, 0, 0, 0, 0},    // below: copy
        {0, 3, -3, 0, 3, 0},    // a negative margin acts as none
    };
    for (const Case& c : cases) {
        CxSkinButton button;
        button.SetSkin(0, 0, 0, 0, 0, 0, c.mode, c.border, c.margin);
        EXPECT_EQ(c.expMode, button.GetDrawMode()) << c.mode;
        EXPECT_EQ(c.expBorder, button.GetBorder()) << c.border;
        EXPECT_EQ(c.expMargin, button.GetMargin()) << c.margin;
    }
}

TEST(SkinButtonSkin, ConstructedStateIsDefined)
{
    CxSkinButton button;
    EXPECT_EQ(1, button.GetDrawMode());
    EXPECT_EQ(0, button.GetBorder());  // set by the constructor, not left to chance
    EXPECT_EQ(0, button.GetMargin());
    EXPECT_FALSE(button.IsChecked());
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), button.SetTextColor(RGB(1, 2, 3)));
    EXPECT_EQ(RGB(1, 2, 3), button.SetTextColor(0));
}

} // namespace
