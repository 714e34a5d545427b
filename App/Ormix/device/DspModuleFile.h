// The DSP data module file (".qdm"): ini text of one device's parameters,
// written from and read into its parameter image by the device manager
// (CDSPDeviceAgent::WriteDspModule and CDSPDeviceAgent::ReadDspModule).
#pragma once

#include <afx.h>

#include "ModelRules.h"

// Apply modes of a module file beside APPLY_MODE_ALL (ModelRules.h).
enum
{
    APPLY_MODE_DYNAMIC = APPLY_MODE_CHANNEL,
    APPLY_MODE_STATIC = 1002,
};

// Results of CDSPDeviceAgent::ReadDspModule.
enum
{
    DSP_MODULE_IGNORED = 0,      // no device (-1), no data manager, or no block to write
    DSP_MODULE_REFUSED = 1,      // the file failed a check: nothing changed
    DSP_MODULE_APPLIED = 2,      // the image holds the file's values; nothing sent
    DSP_MODULE_WRITING = 3,      // the image holds them and a write-all was started
};

#define DSP_MODULE_HEADER L"Ormix Data Module File"
#define DSP_MODULE_EOF 27
#define DSP_MODULE_VERSION 67305985
#define DSP_MODULE_FILTER L"Ormix DSP Data Module|*.qdm||"
#define DSP_MODULE_EXTENSION L"qdm"

// The one test of a file's "ApplyMode" text, for the question and the import.
int ParseApplyMode(const CString& text);
LPCWSTR ApplyModeText(int applyMode);

// The file dialog of the export and the import (open true for the import).
// The program uses VantuLog's DialogBrowseFile; tests put their own chooser.
typedef BOOL (*DspModuleFileDialog)(CString& path, const wchar_t* filter, const wchar_t* fileName,
                                    const wchar_t* defExt, DWORD flags, bool open);
void SetDspModuleFileDialog(DspModuleFileDialog dialog);

// The error box of a refused module file.
void ShowDspModuleVersionError();

// A float as module-file text: "%g" when that gives the value back exactly,
// else the fewest further digits that do.
CString FormatModuleFloat(float value);
