#include "mfc/WaitCursor.h"

CWaitCursor::CWaitCursor()
{
    m_hPrevious = ::SetCursor(::LoadCursorW(NULL, (LPCWSTR)IDC_WAIT));
}

CWaitCursor::~CWaitCursor()
{
    ::SetCursor(m_hPrevious != NULL ? m_hPrevious : ::LoadCursorW(NULL, (LPCWSTR)IDC_ARROW));
}

void CWaitCursor::Restore()
{
    ::SetCursor(::LoadCursorW(NULL, (LPCWSTR)IDC_WAIT));
}
