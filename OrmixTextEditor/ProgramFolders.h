// The editor's program folder (the folder of the executable) with "Bin\", "Config\",
// "Log\" and "Data\" below it, and the current directory found at start.
#pragma once
#include <afx.h>

// Takes the executable's folder, creates the four folders that are missing, remembers the
// current directory and makes the program folder the current directory.
void CreateProgramFolders();
// Uses folder (ending in a backslash) as the program folder without touching the disk or
// the current directory; the tests point the editor at temporary folders with it.
void SetEditorProgramFolder(const CString& folder);
// Makes the directory remembered at start the current one again.
void RestoreStartDirectory();

const CString& GetEditorProgramFolder();
const CString& GetEditorConfigFolder();
