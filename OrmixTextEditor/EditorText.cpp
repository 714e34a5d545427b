#include "EditorText.h"

CString WidenText(const std::string& text)
{
    if (text.empty())
        return CString();
    const int size = ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), (int)text.size(), NULL, 0);
    if (size <= 0)
        return CString();
    std::wstring wide((size_t)size, L'\0');
    ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), (int)text.size(), &wide[0], size);
    return CString(wide.c_str());
}

std::string NarrowText(const CString& text)
{
    if (text.IsEmpty())
        return std::string();
    const int size = ::WideCharToMultiByte(CP_THREAD_ACP, 0, text, text.GetLength(), NULL, 0, NULL, NULL);
    if (size <= 0)
        return std::string();
    std::string narrow((size_t)size, '\0');
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, text, text.GetLength(), &narrow[0], size, NULL, NULL);
    return narrow;
}
