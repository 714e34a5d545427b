// What is wrong with the texts a window shows, from the text record (TextTrace.h):
// each text drawn on the window or on a visible window inside it must lie wholly
// inside the area it belongs in, its window and every window around it, must not be
// cut short with "...", must overlap no other text, must not lie under a control
// drawn over it, and must reach a contrast of 4.5:1 against what is behind it.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>
#include <vector>

#include "TextTrace.h"

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b);
// The colour a text of that colour and opacity shows over the background.
COLORREF Composite(COLORREF fore, BYTE alpha, COLORREF back);

// The texts of top and of its visible windows, in screen coordinates.
struct ShownText
{
    CTextTrace::Entry entry;
    RECT box;    // the line box on the screen
    RECT ink;    // the ink on the screen; empty when it has none
    RECT owner;  // the area it belongs in on the screen; its window's client area when none was given
};
std::vector<ShownText> ShownTexts(HWND top);

// One line per problem: the text in quotes, then what is wrong with it.
std::vector<std::string> TextProblems(HWND top);
