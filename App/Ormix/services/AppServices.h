// Services of the application that every part of the program and the device
// layer call: the main window and device manager accessors, the program
// folders, the selected tab and group state, the administrator mode, the
// message pumps with the last reply code, and the text converters.
#pragma once

#include <afx.h>
#include <string>

class COrmixDlg;
class CDSPDeviceAgent;
class CWnd;

// The application's main window and device manager, or NULL while there is
// none. The application object registers them as it makes and ends them.
COrmixDlg* GetMainDlg();
CDSPDeviceAgent* GetDeviceAgent();
void SetMainDlg(COrmixDlg* dlg);
void SetDeviceAgent(CDSPDeviceAgent* agent);

// The device manager's selected channel, read through the reader the device
// manager registers with itself; 0 while none is registered.
typedef int (*SelectedChannelReader)(CDSPDeviceAgent* agent);
void SetSelectedChannelReader(SelectedChannelReader reader);
int GetSelectedChannel();

// The program's message box ("Information", "3Button Information", "Warning",
// "Error"). Answers 1 (first button), 5 (middle button of the three-button
// kind) or 2 (cancel); 0 while the application has registered no box.
typedef INT_PTR (*LayeredMessageBoxHandler)(LPCWSTR kind, LPCWSTR message, BYTE alpha, CWnd* parent);
void SetLayeredMessageBoxHandler(LayeredMessageBoxHandler handler);
INT_PTR ShowLayeredMessageBox(LPCWSTR kind, LPCWSTR message, BYTE alpha = 255, CWnd* parent = NULL);

// Program folders, full paths ending with a backslash; set at start-up before
// the device manager starts (tests point them at a temporary folder).
extern CString gProgramFolder;
extern CString gBinFolder;
extern CString gConfigFolder;
extern CString gLogFolder;
extern CString gDataFolder;
CString GetConfigFolder();
CString GetDataFolder();

// Administrator mode: the "AdminMode" setting, 0 or 1 (above 1 reads as 1).
int GetAdminMode();
void SetAdminMode(int mode);

// The alias of the selected client tab of the main window. Written by the UI
// thread when the tab changes, read by device threads: both go through a lock.
CString GetCurrentTabAlias();
void SetCurrentTabAlias(const CString& alias);
LPCWSTR GetGroupKeyword();
// TRUE while the current tab alias contains the group keyword.
BOOL IsGroupTabSelected();

// The dotted IPv4 address of the first device of the selected group tab, ""
// when there is none; kept by the main window's group selection.
std::string GetGroupUdpAddress();
void SetGroupUdpAddress(const std::string& address);

// The name of the semaphore that lets detection, read-all and write-all run
// one at a time: "DeviceInfo_Semaphore_DeviceDetect". A test process names
// its own, so that test programs running side by side do not hold each other.
CString GetDetectSemaphoreName();
void SetDetectSemaphoreName(const CString& name);

// The parameter code (frame byte 3) of the frame a transport received last.
void SetLastReplyCode(BYTE code);
BYTE GetLastReplyCode();
// A mark taken before a request is sent: a reply wait given this mark ends only
// on replies received after it.
UINT ArmReplyWait();
// TRUE once a reply with that code has arrived after ArmReplyWait gave mark.
BOOL HasReplyArrivedSince(BYTE code, UINT mark);

// Message pumps: they wait for messages (no spinning), pass every message
// through the same pre-translation as the main loop, and on WM_QUIT post it
// again and return at once.
void PumpMessages(DWORD ms);
// Ends as soon as a reply with that code has arrived after the call.
void PumpMessagesUntilReply(BYTE code, DWORD ms);
// Ends as soon as a reply with that code has arrived after ArmReplyWait gave mark.
void PumpMessagesUntilReply(BYTE code, DWORD ms, UINT mark);
void WaitOrPump(int connection, BOOL sleepUnlessFour, DWORD ms);

// Code-page conversions into a caller's buffer of dstLen characters (bytes for
// the narrow side, terminator included). They return dst, or NULL when an
// argument is NULL or the conversion fails; dst is then still terminated.
wchar_t* AnsiToWide(wchar_t* dst, const char* src, int dstLen, UINT codePage);
char* WideToAnsi(char* dst, const wchar_t* src, int dstLen, UINT codePage);

// Output index of a flat channel of the 2-in/4-out and 4-in/4-out families.
int OutputIndex2x4(int channel);
int OutputIndex4x4(int channel);

// Decimal rounding of the charts: halves upward.
float RoundTo(double value, int digits);

// The main window's number keypad: the entry field follows the mask (digits
// before and after "."), *value is shown and, on 1 (IDOK), replaced by the
// typed number. 0 and *value unchanged while the application has registered
// no keypad.
typedef INT_PTR (*NumberPadHandler)(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value);
void SetNumberPadHandler(NumberPadHandler handler);
INT_PTR ShowNumberPad(LPCWSTR caption, LPCWSTR label, const CString& mask, float* value);

// The main window's picture of a device model: state 0 its normal picture,
// state 2 its disconnected one, NULL for other states, unknown families or
// while the application has registered no provider. The pictures stay owned
// by the main window.
namespace Gdiplus
{
class Bitmap;
}
typedef Gdiplus::Bitmap* (*ModelBitmapProvider)(const std::string& family, int state);
void SetModelBitmapProvider(ModelBitmapProvider provider);
Gdiplus::Bitmap* GetModelBitmap(const std::string& family, int state);
