// The tree classes over a real tree view: cursor navigation and edits, the
// insert helpers, the empty cursor, the view's searches and image lists.
#include <gtest/gtest.h>

#include <memory>

#include "CtrlTestSupport.h"
#include "TreeCursor.h"
#include "VantuTreeCtrl.h"
#include "VantuTreeView.h"

using namespace VantuTest;

namespace {

const UINT IDB_TREE_STRIP = 301;

class TreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGdiplus();
        host.Reset();
        tree = std::make_unique<CVantuTreeCtrl>();
        ASSERT_TRUE(tree->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                                     TVS_SHOWSELALWAYS | TVS_EDITLABELS,
                                 CRect(10, 10, 300, 300), &host, 5000));
        // 장치 { 앰프 { 채널 1, 채널 2 }, 스피커 }, 그룹
        CTreeCursor root(TVI_ROOT, tree.get());
        devices = root.AddTail(L"장치");
        amp = devices.AddTail(L"앰프");
        ch1 = amp.AddTail(L"채널 1");
        ch2 = amp.AddTail(L"채널 2");
        speaker = devices.AddTail(L"스피커");
        group = root.AddTail(L"그룹");
        devices.Expand();
        amp.Expand();
    }
    void TearDown() override
    {
        tree.reset();
        host.Reset();
    }

    HostWindow& host = HostWindow::Shared();
    std::unique_ptr<CVantuTreeCtrl> tree;
    CTreeCursor devices, amp, ch1, ch2, speaker, group;
};

TEST_F(TreeTest, NavigationFromACursor)
{
    ASSERT_TRUE(amp.Select());
    struct Case { const char* name; CTreeCursor result; HTREEITEM expected; };
    const Case cases[] = {
        {"next sibling", amp.GetNextSibling(), speaker},
        {"prev sibling", speaker.GetPrevSibling(), amp},
        {"no prev sibling", amp.GetPrevSibling(), nullptr},
        {"parent", ch2.GetParent(), amp},
        {"parent of a root item", devices.GetParent(), nullptr},
        {"child", amp.GetChild(), ch1},
        {"no child", ch1.GetChild(), nullptr},
        {"next visible", ch2.GetNextVisible(), speaker},
        {"prev visible", speaker.GetPrevVisible(), ch2},
        {"first visible", ch2.GetFirstVisible(), devices},
        {"selected", group.GetSelected(), amp},
        {"root", ch1.GetRoot(), devices},
        {"by code", amp.GetNext(TVGN_NEXT), speaker},
        {"no drop target", ch1.GetDropHilight(), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, (HTREEITEM)c.result) << c.name;
        EXPECT_EQ(tree.get(), c.result.GetTree()) << c.name;
    }
    struct TreeCase { const char* name; CTreeCursor result; HTREEITEM expected; };
    const TreeCase fromTree[] = {
        {"child item", tree->GetChildItem(devices), amp},
        {"next sibling item", tree->GetNextSiblingItem(devices), group},
        {"prev sibling item", tree->GetPrevSiblingItem(group), devices},
        {"parent item", tree->GetParentItem(ch1), amp},
        {"next visible item", tree->GetNextVisibleItem(devices), amp},
        {"prev visible item", tree->GetPrevVisibleItem(amp), devices},
        {"first visible item", tree->GetFirstVisibleItem(), devices},
        {"selected item", tree->GetSelectedItem(), amp},
        {"root item", tree->GetRootItem(), devices},
        {"drop target", tree->GetDropHilightItem(), nullptr},
    };
    for (const TreeCase& c : fromTree) {
        EXPECT_EQ(c.expected, (HTREEITEM)c.result) << c.name;
        EXPECT_EQ(tree.get(), c.result.GetTree()) << c.name;
    }
    EXPECT_TRUE(speaker.SelectDropTarget());
    EXPECT_EQ((HTREEITEM)speaker, (HTREEITEM)tree->GetDropHilightItem());
}

