// Resource ids of the number and alpha keypads.
#pragma once

#define IDD_NUMBER_PAD 168
#define IDD_ALPHA_PAD 195

// Number pad keys and field.
#define IDC_PAD_0 1107
#define IDC_PAD_1 1108
#define IDC_PAD_9 1116
#define IDC_PAD_POINT 1117
#define IDC_PAD_BACK 1118
#define IDC_PAD_CLEAR 1119
#define IDC_PAD_FIELD 1120
#define IDC_PAD_MINUS 1123

// Alpha pad keys: 1400 + i types the letter 'A' + i.
#define IDC_ALPHA_A 1400
#define IDC_ALPHA_Z 1425
#define IDC_ALPHA_HIDDEN1 1426
#define IDC_ALPHA_HIDDEN2 1427
#define IDC_ALPHA_SHIFT 1428
#define IDC_ALPHA_MODE 1429
#define IDC_ALPHA_POINT 1430
#define IDC_ALPHA_SPACE 1431
#define IDC_ALPHA_BACK 1432
