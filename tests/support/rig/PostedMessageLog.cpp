#include "PostedMessageLog.h"

namespace
{
thread_local CPostedMessageLog* t_log = nullptr;
thread_local std::vector<CPostedMessageLog::Entry>* t_entries = nullptr;
}  // namespace

CPostedMessageLog::CPostedMessageLog()
    : m_hook(::SetWindowsHookExW(WH_GETMESSAGE, &Hook, NULL, ::GetCurrentThreadId()))
{
    t_log = this;
    t_entries = &m_entries;
}

CPostedMessageLog::~CPostedMessageLog()
{
    if (m_hook != NULL)
        ::UnhookWindowsHookEx(m_hook);
    if (t_log == this)
    {
        t_log = nullptr;
        t_entries = nullptr;
    }
}

LRESULT CALLBACK CPostedMessageLog::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE && t_entries != nullptr)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg->hwnd != NULL && msg->message >= WM_USER && msg->message < 0xC000)
            t_entries->push_back(Entry{msg->hwnd, msg->message, msg->wParam, msg->lParam});
    }
    return ::CallNextHookEx(NULL, code, wParam, lParam);
}

std::vector<CPostedMessageLog::Entry> CPostedMessageLog::To(HWND window) const
{
    std::vector<Entry> to;
    for (const Entry& e : m_entries)
        if (e.hwnd == window)
            to.push_back(e);
    return to;
}

size_t CPostedMessageLog::Count(HWND window, UINT message) const
{
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += e.hwnd == window && e.message == message;
    return n;
}