TEST_F(TreeTest, ItemEditsThroughTheCursor)
{
    EXPECT_STREQ(L"채널 2", ch2.GetText());
    EXPECT_TRUE(ch2.SetText(L"채널 둘"));
    EXPECT_STREQ(L"채널 둘", ch2.GetText());
    EXPECT_TRUE(ch2.SetData(0x1234));
    EXPECT_EQ(0x1234u, ch2.GetData());
    EXPECT_TRUE(ch2.SetImage(3, 2));
    int image = -1, selected = -1;
    EXPECT_TRUE(ch2.GetImage(image, selected));
    EXPECT_EQ(3, image);
    EXPECT_EQ(2, selected);
    EXPECT_EQ(3, ch2.GetImageID());
    EXPECT_TRUE(ch2.SetState(TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ((UINT)TVIS_BOLD, ch2.GetState(TVIS_BOLD));
    EXPECT_TRUE(amp.HasChildren());
    EXPECT_FALSE(ch1.HasChildren());
    EXPECT_TRUE(amp.Expand(TVE_COLLAPSE));
    EXPECT_EQ((HTREEITEM)speaker, (HTREEITEM)amp.GetNextVisible()) << "collapsed children are not visible";
    ch2.EnsureVisible();  // expands the parent (the control then answers 0)
    EXPECT_EQ((HTREEITEM)ch2, (HTREEITEM)amp.GetNextVisible().GetNextVisible());
    CRect r;
    EXPECT_TRUE(ch2.GetRect(&r, TRUE));
    EXPECT_GT(r.Width(), 0);
    EXPECT_EQ((HTREEITEM)ch2, (HTREEITEM)tree->HitTest(r.CenterPoint()));
    EXPECT_TRUE(ch2.Select());
    CEdit* edit = ch2.EditLabel();
    ASSERT_NE(nullptr, edit);
    tree->SendMessage(TVM_ENDEDITLABELNOW, TRUE, 0);
    std::unique_ptr<CImageList> drag(ch2.CreateDragImage());
    EXPECT_TRUE(ch2.Delete());
    EXPECT_EQ(nullptr, (HTREEITEM)ch1.GetNextSibling());
}

TEST_F(TreeTest, InsertHelpersPlaceTheItemAndSetImagesOnlyWhenAsked)
{
    CTreeCursor head = speaker.AddHead(L"나중", 4);
    CTreeCursor tail = speaker.AddTail(L"가운데");
    CTreeCursor sorted = speaker.AddSort(L"가나다");
    CTreeCursor after = speaker.InsertAfter(L"끝 다음", tail, 1);
    std::vector<CString> order;
    for (CTreeCursor c = speaker.GetChild(); (HTREEITEM)c != nullptr; c = c.GetNextSibling())
        order.push_back(c.GetText());
    EXPECT_EQ((std::vector<CString>{L"가나다", L"나중", L"가운데", L"끝 다음"}), order);
    int image = -9, selected = -9;
    head.GetImage(image, selected);
    EXPECT_EQ(4, image);
    EXPECT_EQ(4, selected);
    after.GetImage(image, selected);
    EXPECT_EQ(1, image);
    tail.GetImage(image, selected);
    EXPECT_EQ(0, image) << "image -1: the images are left unset";
    EXPECT_EQ(0, selected);
    (void)sorted;

    CTreeCursor a = tree->InsertItem(L"무늬", 2, 3, group);
    EXPECT_EQ((HTREEITEM)group, (HTREEITEM)a.GetParent());
    a.GetImage(image, selected);
    EXPECT_EQ(2, image);
    EXPECT_EQ(3, selected);
    CTreeCursor b = tree->InsertItem(L"글만", group, TVI_FIRST);
    EXPECT_EQ((HTREEITEM)b, (HTREEITEM)group.GetChild());
    EXPECT_TRUE(group.SortChildren());
}

TEST_F(TreeTest, CursorWithoutATreeDoesNothing)
{
    CTreeCursor none;
    EXPECT_EQ(nullptr, (HTREEITEM)none);
    EXPECT_EQ(nullptr, none.GetTree());
    CTreeCursor loose(amp, nullptr);  // an item without its tree
    for (CTreeCursor* c : {&none, &loose}) {
        EXPECT_EQ(nullptr, (HTREEITEM)c->GetNextSibling());
        EXPECT_EQ(nullptr, (HTREEITEM)c->GetRoot());
        EXPECT_EQ(nullptr, (HTREEITEM)c->AddTail(L"x"));
        EXPECT_EQ(nullptr, c->AddTail(L"x").GetTree());
        EXPECT_FALSE(c->Select());
        EXPECT_FALSE(c->Expand());
        EXPECT_FALSE(c->EnsureVisible());
        EXPECT_FALSE(c->Delete());
        EXPECT_FALSE(c->SetText(L"x"));
        EXPECT_STREQ(L"", c->GetText());
        EXPECT_EQ(0u, c->GetData());
        EXPECT_FALSE(c->SetData(1));
        int i = 5, s = 6;
        EXPECT_FALSE(c->GetImage(i, s));
        EXPECT_EQ(5, i);
        EXPECT_FALSE(c->SetImage(1, 1));
        EXPECT_EQ(-1, c->GetImageID());
        EXPECT_EQ(0u, c->GetState(TVIS_BOLD));
        EXPECT_FALSE(c->SetState(0, 0));
        RECT r;
        EXPECT_FALSE(c->GetRect(&r, FALSE));
        EXPECT_FALSE(c->HasChildren());
        EXPECT_FALSE(c->SortChildren());
        EXPECT_EQ(nullptr, c->EditLabel());
        EXPECT_EQ(nullptr, c->CreateDragImage());
    }
    EXPECT_STREQ(L"앰프", amp.GetText()) << "the tree is untouched";

    // Copies and assignments.
    CTreeCursor copy(amp);
    EXPECT_EQ((HTREEITEM)amp, (HTREEITEM)copy);
    copy = copy;
    EXPECT_EQ(tree.get(), copy.GetTree());
    copy = (HTREEITEM)speaker;
    EXPECT_EQ((HTREEITEM)speaker, (HTREEITEM)copy);
    EXPECT_EQ(tree.get(), copy.GetTree()) << "assigning an item keeps the tree";
}

class TreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGdiplus();
        host.Reset();
        view = std::make_unique<CVantuTreeView>();
        ASSERT_TRUE(view->Create(nullptr, nullptr, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(310, 10, 600, 300),
                                 &host, 5001));
        root = Insert(L"Root", TVI_ROOT);
        mixed = Insert(L"MiXeD Case", root);
        empty = Insert(L"", root);
        deep = Insert(L"Deep", mixed);
        other = Insert(L"Other", TVI_ROOT);
    }
    void TearDown() override
    {
        view.reset();
        host.Reset();
    }
    HTREEITEM Insert(const wchar_t* text, HTREEITEM parent)
    {
        TVINSERTSTRUCTW ins = {};
        ins.hParent = parent;
        ins.hInsertAfter = TVI_LAST;
        ins.item.mask = TVIF_TEXT;
        ins.item.pszText = const_cast<LPWSTR>(text);
        return (HTREEITEM)view->SendMessage(TVM_INSERTITEMW, 0, (LPARAM)&ins);
    }

    HostWindow& host = HostWindow::Shared();
    std::unique_ptr<CVantuTreeView> view;
    HTREEITEM root = nullptr, mixed = nullptr, empty = nullptr, deep = nullptr, other = nullptr;
};

