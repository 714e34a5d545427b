// Page templates of the tab-control tests.
#pragma once
#define IDD_TEST_PAGE_A 201
#define IDD_TEST_PAGE_B 202
#define IDC_TEST_EDIT1 1001
#define IDC_TEST_EDIT2 1002
#define IDC_TEST_BUTTON 1003
