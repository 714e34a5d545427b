// The main window's tab bar list: lookups by id and alias (first one added
// wins, aliases without regard to case), removal, selection through a real
// tab control, and an element's record.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "TabTestWindow.h"
#include "TabbarList.h"

namespace {

HTAB FakeTab(int n) { return reinterpret_cast<HTAB>(static_cast<INT_PTR>(0x1000 + n)); }

CWnd* FakeWnd(int n) { return reinterpret_cast<CWnd*>(static_cast<INT_PTR>(0x2000 + n)); }

// An element whose every field says "untouched".
CTabbarElement Marker()
{
    CTabbarElement e;
    e.m_nId = -77;
    e.m_strAlias = L"marker";
    e.m_strText = L"marker text";
    e.m_pWnd = FakeWnd(77);
    e.m_hTab = FakeTab(77);
    return e;
}

void ExpectMarker(const CTabbarElement& e)
{
    EXPECT_EQ(e.m_nId, -77);
    EXPECT_STREQ(e.m_strAlias, L"marker");
    EXPECT_EQ(e.m_hTab, FakeTab(77));
}

// The nine fixed pages, then two group tabs with the same alias and one
// element without a tab.
CTabbarList StartUpList()
{
    CTabbarList list;
    const wchar_t* pages[] = {L"Main", L"Preset", L"Input / Level", L"Output / Level", L"Crossover",
                              L"Limiter", L"Geq", L"Input Peq", L"Output Peq"};
    for (int id = 0; id < 9; ++id)
        list.Add(pages[id], pages[id], pages[id], id, FakeWnd(id), FakeTab(id));
    list.Add(L"Group_a", L"first", L"first", 10, FakeWnd(0), FakeTab(10));
    list.Add(L"Group_a", L"second", L"second", 11, FakeWnd(0), FakeTab(11));
    list.Add(L"Group_b", L"no tab", L"no tab", 9, FakeWnd(0), NULL);
    list.Add(L"Group_b", L"late tab", L"late tab", 12, FakeWnd(0), FakeTab(12));
    return list;
}

} // namespace

TEST(TabbarList, EveryOperationOnAnEmptyListFindsNothing)
{
    CTabbarList list;
    CTabbarElement out = Marker();
    EXPECT_FALSE(list.FindById(0, out));
    EXPECT_FALSE(list.FindByAlias(L"Main", out));
    ExpectMarker(out);
    EXPECT_EQ(list.GetTabByAlias(L"Main"), (HTAB)NULL);
    EXPECT_FALSE(list.RemoveByAlias(L"Main"));
    list.SelectByAlias(L"Main", NULL);
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetAt(0), nullptr);
}

TEST(TabbarList, LookupsTakeTheFirstMatchAliasesWithoutRegardToCase)
{
    const CTabbarList list = StartUpList();
    const struct { const wchar_t* alias; BOOL found; int id; const wchar_t* text; HTAB tab; } byAlias[] = {
        {L"Main", TRUE, 0, L"Main", FakeTab(0)},
        {L"main", TRUE, 0, L"Main", FakeTab(0)},
        {L"OUTPUT PEQ", TRUE, 8, L"Output Peq", FakeTab(8)},
        {L"group_A", TRUE, 10, L"first", FakeTab(10)},
        {L"Group_b", TRUE, 9, L"no tab", NULL},  // the first match has no tab: no tab
        {L"Mai", FALSE, 0, L"", NULL},
        {L"Main ", FALSE, 0, L"", NULL},
        {L"", FALSE, 0, L"", NULL},
        {NULL, FALSE, 0, L"", NULL},
    };
    for (const auto& row : byAlias)
    {
        SCOPED_TRACE(row.alias != NULL ? row.alias : L"(null)");
        CTabbarElement out = Marker();
        ASSERT_EQ(list.FindByAlias(row.alias, out), row.found);
        EXPECT_EQ(list.GetTabByAlias(row.alias), row.tab);
        if (!row.found)
        {
            ExpectMarker(out);
            continue;
        }
        EXPECT_EQ(out.m_nId, row.id);
        EXPECT_STREQ(out.m_strText, row.text);
        EXPECT_STREQ(out.m_strTitle, row.text);
        EXPECT_EQ(out.m_hTab, row.tab);
    }
    const struct { int id; BOOL found; const wchar_t* alias; } byId[] = {
        {0, TRUE, L"Main"}, {8, TRUE, L"Output Peq"}, {9, TRUE, L"Group_b"}, {10, TRUE, L"Group_a"},
        {11, TRUE, L"Group_a"}, {13, FALSE, L""}, {-1, FALSE, L""}};
    for (const auto& row : byId)
    {
        SCOPED_TRACE(row.id);
        CTabbarElement out = Marker();
        ASSERT_EQ(list.FindById(row.id, out), row.found);
        if (row.found)
        {
            EXPECT_STREQ(out.m_strAlias, row.alias);
        }
        else
        {
            ExpectMarker(out);
        }
    }
}

