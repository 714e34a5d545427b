// Resource ids of OrmixTextEditor.exe.
#pragma once

#define IDR_MAINFRAME                   128
#define IDD_ORMIXTEXTEDITOR_DIALOG      102
#define IDD_ADD_DEVICE_INSTANCE         129

#define IDS_CONFIG_FOLDER               774
#define IDS_BIN_FOLDER                  775
#define IDS_LOG_FOLDER                  776
#define IDS_DATA_FOLDER                 777

#define IDC_INSTANCE_TREE               1000
#define IDC_APPLY                       1001
#define IDC_RESET_UUID                  1002
// The grid of the add dialog; the main dialog's grid has an id of its own, so that a
// lookup of the Apply button's id can never find it.
#define IDC_PROPERTY_GRID               1001
#define IDC_MAIN_PROPERTY_GRID          1010

// Commands of the tree's context menus.
#define ID_INSTANCE_ADD                 0xF001
#define ID_INSTANCE_DELETE              0xF002
#define ID_INSTANCE_DELETE_ALL          0xF003
