// The main window's model pictures for the device tiles.
#include "OrmixDlg.h"

#include "AppServices.h"
#include "DSPDeviceAgent.h"
#include "DeviceViewRouting.h"

namespace {

Gdiplus::Bitmap* ModelBitmapFromMainWindow(const std::string& family, int state)
{
    COrmixDlg* dlg = GetMainDlg();
    return dlg != NULL ? dlg->GetModelBitmap(family, state) : NULL;
}

}  // namespace

void COrmixDlg::LoadAllModelBitmaps()
{
    SetModelBitmapProvider(&ModelBitmapFromMainWindow);
    CDSPDeviceAgent* agent = GetDeviceAgent();
    if (agent == NULL)
        return;
    std::vector<CDeviceInstanceEx> devices;
    agent->GetDeviceInstances(devices);
    for (const CDeviceInstanceEx& device : devices)
    {
        // The device layer picks the family's pictures and hands them back through the view host.
        if (!m_modelBitmaps.Has(device.DeviceName))
            LoadModelBitmaps(device.DeviceName, device.DeviceType);
    }
}

void COrmixDlg::AddModelBitmap(const std::string& family, UINT normalBitmap, UINT secondBitmap)
{
    m_modelBitmaps.Add(family, normalBitmap, secondBitmap);
}

Gdiplus::Bitmap* COrmixDlg::GetModelBitmap(const std::string& family, int state) const
{
    return m_modelBitmaps.Get(family, state);
}

void COrmixDlg::FreeModelBitmaps()
{
    SetModelBitmapProvider(NULL);
    m_modelBitmaps.Free();
}
