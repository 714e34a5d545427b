#include "VantuLogInternal.h"

#include <vector>

namespace VantuLogInternal {

static HINSTANCE g_hLibraryInstance = nullptr;

CString GetProgramPath()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), (DWORD)buffer.size());
        if (n == 0)
            return CString();
        if (n < buffer.size())
            return CString(buffer.data());
        if (buffer.size() >= 32768)
            return CString();
        buffer.resize(buffer.size() * 2);
    }
}

void RemoveTrailingSeparators(CString& path)
{
    int n = path.GetLength();
    while (n > 0 && (path[n - 1] == L'\\' || path[n - 1] == L'/'))
        --n;
    path = path.Left(n);
}

CString GetProgramFolder()
{
    CString path = GetProgramPath();
    int sep = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == L'\\' || path[i] == L'/')
            sep = i;
    }
    CString folder = sep >= 0 ? path.Left(sep) : CString();
    RemoveTrailingSeparators(folder);
    return folder;
}

CString GetCurrentFolder()
{
    DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    if (n == 0)
        return CString();
    std::vector<wchar_t> buffer(n + 1);
    ::GetCurrentDirectoryW((DWORD)buffer.size(), buffer.data());
    CString folder(buffer.data());
    RemoveTrailingSeparators(folder);
    return folder;
}

HINSTANCE GetLibraryInstance()
{
    return g_hLibraryInstance;
}

void SetLibraryInstance(HINSTANCE hInstance)
{
    g_hLibraryInstance = hInstance;
}

} // namespace VantuLogInternal
