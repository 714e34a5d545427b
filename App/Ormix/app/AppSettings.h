// The main program's settings (section "App" of the program's ini file) and the
// start-up steps around them: the local address found on the host, the program
// folders and the main window's class.
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

struct AppSettings
{
    int udpServerPort = 30360;
    CString udpServerIp;
    int adminMode = 0;
};

// Reads section "App" of the ini file at iniPath. A missing file is first
// created with the four defaults in order ("UdpServerPort" 30360,
// "UdpServerIPAutoDetect" 1, "UdpServerIp" "", "AdminMode" 0). With
// auto-detection on, a found address that differs from the stored one replaces
// it and is written back. detect is the address finder (DetectLocalIp).
AppSettings LoadAppSettingsFile(const CString& iniPath, CString (*detect)());

// "UdpServerPort": a whole number 1-65535; anything else gives 30360.
int ParseUdpServerPort(const CString& text);
// "UdpServerIp": a dotted quad of decimal numbers 0-255 (or empty), trimmed;
// anything else is logged and gives "" (any local address).
CString ParseUdpServerIp(const CString& text);
// "AdminMode": 0 stays 0, every other number (negative ones too) is 1; a text
// that is not a number reads as its leading digits.
int ParseAdminMode(const CString& text);

// A link-local address (dotted text beginning "169.254.") before a private
// "192.168." one; "" when neither is among them.
CString PickLocalAddress(const std::vector<std::string>& dotted);
// The host's addresses through the sockets library, chosen by PickLocalAddress.
CString DetectLocalIp();

// Program folders: gProgramFolder from the program file's path (this
// program's own when none is given), the four folders below it (created when
// missing), gStartDirectory the current directory found here; the program
// folder becomes the current directory.
extern CString gStartDirectory;
void CreateProgramFolders(const CString& programFile = CString());
// The current directory found at start-up is made current again.
void RestoreStartDirectory();

// The main window's class "Ormix Tessal Main Panel", made from the system's
// dialog class; registered unless this process has it already.
extern const wchar_t MAIN_WINDOW_CLASS[];
void RegisterWindowClasses();
void UnregisterWindowClasses();
