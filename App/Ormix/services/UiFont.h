// Fonts of the program's own drawing. The face asked for is used when the
// system has it and it has a glyph for every character of the text; otherwise
// the first of a few common faces that does (Korean texts under a system whose
// "Arial" has no Hangul).
#pragma once

#include <afx.h>
#include <gdiplus.h>

#include <memory>

// NULL when the system has none of the faces.
std::unique_ptr<Gdiplus::Font> MakeUiFont(LPCWSTR face, Gdiplus::REAL pixels, const CString& text);
