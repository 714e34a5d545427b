#include "TileTextLayout.h"

#include <algorithm>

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

// The caption's lines: "\r\n", "\n" and "\r" each end one.
std::vector<CString> SplitLines(const CString& text)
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
        lines.push_back(line);
        line.Empty();
    }
    return lines;
}

// The longest head of text that fits (at least one character, a surrogate pair whole).
int FittingHead(const CString& text, float width, const std::function<float(const CString&)>& measure)
{
    int n = 1;
    if (text.GetLength() > 1 && IS_HIGH_SURROGATE(text[0]))
        n = 2;
    while (n < text.GetLength()) {
        int next = n + 1;
        if (next < text.GetLength() && IS_HIGH_SURROGATE(text[next - 1]))
            ++next;
        if (measure(text.Left(next)) > width)
            break;
        n = next;
    }
    return n;
}

// A line broken into lines that fit: whole words where they can, a word wider
// than the width between its characters.
std::vector<CString> Wrap(const CString& line, float width, const std::function<float(const CString&)>& measure)
{
    std::vector<CString> out;
    CString current;
    int i = 0;
    while (i < line.GetLength()) {
        const int blank = line.Find(L' ', i);
        CString word = blank < 0 ? line.Mid(i) : line.Mid(i, blank - i);
        i = blank < 0 ? line.GetLength() : blank + 1;
        if (word.IsEmpty())
            continue;
        const CString joined = current.IsEmpty() ? word : current + L" " + word;
        if (measure(joined) <= width) {
            current = joined;
            continue;
        }
        if (!current.IsEmpty())
            out.push_back(current);
        current.Empty();
        while (!word.IsEmpty() && measure(word) > width) {
            const int n = FittingHead(word, width, measure);
            out.push_back(word.Left(n));
            word = word.Mid(n);
        }
        current = word;
    }
    if (!current.IsEmpty() || out.empty())
        out.push_back(current);
    return out;
}

} // namespace

std::vector<CString> FitTileLines(const CString& text, float width, const std::function<float(const CString&)>& measure)
{
    std::vector<CString> lines;
    for (const CString& line : SplitLines(text))
        lines.push_back(FitLine(line, width, measure));
    return lines;
}

TileText FitTileText(const CString& text, float width, float size, float smallest,
                     const std::function<float(const CString&, float)>& measure)
{
    const std::vector<CString> lines = SplitLines(text);
    auto fits = [&](float at) {
        for (const CString& line : lines)
            if (measure(line, at) > width)
                return false;
        return true;
    };
    for (float at = size; at >= smallest - 0.01f; at -= 0.5f)
        if (fits(at))
            return TileText{at, lines};
    const float at = std::min(size, smallest);
    const auto measured = [&](const CString& line) { return measure(line, at); };
    TileText fitted{at, {}};
    for (const CString& line : lines) {
        if (measured(line) <= width) {
            fitted.lines.push_back(line);
            continue;
        }
        for (const CString& part : Wrap(line, width, measured))
            fitted.lines.push_back(FitLine(part, width, measured));
    }
    return fitted;
}

} // namespace UXK
