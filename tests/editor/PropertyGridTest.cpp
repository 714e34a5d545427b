// The MFC layer's property grid as the editor uses it, in a hidden window of its own:
// what reaches the owner, edits in place, options, modified marks, the name column,
// disabled rows, groups and keys.
#include "EditorTestSupport.h"

namespace
{
class GridHost : public CWnd
{
public:
    struct Change
    {
        WPARAM id;
        CMFCPropertyGridProperty* prop;
        CString value;
    };

    GridHost()
    {
        CreateEx(0, AfxRegisterWndClass(0), L"grid host", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 420, 320, NULL, NULL);
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), this, 77);
        group = new CMFCPropertyGridProperty(L"Group");
        text = new CMFCPropertyGridProperty(L"Text", COleVariant(L"abc"), L"free text", 1);
        list = new CMFCPropertyGridProperty(L"List", COleVariant(L"6"), L"chosen from a list", 2);
        list->AddOption(L"2");
        list->AddOption(L"4");
        list->AddOption(L"8");
        list->AddOption(L"8");   // unique: not added twice
        list->AllowEdit(FALSE);
        off = new CMFCPropertyGridProperty(L"Off", COleVariant(L"x"), L"disabled", 3);
        off->Enable(FALSE);
        group->AddSubItem(text);
        group->AddSubItem(list);
        group->AddSubItem(off);
        grid.AddProperty(group);
        grid.EnableDescriptionArea();
        grid.MarkModifiedProperties();
    }
    ~GridHost() { DestroyWindow(); }

    CMFCPropertyGridCtrl grid;
    CMFCPropertyGridProperty* group;
    CMFCPropertyGridProperty* text;
    CMFCPropertyGridProperty* list;
    CMFCPropertyGridProperty* off;
    std::vector<Change> changes;

protected:
    afx_msg LRESULT OnPropertyChanged(WPARAM wParam, LPARAM lParam)
    {
        CMFCPropertyGridProperty* prop = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
        changes.push_back({ wParam, prop, prop->FormatProperty() });
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridHost, CWnd)
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnPropertyChanged)
END_MESSAGE_MAP()
}

TEST(PropertyGrid, OnlyAChangeTheUserCommitsReachesTheOwner)
{
    GridHost host;
    host.text->SetValue(COleVariant(L"set by the program"));
    EXPECT_TRUE(host.changes.empty());
    EXPECT_FALSE(host.text->IsModified());

    TypeValue(host.grid, 1, L"typed");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].id, 77u);
    EXPECT_EQ(host.changes[0].prop, host.text);
    EXPECT_EQ(host.changes[0].value, L"typed");
    EXPECT_TRUE(host.text->IsModified());
    EXPECT_EQ(host.grid.GetInPlaceWnd(), (CWnd*)NULL);

    TypeValue(host.grid, 1, L"typed");   // the same text: no change
    EXPECT_EQ(host.changes.size(), 1u);
    TypeValue(host.grid, 1, L"abc");     // back to the original: no longer marked
    EXPECT_EQ(host.changes.size(), 2u);
    EXPECT_FALSE(host.text->IsModified());

    ClickValue(host.grid, 1);
    ASSERT_NE(host.grid.GetInPlaceWnd(), (CWnd*)NULL);
    host.grid.GetInPlaceWnd()->SendMessage(WM_CHAR, L'z', 1);
    host.grid.GetInPlaceWnd()->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    PumpPending();
    EXPECT_EQ(host.grid.GetInPlaceWnd(), (CWnd*)NULL);
    EXPECT_EQ(ValueText(host.grid, 1), L"abc") << "Escape cancels";
    EXPECT_EQ(host.changes.size(), 2u);
}

