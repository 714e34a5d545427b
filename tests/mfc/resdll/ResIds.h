// Resource ids of the two test libraries (also read by the resource compiler).
#pragma once
#define IDS_RES_A_ONLY 3001
#define IDS_RES_B_ONLY 3002
#define IDS_RES_BOTH 3003
#define IDD_RES_B_DIALOG 310
#define IDB_RES_A_PICTURE 320
#define IDR_RES_B_MENU 330
#define IDC_RES_B_LABEL 1311
#define ID_RES_B_ITEM 1331

