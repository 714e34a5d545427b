#include "TileTextLayout.h"

namespace UXK {

namespace {
const wchar_t kEllipsis[] = L"...";

CString FitLine(const CString& line, float width, const std::function<float(const CString&)>& measure)
{
    if (measure(line) <= width)
        return line;
    // The longest head that fits with the ellipsis; a surrogate pair is never split.
    int lo = 0, hi = line.GetLength() - 1, best = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        int n = mid;
        if (n > 0 && IS_HIGH_SURROGATE(line[n - 1]))
            --n;
        if (measure(line.Left(n) + kEllipsis) <= width) {
            best = n;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best < 0 ? CString() : line.Left(best) + kEllipsis;
}
} // namespace

std::vector<CString> FitTileLines(const CString& text, float width, const std::function<float(const CString&)>& measure)
{
    std::vector<CString> lines;
    CString line;
    for (int i = 0; i <= text.GetLength(); ++i) {
        const wchar_t c = i < text.GetLength() ? text[i] : L'\n';
        if (c != L'\r' && c != L'\n') {
            line += c;
            continue;
        }
        if (c == L'\r' && i + 1 < text.GetLength() && text[i + 1] == L'\n')
            ++i;
        lines.push_back(FitLine(line, width, measure));
        line.Empty();
    }
    return lines;
}

} // namespace UXK