TEST_F(TreeViewTest, IsATreeControlWindow)
{
    wchar_t cls[64] = {};
    ::GetClassNameW(view->m_hWnd, cls, 64);
    EXPECT_STREQ(WC_TREEVIEWW, cls);
    const DWORD style = view->GetStyle();
    EXPECT_EQ((DWORD)(WS_CHILD | WS_VISIBLE | WS_BORDER), style & (WS_CHILD | WS_VISIBLE | WS_BORDER));
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CCtrlView)));
}

TEST_F(TreeViewTest, FindChildIgnoresCaseEmptyTextsAndGrandchildren)
{
    struct Case { HTREEITEM parent; const wchar_t* name; HTREEITEM expected; };
    const Case cases[] = {
        {root, L"mixed case", mixed},
        {root, L"MIXED CASE", mixed},
        {root, L"", nullptr},       // never a child with empty text
        {root, L"Deep", nullptr},   // direct children only
        {mixed, L"deep", deep},
        {nullptr, L"other", other}, // no parent: the root items
        {root, L"nothing", nullptr},
    };
    for (const Case& c : cases) {
        CString name = c.name;
        EXPECT_EQ(c.expected, view->FindChildCtrl(c.parent, name)) << CStringA(c.name).GetString();
    }
}

TEST_F(TreeViewTest, ChildNodeWalksUpToTheAncestor)
{
    struct Case { HTREEITEM item, ancestor; BOOL expected; };
    const Case cases[] = {
        {deep, root, TRUE}, {deep, mixed, TRUE}, {mixed, mixed, TRUE}, {root, root, TRUE},
        {root, deep, FALSE}, {deep, other, FALSE}, {empty, mixed, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, view->IsChildNodeOf(c.item, c.ancestor));
}

TEST_F(TreeViewTest, ImageListsOfTheView)
{
    view->CreateTreeImage(2, IDB_TREE_STRIP, 16, 0, 1, RGB(255, 255, 255));
    HIMAGELIST list = (HIMAGELIST)view->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL, 0);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(view->GetOwnImageList().m_hImageList, list);
    EXPECT_EQ(4, ImageList_GetImageCount(list));

    // Overlay 0: the tree is left without images.
    view->CreateTreeImage(0, IDB_TREE_STRIP, 16, 0, 1, RGB(255, 255, 255));
    EXPECT_EQ(nullptr, (HIMAGELIST)view->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    EXPECT_EQ(nullptr, view->GetOwnImageList().m_hImageList);

    CImageList mine;
    mine.Create(16, 16, ILC_COLOR32, 1, 1);
    view->CreateTreeImage(1, IDB_TREE_STRIP, 16, 0, 1, RGB(255, 255, 255));
    view->SetTreeImage(&mine, 0);
    EXPECT_EQ(mine.m_hImageList, (HIMAGELIST)view->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    EXPECT_NE(nullptr, view->GetOwnImageList().m_hImageList) << "the own list stays until none is set";
    view->SetTreeImage(nullptr, 0);
    EXPECT_EQ(nullptr, (HIMAGELIST)view->SendMessage(TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    EXPECT_EQ(nullptr, view->GetOwnImageList().m_hImageList);
}

TEST_F(TreeTest, Screenshot)
{
    ch2.Select();
    group.AddTail(L"그룹 1 - 앰프, 스피커");
    group.Expand();
    HBITMAP shot = CaptureScreen(tree->m_hWnd);
    EXPECT_TRUE(SaveBitmapPng(shot, L"VantuCtrls_tree"));
    ::DeleteObject(shot);
}

} // namespace
