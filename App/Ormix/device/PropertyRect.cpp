#include "PropertyRect.h"
#include "JsonArchive.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
    float FiniteOrZero(float value)
    {
        return std::isfinite(value) ? value : 0.0f;
    }

    void SkipBlanks(const char*& p)
    {
        while (*p == ' ' || *p == '\t')
            ++p;
    }

    // One decimal number ("-3", "2.5", "1e3"; no "nan", "inf" or hexadecimal)
    // at p, which then points behind it.
    bool ReadNumber(const char*& p, float& out)
    {
        const char* start = p;
        const char* q = p;
        if (*q == '+' || *q == '-')
            ++q;
        const char* digits = q;
        while (*q >= '0' && *q <= '9')
            ++q;
        bool any = q != digits;
        if (*q == '.')
        {
            ++q;
            const char* fraction = q;
            while (*q >= '0' && *q <= '9')
                ++q;
            any = any || q != fraction;
        }
        if (!any)
            return false;
        if (*q == 'e' || *q == 'E')
        {
            const char* e = q + 1;
            if (*e == '+' || *e == '-')
                ++e;
            if (*e < '0' || *e > '9')
                return false;
            while (*e >= '0' && *e <= '9')
                ++e;
            q = e;
        }
        const std::string number(start, q);
        out = std::strtof(number.c_str(), nullptr);
        p = q;
        return std::isfinite(out);
    }
}

BOOL CPropertyRect::ParseRectText(const char* text, Gdiplus::RectF& rect)
{
    if (text == nullptr)
        return FALSE;
    const char* p = text;
    float v[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    SkipBlanks(p);
    if (*p++ != '(')
        return FALSE;
    for (int i = 0; i < 4; ++i)
    {
        SkipBlanks(p);
        if (!ReadNumber(p, v[i]))
            return FALSE;
        SkipBlanks(p);
        if (*p++ != (i < 3 ? ',' : ')'))
            return FALSE;
    }
    SkipBlanks(p);
    if (*p != '\0')
        return FALSE;
    rect = Gdiplus::RectF(v[0], v[1], v[2], v[3]);
    return TRUE;
}

CPropertyRect::CPropertyRect()
    : Counts(4)
    , Active(0)
    , Rects(MAX_RECTS, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f))
{
}

CPropertyRect::CPropertyRect(const CPropertyRect& other)
    : CPropertyRect()
{
    *this = other;
}

CPropertyRect& CPropertyRect::operator=(const CPropertyRect& other)
{
    if (this == &other)
        return *this;
    Counts = other.Counts;
    Active = other.Active;
    // Only the rectangles in use travel; the rest of this list stays as it is.
    size_t n = static_cast<size_t>(ClampCount(other.Counts));
    if (n > other.Rects.size())
        n = other.Rects.size();
    if (Rects.size() < n)
        Rects.resize(n, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < n; ++i)
        Rects[i] = other.Rects[i];
    return *this;
}

CPropertyRect::~CPropertyRect()
{
}

int CPropertyRect::ClampCount(int count)
{
    if (count < 0)
        return 0;
    if (count > MAX_RECTS)
        return MAX_RECTS;
    return count;
}

int CPropertyRect::GetCount() const
{
    return ClampCount(Counts);
}

Gdiplus::RectF CPropertyRect::GetRect(int index) const
{
    if (index < 0 || index >= MAX_RECTS || static_cast<size_t>(index) >= Rects.size())
        return Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f);
    return Rects[static_cast<size_t>(index)];
}

BOOL CPropertyRect::SetRect(int index, const Gdiplus::RectF& rect)
{
    if (index < 0 || index >= MAX_RECTS)
        return FALSE;
    if (Rects.size() <= static_cast<size_t>(index))
        Rects.resize(static_cast<size_t>(index) + 1, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));
    Rects[static_cast<size_t>(index)] = rect;
    return TRUE;
}

void CPropertyRect::Serialize(CJsonArchive& archive)
{
    char key[16];
    if (archive.storing)
    {
        Counts = ClampCount(Counts);
        if (Rects.size() < static_cast<size_t>(Counts))
            Rects.resize(static_cast<size_t>(Counts), Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));
        archive.SerializeInt("Counts", Counts);
        archive.SerializeInt("Active", Active);
        for (int i = 0; i < Counts; ++i)
        {
            const Gdiplus::RectF& r = Rects[static_cast<size_t>(i)];
            char text[512];
            std::snprintf(text, sizeof(text), "(%f, %f, %f, %f)",
                          static_cast<double>(FiniteOrZero(r.X)), static_cast<double>(FiniteOrZero(r.Y)),
                          static_cast<double>(FiniteOrZero(r.Width)), static_cast<double>(FiniteOrZero(r.Height)));
            std::snprintf(key, sizeof(key), "Rect%d", i);
            std::string value(text);
            archive.SerializeStringByName(key, value);
        }
        return;
    }

    archive.SerializeInt("Counts", Counts);
    archive.SerializeInt("Active", Active);
    Counts = ClampCount(Counts);
    Rects.resize(static_cast<size_t>(Counts), Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f));
    for (int i = 0; i < Counts; ++i)
    {
        std::snprintf(key, sizeof(key), "Rect%d", i);
        std::string text;
        if (!archive.ReadStringByName(key, text))
            continue;   // missing: the rectangle stays as it is
        Gdiplus::RectF rect;
        if (text.find('\0') == std::string::npos && ParseRectText(text.c_str(), rect))
            Rects[static_cast<size_t>(i)] = rect;
        else
            archive.AddProblem(key, "not a rectangle \"(x, y, width, height)\" of four numbers");
    }
}
