// The copy/paste check buttons: real child windows on a real parent, with
// the item ids as control ids, in the order of the popup's slots.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "ModelRules.h"

namespace
{
class CopyItemButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"copy paste", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      CRect(0, 0, 400, 300), NULL, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    CWnd m_parent;
};

const DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
} // namespace

TEST_F(CopyItemButtons, CopySideButtonsPerFamily)
{
    struct Case { std::string family; int side; std::vector<int> ids; };
    const Case cases[] = {
        {"ZYR-QV", 0, {1002, 1004, 1013}},
        {"ActiveSpeaker", 0, {1006, 1007, 1008, 1009, 1002, 1004, 1013}},
        {"ZYR-QT", 1, {1002, 1004, 1005, 1010, 1013}},
        {"DigitalAmp", 0, {1003, 1002, 1004, 1005, 1010, 1011, 1013}},
        {"XE/XU9x9", 0, {1001, 1002, 1004, 1012, 1013}},
        {"XE/XU7x9", 1, {1003, 1002, 1004, 1005, 1010, 1011, 1013}},
    };
    const RECT area = {10, 10, 120, 30};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.family + " side " + std::to_string(c.side));
        CButton boxes[COPY_ITEM_COUNT];
        const int count = CreateCopyItemButtons(c.family, c.side, boxes, kStyle, area, &m_parent);
        ASSERT_EQ(static_cast<int>(c.ids.size()), count);
        for (int i = 0; i < COPY_ITEM_COUNT; ++i)
        {
            if (i >= count)
            {
                EXPECT_EQ(nullptr, boxes[i].GetSafeHwnd()) << "slot " << i;
                continue;
            }
            HWND h = boxes[i].GetSafeHwnd();
            ASSERT_NE(nullptr, h);
            EXPECT_EQ(c.ids[i], GetDlgCtrlID(h));
            EXPECT_EQ(m_parent.GetSafeHwnd(), GetParent(h));
            EXPECT_EQ(0, GetWindowTextLengthW(h)); // the popup labels them later
            EXPECT_EQ(static_cast<DWORD>(BS_AUTOCHECKBOX), static_cast<DWORD>(GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK));
            RECT r;
            GetWindowRect(h, &r);
            MapWindowPoints(NULL, m_parent.GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
            EXPECT_EQ(110, r.right - r.left);
            EXPECT_EQ(10, r.left);
            // A real check box: a click checks it.
            SendMessageW(h, BM_CLICK, 0, 0);
            EXPECT_EQ(BST_CHECKED, SendMessageW(h, BM_GETCHECK, 0, 0));
        }
        for (int i = 0; i < count; ++i)
            boxes[i].DestroyWindow();
    }
}

TEST_F(CopyItemButtons, AllThirteenPasteButtons)
{
    CButton boxes[COPY_ITEM_COUNT];
    const RECT area = {0, 0, 100, 20};
    EXPECT_EQ(13, CreatePasteItemButtons(boxes, kStyle, area, &m_parent));
    const int order[] = {2001, 2012, 2003, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2002, 2004, 2013};
    for (int i = 0; i < COPY_ITEM_COUNT; ++i)
    {
        ASSERT_NE(nullptr, boxes[i].GetSafeHwnd());
        EXPECT_EQ(order[i], GetDlgCtrlID(boxes[i].GetSafeHwnd()));
        EXPECT_EQ(m_parent.GetDlgItem(order[i])->GetSafeHwnd(), boxes[i].GetSafeHwnd());
        boxes[i].DestroyWindow();
    }
}
