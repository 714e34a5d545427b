// The resource chain: strings, dialogs, pictures and menus found in whichever loaded module
// holds them (two extension libraries and the program).
#include <afxwin.h>
#include <gtest/gtest.h>
#include "resdll/ResDll.h"
#include "resource.h"

namespace
{
struct ResourceHandleGuard
{
    HINSTANCE hOld = AfxGetResourceHandle();
    ~ResourceHandleGuard() { AfxSetResourceHandle(hOld); }
};
}

TEST(ResourceChain, ExtensionLibrariesJoinTheChain)
{
    HINSTANCE hA = ResAModule(), hB = ResBModule();
    ASSERT_NE((HINSTANCE)NULL, hA);
    ASSERT_NE((HINSTANCE)NULL, hB);
    HINSTANCE chain[16];
    int n = AfxGetResourceChain(chain, 16);
    ASSERT_GE(n, 3);
    EXPECT_EQ(AfxGetInstanceHandle(), AfxGetResourceHandle());
    EXPECT_EQ(AfxGetInstanceHandle(), chain[0]);  // the program's own resources first
    EXPECT_NE(chain + n, std::find(chain, chain + n, hA));
    EXPECT_NE(chain + n, std::find(chain, chain + n, hB));
}

TEST(ResourceChain, StringsFromEitherLibraryAndTheProgram)
{
    CString s;
    EXPECT_TRUE(s.LoadString(IDS_RES_A_ONLY));
    EXPECT_STREQ(L"A \uB77C\uC774\uBE0C\uB7EC\uB9AC", s);
    EXPECT_TRUE(s.LoadString(IDS_RES_B_ONLY));
    EXPECT_STREQ(L"B \uB77C\uC774\uBE0C\uB7EC\uB9AC", s);
    EXPECT_EQ(ResBModule(), AfxFindStringResourceHandle(IDS_RES_B_ONLY));
    EXPECT_FALSE(s.LoadString(3999));
    CStringA narrow;
    EXPECT_TRUE(narrow.LoadString(IDS_RES_A_ONLY));
    EXPECT_STREQ("A \xB6\xF3\xC0\xCC\xBA\xEA\xB7\xAF\xB8\xAE", narrow);  // the same text in code page 949
    CString formatted;
    formatted.Format(IDS_RES_B_ONLY);
    EXPECT_STREQ(L"B \uB77C\uC774\uBE0C\uB7EC\uB9AC", formatted);
}

TEST(ResourceChain, TheResourceHandleIsSearchedFirst)
{
    ResourceHandleGuard guard;
    CString s;
    AfxSetResourceHandle(ResBModule());
    EXPECT_TRUE(s.LoadString(IDS_RES_BOTH));
    EXPECT_STREQ(L"B\uC758 \uBB38\uC790\uC5F4", s);
    AfxSetResourceHandle(ResAModule());
    EXPECT_TRUE(s.LoadString(IDS_RES_BOTH));
    EXPECT_STREQ(L"A\uC758 \uBB38\uC790\uC5F4", s);
    // No current module: the libraries and the program are still searched.
    AfxSetResourceHandle(NULL);
    EXPECT_EQ((HINSTANCE)NULL, AfxGetResourceHandle());
    EXPECT_TRUE(s.LoadString(IDS_RES_B_ONLY));
    // An explicit module is used alone.
    EXPECT_FALSE(s.LoadString(ResAModule(), IDS_RES_B_ONLY));
    EXPECT_TRUE(s.LoadString(ResBModule(), IDS_RES_B_ONLY));
}

TEST(ResourceChain, DialogMenuAndPictureFromLibraries)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_RES_B_DIALOG, NULL));
    CString label;
    dlg.GetDlgItemText(IDC_RES_B_LABEL, label);
    EXPECT_STREQ(L"\uB77C\uBCA8", label);
    dlg.DestroyWindow();

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_RES_B_MENU));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, pPopup);
    EXPECT_EQ((UINT)ID_RES_B_ITEM, pPopup->GetMenuItemID(0));
    CString item;
    pPopup->GetMenuString(0, item, MF_BYPOSITION);
    EXPECT_STREQ(L"\uD56D\uBAA9", item);

    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_RES_A_PICTURE));
    BITMAP bm;
    ASSERT_TRUE(picture.GetBitmap(&bm));
    EXPECT_EQ(2, bm.bmWidth);
    EXPECT_EQ(2, bm.bmHeight);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap* pOld = dc.SelectObject(&picture);
    EXPECT_EQ(RGB(255, 0, 0), dc.GetPixel(0, 0) & 0xFFFFFF);
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(1, 1) & 0xFFFFFF);
    dc.SelectObject(pOld);

    CDialog missing;
    EXPECT_FALSE(missing.Create(399, NULL));
    EXPECT_EQ(-1, CDialog(399).DoModal());
}
