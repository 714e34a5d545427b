#include "UIPreference.h"

CUIPreference::CUIPreference()
{
}

CUIPreference& CUIPreference::operator=(const CUIPreference& other)
{
    if (this == &other)
        return *this;
    m_condition = other.m_condition;
    m_fill = other.m_fill;
    m_move = other.m_move;
    m_move2 = other.m_move2;
    m_size = other.m_size;
    m_size2 = other.m_size2;
    m_rotate = other.m_rotate;
    m_color = other.m_color;
    m_hide = other.m_hide;
    m_input = other.m_input;
    m_blink = other.m_blink;
    m_button = other.m_button;
    m_page = other.m_page;
    m_text = other.m_text;
    m_slider = other.m_slider;
    m_trend = other.m_trend;
    return *this;
}

CUIPreference::~CUIPreference()
{
}

void CUIPreference::Serialize(CArchive& ar)
{
    m_condition.Serialize(ar);
    m_fill.Serialize(ar);
    m_move.Serialize(ar);
    m_move2.Serialize(ar);
    m_size.Serialize(ar);
    m_size2.Serialize(ar);
    m_rotate.Serialize(ar);
    m_color.Serialize(ar);
    m_hide.Serialize(ar);
    m_input.Serialize(ar);
    m_blink.Serialize(ar);
    m_button.Serialize(ar);
    m_page.Serialize(ar);
    m_text.Serialize(ar);
    m_slider.Serialize(ar);
    m_trend.Serialize(ar);
}
