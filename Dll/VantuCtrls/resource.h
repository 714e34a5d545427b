// Resource ids of VantuCtrls.dll.
#pragma once

// Sort arrows of the list control's header (14 x 14, magenta transparent).
#define IDB_SORT_ASC 2262
#define IDB_SORT_DESC 2263
#define IDB_SORT_ASC_DOUBLE 2272
#define IDB_SORT_DESC_DOUBLE 2273

// The list control's search dialog.
#define IDD_LIST_SEARCH 2463
#define IDC_LIST_SEARCH_COLUMN 2464
#define IDC_LIST_SEARCH_TEXT 2465
#define IDC_LIST_SEARCH_TEXT_LABEL 2466
#define IDC_LIST_SEARCH_COLUMN_LABEL 2467

#define IDS_LIST_SEARCHING 3002
#define IDS_LIST_SEARCHING_COLUMN 3003
#define IDS_LIST_SEARCH_CANCEL 3004
#define IDS_LIST_SEARCH_CAPTION 3005
#define IDS_LIST_SEARCH_NOT_FOUND 3006
