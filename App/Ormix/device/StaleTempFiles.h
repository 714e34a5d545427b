#pragma once
// The temporary files this program writes before it moves them over a device
// file ("qdn") or a DSP data module file ("qdm"): GetTempFileName names, the
// prefix, one to four hexadecimal digits and ".tmp". A save that was cut short
// (the program killed or the machine stopped) leaves one behind; at start-up
// those in the folders the program saves into are removed. Nothing else in a
// folder is ever touched.

#include <afx.h>

extern const wchar_t DEVICE_FILE_TEMP_PREFIX[];   // "qdn"
extern const wchar_t MODULE_FILE_TEMP_PREFIX[];   // "qdm"

// TRUE for a bare file name of the pattern above (case ignored).
BOOL IsOwnTempFileName(LPCWSTR name);

// Removes the files of the folder whose names match, except one that some
// process still holds open; returns how many were removed. Each removal is
// logged.
int RemoveStaleTempFiles(LPCWSTR folder);

// The same for the folders the program saves into: the configuration folder
// (device files) and the data folder (module files). The device manager
// calls it before it loads the device files.
int RemoveStaleProgramTempFiles();
