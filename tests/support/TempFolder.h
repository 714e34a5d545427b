// Temporary folders of the tests: made under the system's temporary folder
// with a fresh UUID in their name, removed with all they hold. Header-only,
// so that every test that copies a program folder can use it without
// another source to build.
#pragma once

#include <windows.h>
#include <rpc.h>

#include <string>

// A new empty folder under the temporary folder, named prefix + a fresh
// UUID; its path ends in a backslash.
inline std::wstring MakeTempFolder(const wchar_t* prefix)
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    UUID id;
    ::UuidCreate(&id);
    RPC_WSTR text = NULL;
    ::UuidToStringW(&id, &text);
    std::wstring folder = std::wstring(temp) + prefix + reinterpret_cast<wchar_t*>(text) + L"\\";
    ::RpcStringFreeW(&text);
    ::CreateDirectoryW(folder.c_str(), NULL);
    return folder;
}

// Deletes the folder (its path ending in a backslash) with its files, read-only
// ones too, and its subfolders.
inline void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((folder + L"*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(path + L"\\");
            else
            {
                ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(path.c_str());
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(folder.c_str());
}
