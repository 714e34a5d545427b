// Resource ids of the main window, its icon, the wait window and the splash.
#pragma once

#define IDR_MAINFRAME 128

#define IDD_ORMIX_DIALOG 102
#define IDD_WAIT 138

#define IDB_WAIT_BACK 137
#define IDR_GIF_WAIT 142
#define IDR_JPG_SPLASH 151

#define IDC_WAIT_PICTURE 1097

#define IDC_TAB_CLIENT 3001
#define IDC_TAB_TASKBAR 3006
