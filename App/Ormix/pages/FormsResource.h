// Resource ids of the main window's tab pages.
#pragma once

#define IDD_FORM_LIMITER 153
#define IDD_FORM_CROSSOVER 160
#define IDD_FORM_PRESET 161
#define IDD_FORM_PEQ1 162
#define IDD_FORM_PEQ2 163
#define IDD_FORM_MAIN 164
#define IDD_FORM_GEQ1 167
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
