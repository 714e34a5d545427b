// Resource ids of the main window's tab pages and keypads.
#pragma once

#define IDD_FORM_LIMITER 153
#define IDD_FORM_CROSSOVER 160
#define IDD_FORM_PRESET 161
#define IDD_FORM_PEQ1 162
#define IDD_FORM_PEQ2 163
#define IDD_FORM_MAIN 164
#define IDD_FORM_GEQ1 167
#define IDD_NUMBER_PAD 168
#define IDD_ALPHA_PAD 195
#define IDD_FORM_LEVEL_INPUT 234
#define IDD_FORM_LEVEL_OUTPUT 235

// The level pages' template controls: the mute cell of each side, the output
// page's polarity cell, the input routing's source icons, labels and group box.
#define IDC_LEVEL_MUTE_INPUT 1106
#define IDC_LEVEL_MUTE_OUTPUT 1107
#define IDC_LEVEL_POLARITY 1108
#define IDC_ROUTE_ICON_FIRST 1433
#define IDC_ROUTE_LABEL_FIRST 1441
#define IDC_ROUTE_GROUP 1447
// The source icons' pictures: source i selected 196 + 2i, not selected 197 + 2i.
#define IDB_ROUTE_FIRST 196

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
