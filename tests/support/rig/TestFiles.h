// Temporary folders and whole-file reads for the device-layer tests.
#pragma once

#include <windows.h>

#include <string>

#include "../TempFolder.h"

// The bytes of the file; empty when it cannot be opened.
std::string ReadFileText(const std::wstring& path);