TEST(TabbarList, RemovalTakesTheFirstMatchOnly)
{
    CTabbarList list = StartUpList();
    const size_t count = list.GetCount();
    const struct { const wchar_t* alias; BOOL removed; HTAB tabAfter; } rows[] = {
        {L"GROUP_A", TRUE, FakeTab(11)},  // the second of the two is found now
        {L"Group_a", TRUE, NULL},
        {L"Group_a", FALSE, NULL},
        {L"Group_b", TRUE, FakeTab(12)},
        {L"nothing", FALSE, FakeTab(0)},
    };
    size_t expected = count;
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.alias);
        EXPECT_EQ(list.RemoveByAlias(row.alias), row.removed);
        expected -= row.removed ? 1 : 0;
        EXPECT_EQ(list.GetCount(), expected);
        if (row.removed)
        {
            EXPECT_EQ(list.GetTabByAlias(row.alias), row.tabAfter);
        }
    }
    // The order of the others stays.
    for (int id = 0; id < 9; ++id)
        EXPECT_EQ(list.GetAt(static_cast<size_t>(id))->m_nId, id);
}

TEST(TabbarList, SelectionPassesOverAnElementWithoutATab)
{
    TabTest::Host(400, 100);
    TabCtrl tabs;
    ASSERT_TRUE(tabs.Create(&TabTest::Host(400, 100), WS_VISIBLE, CRect(0, 0, 400, 100), 3001));
    const HTAB main = tabs.Add(NULL, L"Main", L"Main", -1);
    const HTAB group = tabs.Add(NULL, L"Group", L"Group_b", -1);
    CTabbarList list;
    list.Add(L"Main", L"Main", L"Main", 0, NULL, main);
    list.Add(L"Group_b", L"Group", L"Group", 9, NULL, NULL);
    list.Add(L"Group_b", L"Group", L"Group", 10, NULL, group);
    list.SelectByAlias(L"group_b", &tabs);
    EXPECT_EQ(tabs.GetSel(), group);
    list.SelectByAlias(L"MAIN", &tabs);
    EXPECT_EQ(tabs.GetSel(), main);
    list.SelectByAlias(L"Group_b", NULL);
    list.SelectByAlias(L"Preset", &tabs);
    EXPECT_EQ(tabs.GetSel(), main);
    tabs.DestroyWindow();
}

TEST(TabbarElement, CopiesCarryEveryField)
{
    CTabbarElement e;
    EXPECT_EQ(e.m_pWnd, nullptr);
    EXPECT_EQ(e.m_hTab, (HTAB)NULL);
    EXPECT_EQ(e.m_nId, 0);
    EXPECT_TRUE(e.m_strAlias.IsEmpty() && e.m_strText.IsEmpty() && e.m_strTitle.IsEmpty());
    const CTabbarElement m = Marker();
    CTabbarElement copy(m);
    e = m;
    for (const CTabbarElement* c : {&copy, &e})
    {
        EXPECT_EQ(c->m_pWnd, FakeWnd(77));
        ExpectMarker(*c);
        EXPECT_STREQ(c->m_strText, L"marker text");
    }
}

namespace {

std::vector<BYTE> Stored(CTabbarElement& e)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        e.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Loads the bytes into e; false when the archive ran short.
bool Loaded(CTabbarElement& e, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    bool ok = true;
    try
    {
        e.Serialize(ar);
    }
    catch (CArchiveException* ex)
    {
        ex->Delete();
        ok = false;
    }
    ar.Abort();
    return ok;
}

} // namespace

TEST(TabbarElement, ARecordHoldsTheIdAndTheThreeTextsOnly)
{
    CTabbarElement e;
    e.m_nId = 10;
    e.m_strAlias = L"Group_x";
    e.m_strText = L"앰프";
    e.m_strTitle = L"";
    e.m_pWnd = FakeWnd(1);
    e.m_hTab = FakeTab(1);
    const std::vector<BYTE> expected = {
        0x0A, 0x00, 0x00, 0x00,                                       // id
        0xFF, 0xFE, 0xFF, 0x07, 'G', 0, 'r', 0, 'o', 0, 'u', 0, 'p', 0, '_', 0, 'x', 0,  // alias
        0xFF, 0xFE, 0xFF, 0x02, 0x70, 0xC5, 0x04, 0xD5,               // text: U+C570 U+D504
        0xFF, 0xFE, 0xFF, 0x00,                                       // title
    };
    EXPECT_EQ(Stored(e), expected);

    CTabbarElement back = Marker();
    ASSERT_TRUE(Loaded(back, expected));
    EXPECT_EQ(back.m_nId, 10);
    EXPECT_STREQ(back.m_strAlias, L"Group_x");
    EXPECT_STREQ(back.m_strText, L"앰프");
    EXPECT_TRUE(back.m_strTitle.IsEmpty());
    EXPECT_EQ(back.m_pWnd, nullptr);
    EXPECT_EQ(back.m_hTab, (HTAB)NULL);

    // A record cut short changes nothing.
    for (size_t keep : {size_t(0), size_t(3), size_t(10), expected.size() - 1})
    {
        SCOPED_TRACE(keep);
        CTabbarElement cut = Marker();
        EXPECT_FALSE(Loaded(cut, std::vector<BYTE>(expected.begin(), expected.begin() + static_cast<long>(keep))));
        ExpectMarker(cut);
        EXPECT_EQ(cut.m_pWnd, FakeWnd(77));
    }
}
