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

} // namespace UXK
