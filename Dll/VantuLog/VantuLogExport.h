// Export macro of VantuLog.dll, the log, settings and utility library.
#pragma once

#ifdef VANTULOG_EXPORTS
#define VANTULOG_API __declspec(dllexport)
#else
#define VANTULOG_API __declspec(dllimport)
#endif