TEST(PropertyGrid, AListKeepsAValueOutsideItsOptionsUntilOneIsChosen)
{
    GridHost host;
    EXPECT_EQ(host.list->GetOptionCount(), 3);
    ClickValue(host.grid, 2);
    CWnd* combo = host.grid.GetInPlaceWnd();
    ASSERT_NE(combo, (CWnd*)NULL);
    CString shown;
    combo->GetWindowText(shown);
    EXPECT_EQ(shown, L"6");
    EXPECT_EQ(combo->SendMessage(CB_GETCURSEL), CB_ERR);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetComboBoxInfo(combo->m_hWnd, &info));
    EXPECT_TRUE(::GetWindowLongW(info.hwndItem, GWL_STYLE) & ES_READONLY) << "chosen from the list only";
    ::PostMessageW(info.hwndItem, WM_KEYDOWN, VK_RETURN, 1);
    PumpPending();
    EXPECT_EQ(ValueText(host.grid, 2), L"6") << "nothing chosen: the value stays";
    EXPECT_TRUE(host.changes.empty());

    ChooseOption(host.grid, 2, L"4");
    EXPECT_EQ(ValueText(host.grid, 2), L"4");
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_TRUE(host.list->IsModified());
    host.list->SetOriginalValue(host.list->GetValue());
    host.list->SetModifiedFlag();
    EXPECT_FALSE(host.list->IsModified());
}

TEST(PropertyGrid, TheHeadersFirstColumnIsTheNameColumn)
{
    GridHost host;
    HDITEMW item = {};
    item.mask = HDI_WIDTH;
    item.cxy = 120;
    host.grid.GetHeaderCtrl().SendMessage(HDM_SETITEMW, 0, (LPARAM)&item);
    EXPECT_EQ(host.grid.GetLeftColumnWidth(), 120);

    const CRect row = host.text->GetRect();
    CMFCPropertyGridCtrl::ClickArea area = CMFCPropertyGridCtrl::ClickName;
    EXPECT_EQ(host.grid.HitTest(CPoint(row.left + 110, row.top + 2), &area), host.text);
    EXPECT_EQ(area, CMFCPropertyGridCtrl::ClickName);
    EXPECT_EQ(host.grid.HitTest(CPoint(row.left + 130, row.top + 2), &area), host.text);
    EXPECT_EQ(area, CMFCPropertyGridCtrl::ClickValue);

    // A click on the name selects without editing; the description shows the selection.
    host.grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(row.left + 60, row.top + 2));
    PumpPending();
    EXPECT_EQ(host.grid.GetCurSel(), host.text);
    EXPECT_EQ(host.grid.GetInPlaceWnd(), (CWnd*)NULL);
    CRect client;
    host.grid.GetClientRect(client);
    EXPECT_EQ(host.grid.HitTest(CPoint(10, client.bottom - 5), &area), (CMFCPropertyGridProperty*)NULL);
    EXPECT_EQ(area, CMFCPropertyGridCtrl::ClickDescription);
}

TEST(PropertyGrid, DisabledRowsGroupsAndKeys)
{
    GridHost host;
    ClickValue(host.grid, 3);
    EXPECT_EQ(host.grid.GetInPlaceWnd(), (CWnd*)NULL) << "a disabled row is not edited";

    // Collapsing the group hides its rows; expanding shows them again.
    const CRect groupRow = host.group->GetRect();
    host.grid.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(groupRow.left + 4, groupRow.top + 4));
    PumpPending();
    EXPECT_FALSE(host.group->IsExpanded());
    EXPECT_TRUE(host.text->GetRect().IsRectEmpty());
    host.grid.SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_TRUE(host.group->IsExpanded());
    EXPECT_FALSE(host.text->GetRect().IsRectEmpty());

    host.grid.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(host.grid.GetCurSel(), host.text);
    host.grid.SendMessage(WM_KEYDOWN, VK_F2, 1);
    EXPECT_NE(host.grid.GetInPlaceWnd(), (CWnd*)NULL);

    // Removing the row being edited ends the edit first.
    CMFCPropertyGridProperty* doomed = host.text;
    EXPECT_TRUE(host.grid.DeleteProperty(doomed));
    EXPECT_EQ(doomed, (CMFCPropertyGridProperty*)NULL);
    EXPECT_EQ(host.grid.GetInPlaceWnd(), (CWnd*)NULL);
    EXPECT_EQ(host.grid.GetCurSel(), (CMFCPropertyGridProperty*)NULL);
    EXPECT_EQ(host.grid.FindItemByData(1), (CMFCPropertyGridProperty*)NULL);
    EXPECT_EQ(host.grid.FindItemByData(2), host.list);
    PumpPending();
    EXPECT_TRUE(host.changes.empty());
}
