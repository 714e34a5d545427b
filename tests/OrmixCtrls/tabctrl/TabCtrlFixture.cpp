#include "TabCtrlFixture.h"

void TabCtrlTest::SetUp()
{
    TabTest::StartGdiplus();
    m_host = &TabTest::Host(600, 160);
    ASSERT_NE(m_host->m_hWnd, (HWND)NULL);
    ASSERT_TRUE(m_tabs.Create(m_host, WS_VISIBLE, CRect(0, 0, 600, 160), 3001));
    m_tabs.SetNotifyManager(&m_notify);
    TabTest::Flush();
}

void TabCtrlTest::TearDown()
{
    m_tabs.DestroyWindow();
    m_pages.clear();
}

HTAB TabCtrlTest::AddPage(const wchar_t* text, const wchar_t* alias)
{
    static const COLORREF colors[] = {RGB(200, 60, 60), RGB(60, 160, 60), RGB(60, 60, 200), RGB(200, 160, 40)};
    m_pages.push_back(std::make_unique<TabTest::CPageWindow>(&m_tabs, colors[m_pages.size() % 4]));
    return m_tabs.Add(m_pages.back()->m_hWnd, text, alias, -1);
}
