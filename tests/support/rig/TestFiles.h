// Temporary folders and whole-file reads for the device-layer tests.
#pragma once

#include <windows.h>

#include <string>

// A new empty folder under the temporary folder, named prefix + a fresh
// UUID; its path ends in a backslash.
std::wstring MakeTempFolder(const wchar_t* prefix);
// Deletes the files of the folder (read-only ones too), then the folder.
void RemoveFolder(const std::wstring& folder);
// The bytes of the file; empty when it cannot be opened.
std::string ReadFileText(const std::wstring& path);
