// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <windows.h>
#include <shellapi.h>
#include <string>

class TestFolder
{
public:
    TestFolder()
    {
        wchar_t base[MAX_PATH];
        ::GetTempPathW(MAX_PATH, base);
        wchar_t name[MAX_PATH];
        for (unsigned n = ::GetTickCount() ^ ::GetCurrentProcessId();; ++n) {
            swprintf(name, MAX_PATH, L"%lsvantulog-%08x", base, n);
            if (::CreateDirectoryW(name, nullptr))
                break;
        }
        m_path = name;
    }
    ~TestFolder()
    {
        std::wstring from = m_path + L'\0';
        SHFILEOPSTRUCTW op = {};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
        ::SHFileOperationW(&op);
    }
    const std::wstring& Path() const { return m_path; }
    std::wstring File(const wchar_t* name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

// The whole content of a file as bytes ("" when it is missing).
inline std::string ReadFileBytes(const std::wstring& path)
{
    std::string bytes;
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(h, buffer, sizeof(buffer), &n, nullptr) && n > 0)
        bytes.append(buffer, n);
    ::CloseHandle(h);
    return bytes;
}

inline void WriteFileBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n = 0;
    if (h != INVALID_HANDLE_VALUE) {
        ::WriteFile(h, bytes.data(), (DWORD)bytes.size(), &n, nullptr);
        ::CloseHandle(h);
    }
}

// The folder of the running test program, without a trailing separator.
inline std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    return s.substr(0, s.find_last_of(L"\\/"));
}

// The name of the running test program without its extension.
inline std::wstring ProgramName()
{
    wchar_t path[MAX_PATH];
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring s(path, n);
    s = s.substr(s.find_last_of(L"\\/") + 1);
    return s.substr(0, s.find_last_of(L'.'));
}
