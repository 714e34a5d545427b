// Shared helpers of the canvas-model tests: GDI+ for the whole run, archive
// bytes in memory, an independent writer of the record format for golden
// bytes, and screenshots.
#pragma once

#include <afx.h>
#include <gdiplus.h>

#include <cstdint>
#include <string>
#include <vector>

namespace CtrlsTest {

using Bytes = std::vector<uint8_t>;

// Builds expected record bytes by hand: little-endian scalars and strings in
// the archive's Unicode form (0xFF, 0xFFFE, a 1/3/7-byte length, UTF-16LE).
class ByteWriter {
public:
    ByteWriter& u8(uint8_t v);
    ByteWriter& u16(uint16_t v);
    ByteWriter& u32(uint32_t v);
    ByteWriter& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    ByteWriter& f32(float v);
    ByteWriter& str(const std::wstring& text);
    ByteWriter& raw(const Bytes& more);
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// The record of a coordinate holding every default, with the given rectangle.
void DefaultCoordinate(ByteWriter& w, float x, float y, float width, float height);

// Runs Serialize of an object into a storing archive and returns the bytes.
template <typename T>
Bytes Store(T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    Bytes out(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!out.empty())
        file.Read(out.data(), static_cast<UINT>(out.size()));
    return out;
}

// Runs Serialize of an object over a loading archive of the bytes. Returns
// the archive exception's cause, or -1 when the record loaded; `left` gets
// the bytes the record did not read.
template <typename T>
int Load(T& object, const Bytes& bytes, size_t* left = nullptr)
{
    Bytes copy(bytes);
    CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
    int cause = -1;
    {
        CArchive ar(&file, CArchive::load);
        try {
            object.Serialize(ar);
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        if (left != nullptr) {
            ar.Flush();
            *left = static_cast<size_t>(file.GetLength() - file.GetPosition());
        }
        ar.Abort();
    }
    return cause;
}

std::string Hex(const Bytes& bytes);

// Expects each of the rectangle's four values within tolerance of the given.
void ExpectRect(const Gdiplus::RectF& r, float x, float y, float w, float h, float tolerance = 0.0f);

// Saves a bitmap as PNG into ORMIX_SCREENSHOT_DIR (or the current folder).
bool SaveScreenshot(Gdiplus::Bitmap& bitmap, const wchar_t* name);

// A fresh temporary folder for the test, with a trailing backslash.
std::wstring TempFolder(const wchar_t* name);

} // namespace CtrlsTest
