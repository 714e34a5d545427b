// What windows of this thread were really told by posting: every private
// message (WM_USER and above) the thread takes from its queue, recorded by a
// thread hook as GetMessage or PeekMessage removes it, whoever posted it.
// One log per thread at a time.
#pragma once

#include <windows.h>

#include <vector>

class CPostedMessageLog
{
public:
    struct Entry
    {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    CPostedMessageLog();
    ~CPostedMessageLog();
    CPostedMessageLog(const CPostedMessageLog&) = delete;
    CPostedMessageLog& operator=(const CPostedMessageLog&) = delete;

    // What the window took, in order.
    std::vector<Entry> To(HWND window) const;
    size_t Count(HWND window, UINT message) const;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hook;
    std::vector<Entry> m_entries;
};
