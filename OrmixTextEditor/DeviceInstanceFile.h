// The editor's instance list and the device-instance file "device_instance.qdn" in the
// program's "Config\" folder: read once at start, written once when the user leaves
// with OK, in the device model's own JSON form (CR LF line ends).
//
// Saving writes each entry read from the file back as it was read, changed only in the
// members whose values the editor changed (renumbering, the run-time fields it resets
// and what the user edited): unknown members, their kinds and texts stay. A member the
// model cannot read as its kind (a number for a text, "2.9" for a whole number, a
// rectangle of five numbers, an address that is no dotted quad) is reported when the
// file is opened, shown as unreadable and left as it is until the user gives it a value.
//
// A file that exists but could not be loaded whole (unreadable, larger than 16 MB, not a
// device-instance document, entries that are no instance) is remembered: saving over it
// or deleting it then asks first and keeps a copy (see PrepareToReplaceFile).
#pragma once
#include <afx.h>
#include <string>
#include <vector>

#include "DeviceInstanceEx.h"

// The process-wide list of instances, in file order.
std::vector<CDeviceInstanceEx>& GetInstanceList();

// Full path of "device_instance.qdn" below the program folder.
CString GetDeviceInstanceFilePath();
// Files larger than this are refused, not read.
const ULONGLONG MAX_INSTANCE_FILE_SIZE = 16 * 1024 * 1024;

// The file's bytes up to the first zero byte, CR LF turned into LF. FALSE when the file
// cannot be opened, is too large or could not be read whole (a read error is reported
// in a warning box); the text is then left as it was.
BOOL ReadDeviceInstanceText(std::string& text);
// Writes the text with CR LF line ends into a temporary file of the folder and moves it
// over the file, so that a failed write leaves the old file whole. FALSE for an empty
// text and for any failure (reported in a warning box).
BOOL WriteDeviceInstanceText(const std::string& text);

// Appends the file's instances to the list (every one with edit state 0); TRUE when the
// text parsed. An existing file that could not be loaded whole is reported in a warning
// box and remembered.
BOOL LoadDeviceInstanceFile();
// Renumbers the list 0, 1, 2 ..., clears the run-time connection fields and writes it;
// FALSE for an empty list (nothing written) or a failed write.
BOOL SaveDeviceInstanceFile();

// Deletes the file when it exists (OK with an empty list); FALSE when it is there and could
// not be deleted (reported in a warning box naming it).
BOOL DeleteDeviceInstanceFile();

// TRUE while the file exists but the last load could not read it whole.
BOOL IsDeviceInstanceFileUnread();
// Before the file is replaced or deleted: when it could not be read, asks whether to go
// on and, on Yes, copies it to "device_instance.qdn.bak" first. FALSE when the user said
// No or the copy failed (then nothing may touch the file).
BOOL PrepareToReplaceFile();
// Forgets the list and the remembered state (a new run, or a test).
void ResetDeviceInstanceFileState();

// TRUE when the member at path ("NickName", "Rect.Counts", "Udp.Address") of the entry
// the instance was read from could not be read and the user has not given it a value
// since; asRead then holds it (or the nearest member above it) as compact JSON text.
BOOL GetUnreadMember(const CDeviceInstanceEx& instance, const std::string& path, std::string* asRead);
// TRUE when such a member lies at or below path ("Rect" for "Rect.Rect3").
BOOL IsEntryPartlyUnread(const CDeviceInstanceEx& instance, const std::string& below);
// The user gave the member at path a value: from now on it is saved like any other.
void ReleaseUnreadMember(const CDeviceInstanceEx& instance, const std::string& path);

// The editor's plain message box (no owner); every question and warning goes through it.
int EditorMessageBox(LPCWSTR text, LPCWSTR caption, UINT type);
