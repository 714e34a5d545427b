#pragma once
// The four device files in the configuration folder: "device_element.qdn",
// "device_instance.qdn", "device_context.qdn" and "device_group.qdn".
// JSON text in the styled layout with CR LF line ends; loaded once when the
// device manager starts and saved once when it ends.
//
// A file that exists but could not be loaded whole (unreadable, not JSON,
// members of the wrong kind) is kept: the savers leave it as it is for the
// rest of the run, so the user's configuration is never replaced by what
// little could be read of it.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <string>
#include <vector>

#include <json/json.h>

#include "DeviceContextEx.h"
#include "DeviceGroupEx.h"
#include "DeviceInstanceEx.h"

extern const wchar_t DEVICE_ELEMENT_FILE[];     // "device_element.qdn"
extern const wchar_t DEVICE_INSTANCE_FILE[];    // "device_instance.qdn"
extern const wchar_t DEVICE_CONTEXT_FILE[];     // "device_context.qdn"
extern const wchar_t DEVICE_GROUP_FILE[];       // "device_group.qdn"

// Reads a file of the configuration folder into text with LF line ends;
// FALSE when it cannot be opened.
BOOL ReadJsonFile(LPCWSTR fileName, std::string& text);
// Writes text with CR LF line ends through a temporary file moved over the
// old one; FALSE when text is empty or the file could not be written whole
// (the old file is then left as it was).
BOOL WriteJsonFile(LPCWSTR fileName, const std::string& text);

// TRUE when the document parsed and is not empty.
BOOL LoadDeviceElements(Json::Value& elements);
// Append to the list; TRUE when the document parsed.
BOOL LoadDeviceInstances(std::vector<CDeviceInstanceEx>& list);
BOOL LoadDeviceContexts(std::vector<CDeviceContextEx>& list);
// Appends, sorts (DeviceGroupLess) and keeps the records whose member is
// one of the instances (by identity text or UDP address).
BOOL LoadDeviceGroups(std::vector<CDeviceGroupEx>& groups, const std::vector<CDeviceInstanceEx>& instances);

// FALSE without writing for an empty value or list, or for a kept file.
BOOL SaveDeviceElements(const Json::Value& elements);
// Prepares every instance of the list for the file first: Instance = its
// position, no connection state, USB port and index -1.
BOOL SaveDeviceInstances(std::vector<CDeviceInstanceEx>& list);
BOOL SaveDeviceContexts(const std::vector<CDeviceContextEx>& list);
// An empty list removes the file (unless it is kept) and returns FALSE.
BOOL SaveDeviceGroups(const std::vector<CDeviceGroupEx>& groups);

// TRUE while the file is kept because it could not be loaded whole.
BOOL IsDeviceFileKept(LPCWSTR fileName);
// Test hook: a non-zero code makes the next write of a device file fail
// with that error after part of the text was written; 0 turns it off.
void SetDeviceFileWriteFault(DWORD error);

// Forgets which files are kept (a new run, or a test pointing the
// configuration folder elsewhere).
void ResetDeviceFileStates();
