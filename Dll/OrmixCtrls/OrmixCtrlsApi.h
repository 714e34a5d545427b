// Export macro of OrmixCtrls.dll: whole classes are exported, so the main
// program can derive from them and override their virtual operations.
#pragma once

#ifdef ORMIXCTRLS_EXPORTS
#define ORMIXCTRLS_API __declspec(dllexport)
#else
#define ORMIXCTRLS_API __declspec(dllimport)
#endif
