// Colour settings: seven ARGB colours.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefColor : public CPrefBase {
public:
    CPrefColor();
    CPrefColor(const CPrefColor& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefColor& operator=(const CPrefColor& other);

    virtual ~CPrefColor();
    virtual void Serialize(CArchive& ar) override;

    DWORD m_clrOn;
    DWORD m_clrOnDark;
    DWORD m_clrText;
    DWORD m_clrBack;
    DWORD m_clrBorder;
    DWORD m_clrAlarm;
    DWORD m_clrNormal;
};
