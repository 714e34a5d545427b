// Saving the tests' pictures: GDI+'s PNG encoder. Header-only, so that every
// test room's support can use it without another source to build.
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cwchar>
#include <string>
#include <vector>

// The class id of GDI+'s PNG encoder; false when GDI+ has none (or is not started).
inline bool PngEncoder(CLSID* clsid)
{
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0)
        return false;
    std::vector<BYTE> buffer(size);
    Gdiplus::ImageCodecInfo* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i)
    {
        if (std::wcscmp(codecs[i].MimeType, L"image/png") == 0)
        {
            *clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

// Writes the image to path as PNG; false when there is no encoder or the write fails.
inline bool SavePng(Gdiplus::Image& image, const std::wstring& path)
{
    CLSID png;
    return PngEncoder(&png) && image.Save(path.c_str(), &png, NULL) == Gdiplus::Ok;
}
