// Base definitions of the framework layer: Windows headers, export macros, diagnostics.
#pragma once

#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _AFXDLL
#define _AFXDLL
#endif

// Winsock 2 before windows.h, so that a module using sockets never meets the old winsock.h.
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
// OLE types too (PROPID, IStream...), also when windows.h came in lean through another header.
#include <ole2.h>
#include <tchar.h>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <new>

#ifndef LODWORD
#define LODWORD(l) ((DWORD)((DWORDLONG)(l) & 0xffffffff))
#endif
#ifndef HIDWORD
#define HIDWORD(l) ((DWORD)(((DWORDLONG)(l) >> 32) & 0xffffffff))
#endif

// Signed coordinates of mouse messages (windowsx.h is not included: its macros clash with members).
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#endif
#ifndef GET_Y_LPARAM
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

#ifdef ORMIXMFC_BUILD
#define AFX_CORE_API __declspec(dllexport)
#else
#define AFX_CORE_API __declspec(dllimport)
#endif

// Extension DLLs built on the layer define _AFXEXT (or their own export macro).
#ifdef _AFXEXT
#define AFX_EXT_CLASS __declspec(dllexport)
#define AFX_EXT_API __declspec(dllexport)
#define AFX_EXT_DATA __declspec(dllexport)
#else
#define AFX_EXT_CLASS __declspec(dllimport)
#define AFX_EXT_API __declspec(dllimport)
#define AFX_EXT_DATA __declspec(dllimport)
#endif

#ifndef AFXAPI
#define AFXAPI __stdcall
#endif
#ifndef AFX_CDECL
#define AFX_CDECL __cdecl
#endif
#define AFX_INLINE inline
#define AFX_STATIC static
#define AFX_STATIC_DATA static
#define AFX_COMDAT
#define AFX_NOVTABLE
#define afx_msg
#ifndef PASCAL
#define PASCAL __stdcall
#endif

#ifndef _countof
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif

// Diagnostics. TRACE writes to the debugger in debug builds only; ASSERT checks in debug builds
// only; VERIFY always evaluates its expression.
AFX_CORE_API void AFX_CDECL AfxTrace(LPCTSTR lpszFormat, ...);
AFX_CORE_API BOOL AFXAPI AfxAssertFailedLine(LPCSTR lpszFileName, int nLine);

#ifdef _DEBUG
#define TRACE(...) ::AfxTraceArgs(__VA_ARGS__)  // in String.h: string objects as characters
#define ASSERT(f) ((void)((f) || (::AfxAssertFailedLine(__FILE__, __LINE__), 0)))
#define VERIFY(f) ASSERT(f)
#else
#define TRACE(...) ((void)0)
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#endif
#define TRACE0(sz) TRACE(_T("%s"), _T(sz))
#define TRACE1(sz, p1) TRACE(_T(sz), p1)
#define TRACE2(sz, p1, p2) TRACE(_T(sz), p1, p2)
#define TRACE3(sz, p1, p2, p3) TRACE(_T(sz), p1, p2, p3)
#define ASSERT_VALID(pOb) ((void)0)
#define ASSERT_POINTER(p, type) ASSERT((p) != NULL)
#define ASSERT_NULL_OR_POINTER(p, type) ((void)0)
#define ENSURE(cond) do { if (!(cond)) ::AfxThrowInvalidArgException(); } while (0)
#define ENSURE_VALID(p) ENSURE((p) != NULL)
#define ENSURE_ARG(cond) ENSURE(cond)
#define DEBUG_NEW new
#define THIS_FILE __FILE__
#ifndef UNUSED
#define UNUSED(x) ((void)(x))
#endif
#define UNUSED_ALWAYS(x) ((void)(x))

// Exceptions are thrown by pointer, as the framework's callers expect (see Exception.h).
AFX_CORE_API void AFXAPI AfxThrowInvalidArgException();
AFX_CORE_API void AFXAPI AfxThrowMemoryException();
AFX_CORE_API void AFXAPI AfxThrowNotSupportedException();

// Module-wide handles (the resource chain lives in ModuleState.cpp).
AFX_CORE_API HINSTANCE AFXAPI AfxGetInstanceHandle();
AFX_CORE_API HINSTANCE AFXAPI AfxGetResourceHandle();
AFX_CORE_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
AFX_CORE_API void AFXAPI AfxSetInstanceHandle(HINSTANCE hInst);
// The module whose string table holds the string nID, walking the resource chain; NULL if none.
AFX_CORE_API HINSTANCE AFXAPI AfxFindStringResourceHandle(UINT nID);
// The module holding resource lpszName of type lpszType, walking the resource chain; NULL if none.
AFX_CORE_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);
