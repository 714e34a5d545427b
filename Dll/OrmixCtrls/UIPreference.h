// The sixteen preference records of one object, written and read in member
// order with no header of their own.
#pragma once

#include "PrefBlink.h"
#include "PrefButton.h"
#include "PrefColor.h"
#include "PrefCondition.h"
#include "PrefFill.h"
#include "PrefHide.h"
#include "PrefInput.h"
#include "PrefMove.h"
#include "PrefPage.h"
#include "PrefRotate.h"
#include "PrefSize.h"
#include "PrefSlider.h"
#include "PrefText.h"
#include "PrefTrend.h"

class ORMIXCTRLS_API CUIPreference {
public:
    CUIPreference();
    CUIPreference(const CUIPreference& other) = default;
    // Member by member; each record keeps its own name.
    CUIPreference& operator=(const CUIPreference& other);

    virtual ~CUIPreference();
    virtual void Serialize(CArchive& ar);

    CPrefCondition m_condition;
    CPrefFill m_fill;
    CPrefMove m_move;
    CPrefMove m_move2;
    CPrefSize m_size;
    CPrefSize m_size2;
    CPrefRotate m_rotate;
    CPrefColor m_color;
    CPrefHide m_hide;
    CPrefInput m_input;
    CPrefBlink m_blink;
    CPrefButton m_button;
    CPrefPage m_page;
    CPrefText m_text;
    CPrefSlider m_slider;
    CPrefTrend m_trend;
};
