// Two small extension libraries for the resource-chain tests.
#pragma once
#include <afxwin.h>

#include "ResIds.h"

#ifdef MFC_RES_A_BUILD
#define MFC_RES_A_API __declspec(dllexport)
#else
#define MFC_RES_A_API __declspec(dllimport)
#endif
#ifdef MFC_RES_B_BUILD
#define MFC_RES_B_API __declspec(dllexport)
#else
#define MFC_RES_B_API __declspec(dllimport)
#endif

MFC_RES_A_API HINSTANCE ResAModule();
MFC_RES_B_API HINSTANCE ResBModule();
