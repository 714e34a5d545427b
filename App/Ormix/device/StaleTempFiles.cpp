#include "StaleTempFiles.h"

#include <cwctype>
#include <string>

#include "AppServices.h"
#include "Loggable.h"

const wchar_t DEVICE_FILE_TEMP_PREFIX[] = L"qdn";
const wchar_t MODULE_FILE_TEMP_PREFIX[] = L"qdm";

namespace
{
BOOL HasPrefix(const std::wstring& name, LPCWSTR prefix)
{
    const size_t length = wcslen(prefix);
    return name.size() >= length && _wcsnicmp(name.c_str(), prefix, length) == 0;
}
}  // namespace

BOOL IsOwnTempFileName(LPCWSTR name)
{
    if (name == NULL)
        return FALSE;
    const std::wstring text(name);
    if (!HasPrefix(text, DEVICE_FILE_TEMP_PREFIX) && !HasPrefix(text, MODULE_FILE_TEMP_PREFIX))
        return FALSE;
    const size_t prefix = wcslen(DEVICE_FILE_TEMP_PREFIX);
    const size_t suffix = 4;   // ".tmp"
    if (text.size() < prefix + 1 + suffix || text.size() > prefix + 4 + suffix)
        return FALSE;
    if (_wcsicmp(text.c_str() + text.size() - suffix, L".tmp") != 0)
        return FALSE;
    for (size_t i = prefix; i < text.size() - suffix; ++i)
    {
        if (!std::iswxdigit(text[i]))
            return FALSE;
    }
    return TRUE;
}

int RemoveStaleTempFiles(LPCWSTR folder)
{
    if (folder == NULL || *folder == 0)
        return 0;
    std::wstring base(folder);
    if (base.back() != L'\\' && base.back() != L'/')
        base += L'\\';

    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW((base + L"*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int removed = 0;
    do
    {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
            !IsOwnTempFileName(found.cFileName))
            continue;
        const std::wstring path = base + found.cFileName;
        // No sharing: a file that a running save still holds open stays.
        HANDLE file = ::CreateFileW(path.c_str(), DELETE, 0, NULL, OPEN_EXISTING,
                                    FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, NULL);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        ::CloseHandle(file);
        ++removed;
        CLoggable::AddLogLine(LOG_LEVEL_NOTICE, 0, L"[DeviceFile] temporary file of an interrupted save removed: %s",
                              path.c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return removed;
}

int RemoveStaleProgramTempFiles()
{
    const CString config = GetConfigFolder();
    const CString data = GetDataFolder();
    int removed = RemoveStaleTempFiles(config);
    if (data.CompareNoCase(config) != 0)
        removed += RemoveStaleTempFiles(data);
    return removed;
}
