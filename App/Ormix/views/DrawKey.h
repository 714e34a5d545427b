// A digest of what a drawing reads (sizes, values, texts, colours, path
// points), so that a picture drawn from it can be kept until one of them
// changes. Two drawings that read different values give different keys
// unless the 64-bit hash collides.
#pragma once

#include <afx.h>
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace UXK {

class DrawKey {
public:
    DrawKey& Bytes(const void* data, size_t size)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= p[i];
            m_hash *= 0x100000001B3ull;
        }
        return *this;
    }
    DrawKey& Add(uint64_t value) { return Bytes(&value, sizeof value); }
    DrawKey& Add(int value) { return Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    DrawKey& Add(unsigned value) { return Add(static_cast<uint64_t>(value)); }
    DrawKey& Add(unsigned long value) { return Add(static_cast<uint64_t>(value)); }   // ARGB, DWORD
    DrawKey& Add(bool value) { return Add(static_cast<uint64_t>(value ? 1 : 0)); }
    // By its bits: -0 and 0, or two NaNs, may draw differently.
    DrawKey& Add(float value) { return Bytes(&value, sizeof value); }
    DrawKey& Add(const Gdiplus::RectF& r) { return Add(r.X).Add(r.Y).Add(r.Width).Add(r.Height); }
    DrawKey& Add(const Gdiplus::PointF& p) { return Add(p.X).Add(p.Y); }
    DrawKey& Add(const CString& text)
    {
        Add(text.GetLength());
        return Bytes(text.GetString(), sizeof(wchar_t) * static_cast<size_t>(text.GetLength()));
    }
    // The points and point types of a path.
    DrawKey& Add(Gdiplus::GraphicsPath* path)
    {
        const INT n = path != nullptr ? path->GetPointCount() : 0;
        Add(n);
        if (n <= 0)
            return *this;
        std::vector<Gdiplus::PointF> points(static_cast<size_t>(n));
        std::vector<BYTE> types(static_cast<size_t>(n));
        path->GetPathPoints(points.data(), n);
        path->GetPathTypes(types.data(), n);
        Bytes(points.data(), points.size() * sizeof(Gdiplus::PointF));
        return Bytes(types.data(), types.size());
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325ull;
};

} // namespace UXK
