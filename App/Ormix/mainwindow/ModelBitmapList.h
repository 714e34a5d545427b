// The main window's pictures of the device models, at most one entry per family,
// in the order they were loaded; the tiles borrow them while they paint.
#pragma once

#include <afxwin.h>
#include <gdiplus.h>

#include <string>
#include <vector>

class CModelBitmapList
{
public:
    CModelBitmapList() = default;
    ~CModelBitmapList();
    CModelBitmapList(const CModelBitmapList&) = delete;
    CModelBitmapList& operator=(const CModelBitmapList&) = delete;

    // Loads the two bitmap resources of a family from the program's image; a
    // family already listed, or a resource that does not load, adds nothing
    // for it (the tile then draws its plain shape).
    void Add(const std::string& family, UINT normalBitmap, UINT secondBitmap, HINSTANCE module = NULL);
    bool Has(const std::string& family) const;
    // State 0 the normal picture, state 2 the disconnected one, anything else NULL.
    Gdiplus::Bitmap* Get(const std::string& family, int state) const;
    void Free();
    size_t Count() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::string family;
        Gdiplus::Bitmap* normal;
        Gdiplus::Bitmap* second;
    };
    std::vector<Entry> m_entries;
};
