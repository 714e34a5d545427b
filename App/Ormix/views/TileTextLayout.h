// The lines of a device tile's caption fitted to the tile's width: the
// caption's line breaks ("\r\n", "\n" or "\r") start new lines, and a line
// wider than the tile is cut at its end and gets "..." so that every line
// stays inside its tile (long model codes and channel names included).
#pragma once

#include <afx.h>

#include <functional>
#include <vector>

namespace UXK {

// measure gives the drawn width of a line; a line that not even "..." fits
// into comes back empty.
std::vector<CString> FitTileLines(const CString& text, float width, const std::function<float(const CString&)>& measure);

// A caption that fits whole where it can: the largest font size from size down
// to smallest (in half pixels) at which every line fits the width; where none
// does, the lines too wide are wrapped at the smallest size (at blanks, else
// between characters), and only what still does not fit is cut with "...".
struct TileText {
    float size;
    std::vector<CString> lines;
};
// measure gives the drawn width of a line at a font size.
TileText FitTileText(const CString& text, float width, float size, float smallest,
                     const std::function<float(const CString&, float)>& measure);

} // namespace UXK
