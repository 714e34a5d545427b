#pragma once
// The places of a device's tiles on the device list: up to eight rectangles.

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <gdiplus.h>
#include <vector>

class CJsonArchive;

class CPropertyRect
{
public:
    // A device has at most eight channel tiles; no list ever holds more.
    enum { MAX_RECTS = 8 };

    CPropertyRect();
    CPropertyRect(const CPropertyRect& other);
    CPropertyRect& operator=(const CPropertyRect& other);
    virtual ~CPropertyRect();

    void Serialize(CJsonArchive& archive);

    // Rectangle index of the list; four zeros outside the list.
    Gdiplus::RectF GetRect(int index) const;
    // Stores a rectangle at index 0-7, growing the list when it is shorter;
    // FALSE for an index outside 0-7.
    BOOL SetRect(int index, const Gdiplus::RectF& rect);
    // Counts clamped to 0-8.
    int GetCount() const;

    static int ClampCount(int count);
    // A rectangle text "(x, y, width, height)": exactly four finite decimal
    // numbers, blanks allowed around them, nothing before or after.
    static BOOL ParseRectText(const char* text, Gdiplus::RectF& rect);

    int Counts;     // rectangles in use
    int Active;     // non-zero once the device has been placed
    std::vector<Gdiplus::RectF> Rects;
};
