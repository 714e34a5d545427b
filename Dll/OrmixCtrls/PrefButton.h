// Button settings: two captions, three values, three texts and fifteen item texts.
#pragma once

#include "PrefBase.h"

class ORMIXCTRLS_API CPrefButton : public CPrefBase {
public:
    CPrefButton();
    CPrefButton(const CPrefButton& other) = default;
    // Copies the fields; the record keeps its own name.
    CPrefButton& operator=(const CPrefButton& other);

    virtual ~CPrefButton();
    virtual void Serialize(CArchive& ar) override;

    CString m_strCaption;
    CString m_strCaptionOn;
    int32_t m_nAction;
    int32_t m_nTag;
    int32_t m_nValue;
    CString m_strTarget;
    CString m_strImage;
    CString m_strImageOn;
    CString m_strItem[15];
};
