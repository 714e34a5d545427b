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

// The family of a face, made at its first use and kept for the program's
// life: GDI+ makes a family by enumerating the system's fonts, a tenth of a
// millisecond under Wine, which a chart paid once for every string it drew.
// IsAvailable() tells whether the system has the face (its status is told
// only once). Kept past GDI+'s shutdown on purpose, never released: no
// drawing follows it.
const Gdiplus::FontFamily& FontFamilyNamed(LPCWSTR face);
