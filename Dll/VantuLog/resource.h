// Resource ids of VantuLog.dll.
#pragma once

#define IDD_VANTULOG_DIALOG         4000
#define IDC_VANTULOG_VIEW           4001

#define IDS_LOG_CLEAR               447
#define IDS_LOG_COPY                1690
#define IDS_LOG_SELECT_ALL          1691
#define IDS_LOG_AUTO_SCROLL         1692
#define IDS_LOG_TOPMOST             1693

#define ID_LOG_CLEAR                10313
#define ID_LOG_COPY                 10326
#define ID_LOG_SELECT_ALL           10327
#define ID_LOG_AUTO_SCROLL          10328
#define ID_LOG_TOPMOST              10329
