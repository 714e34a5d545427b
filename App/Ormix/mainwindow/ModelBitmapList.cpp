#include "ModelBitmapList.h"

namespace {

Gdiplus::Bitmap* LoadBitmapResource(HINSTANCE module, UINT id)
{
    Gdiplus::Bitmap* bitmap = Gdiplus::Bitmap::FromResource(module, MAKEINTRESOURCEW(id));
    if (bitmap != NULL && bitmap->GetLastStatus() != Gdiplus::Ok)
    {
        delete bitmap;
        bitmap = NULL;
    }
    return bitmap;
}

}  // namespace

CModelBitmapList::~CModelBitmapList()
{
    Free();
}

bool CModelBitmapList::Has(const std::string& family) const
{
    for (const Entry& e : m_entries)
        if (e.family == family)
            return true;
    return false;
}

void CModelBitmapList::Add(const std::string& family, UINT normalBitmap, UINT secondBitmap, HINSTANCE module)
{
    if (Has(family))
        return;
    if (module == NULL)
        module = ::GetModuleHandleW(NULL);
    Entry entry = {family, LoadBitmapResource(module, normalBitmap), LoadBitmapResource(module, secondBitmap)};
    m_entries.push_back(entry);
}

Gdiplus::Bitmap* CModelBitmapList::Get(const std::string& family, int state) const
{
    for (const Entry& e : m_entries)
    {
        if (e.family != family)
            continue;
        return state == 0 ? e.normal : state == 2 ? e.second : NULL;
    }
    return NULL;
}

void CModelBitmapList::Free()
{
    for (Entry& e : m_entries)
    {
        delete e.normal;
        delete e.second;
    }
    m_entries.clear();
}
