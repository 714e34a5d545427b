// CWaitCursor: the hourglass for the lifetime of the object, then the cursor
// that was there before.
#pragma once
#include "AfxCore.h"

class AFX_CORE_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the hourglass again (after a dialog, say, changed the cursor).
    void Restore();

private:
    HCURSOR m_hPrevious;
};
