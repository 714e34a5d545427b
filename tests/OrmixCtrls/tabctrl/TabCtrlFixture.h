// A tab control filling a real window on the test display, with three page
// windows and a recording owner.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TabTestWindow.h"

class TabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a tab showing a new page window.
    HTAB AddPage(const wchar_t* text, const wchar_t* alias = L"");
    CPoint Centre(HTAB tab) const { return m_tabs.GetTabRect(tab).CenterPoint(); }

    CWnd* m_host = nullptr;
    TabCtrl m_tabs;
    TabTest::CRecordingNotify m_notify;
    std::vector<std::unique_ptr<TabTest::CPageWindow>> m_pages;
};
