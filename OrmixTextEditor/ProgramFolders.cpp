#include "ProgramFolders.h"
#include "resource.h"

#include <shlwapi.h>

#include "FileSpec.h"

namespace
{
struct Folders
{
    CString program;
    CString bin;
    CString config;
    CString log;
    CString data;
    CString start;
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}

CString FolderName(UINT id, LPCWSTR fallback)
{
    CString name;
    if (!name.LoadString(id) || name.IsEmpty())
        name = fallback;
    return name;
}
}

void SetEditorProgramFolder(const CString& folder)
{
    Folders& f = TheFolders();
    f.program = folder;
    if (!f.program.IsEmpty() && f.program.Right(1) != L"\\")
        f.program += L"\\";
    f.bin = f.program + FolderName(IDS_BIN_FOLDER, L"Bin\\");
    f.config = f.program + FolderName(IDS_CONFIG_FOLDER, L"Config\\");
    f.log = f.program + FolderName(IDS_LOG_FOLDER, L"Log\\");
    f.data = f.program + FolderName(IDS_DATA_FOLDER, L"Data\\");
}

void CreateProgramFolders()
{
    wchar_t module[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, module, MAX_PATH);
    CFileSpec spec(module);
    SetEditorProgramFolder(CString(spec.GetFullDir()));

    Folders& f = TheFolders();
    for (const CString* folder : { &f.bin, &f.config, &f.log, &f.data })
    {
        if (!::PathFileExistsW(*folder))
            ::CreateDirectoryW(*folder, NULL);
    }
    wchar_t current[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, current);
    f.start = current;
    ::SetCurrentDirectoryW(f.program);
}

void RestoreStartDirectory()
{
    if (!TheFolders().start.IsEmpty())
        ::SetCurrentDirectoryW(TheFolders().start);
}

const CString& GetEditorProgramFolder()
{
    return TheFolders().program;
}

const CString& GetEditorConfigFolder()
{
    return TheFolders().config;
}
