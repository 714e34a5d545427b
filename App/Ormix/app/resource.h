// Resource ids of Ormix.exe's own script; the rooms' scripts keep theirs
// beside their windows (MainWindowResource.h, FormsResource.h, ...).
#pragma once

#define IDS_FOLDER_CONFIG 774
#define IDS_FOLDER_BIN 775
#define IDS_FOLDER_LOG 776
#define IDS_FOLDER_DATA 777
