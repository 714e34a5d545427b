// Resource ids of the program's message box.
#pragma once

#define IDD_DIALOG_LAYERED 145

#define IDR_JPG_WARNING 171
#define IDR_JPG_ERROR 173
#define IDR_JPG_INFORMATION 174

#define IDC_LAYERED_OK 1105
#define IDC_LAYERED_CANCEL 1106
#define IDC_LAYERED_CHANNEL 1449
