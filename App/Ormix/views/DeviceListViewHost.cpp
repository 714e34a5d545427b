#include "DeviceListViewHost.h"

#include "DeviceInstanceEx.h"
#include "GroupTileMap.h"
#include "UIObjectChartDeviceListEx.h"

namespace {
UXK::CUIObjectChartDeviceListEx* g_chart = NULL;
} // namespace

void CDeviceListViewHost::SetChart(UXK::CUIObjectChartDeviceListEx* chart) { g_chart = chart; }
UXK::CUIObjectChartDeviceListEx* CDeviceListViewHost::GetChart() { return g_chart; }

void CDeviceListViewHost::GetTileDeviceInstance(UXK::CUIObjectButtonDevice* tile, CDeviceInstanceEx& device,
                                                int& channel, int& kind)
{
    if (tile != NULL)
        tile->GetDeviceInstance(device, channel, kind);
}

DeviceTileList CDeviceListViewHost::GetGroupTiles(const CString& alias)
{
    return LookupGroupTiles(alias);
}

void CDeviceListViewHost::AddChannelTiles(DeviceTileLayout layout, const CDeviceInstanceEx& device, int)
{
    if (g_chart == NULL)
        return;
    switch (layout) {
    case TILE_LAYOUT_2X4: g_chart->AddChannelTiles2x4(device, g_chart->m_addTiles); break;
    case TILE_LAYOUT_QT: g_chart->AddChannelTilesQT(device, g_chart->m_addTiles); break;
    case TILE_LAYOUT_QV: g_chart->AddChannelTilesQV(device, g_chart->m_addTiles); break;
    default: g_chart->AddChannelTiles(device, g_chart->m_addTiles); break;
    }
}

void CDeviceListViewHost::OnPageSelected(int) {}
void CDeviceListViewHost::OnPageSelectedSpeaker(int) {}
void CDeviceListViewHost::OnMenuButton(int) {}
void CDeviceListViewHost::OnMenuButtonSpeaker(int) {}
void CDeviceListViewHost::ShowChannelPages(int, const CDeviceInstanceEx&, int, int) {}
void CDeviceListViewHost::ShowSpeakerChannelPages(int, const CDeviceInstanceEx&, int, int) {}
void CDeviceListViewHost::LoadMenuPage(int) {}
void CDeviceListViewHost::ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx&, int, int, CString) {}
void CDeviceListViewHost::ShowDelayPopupQT7658(const CDeviceInstanceEx&, int, int, CString) {}
void CDeviceListViewHost::AddModelBitmap(const CString&, UINT, UINT) {}
HWND CDeviceListViewHost::GetPageWindow(LPCWSTR) { return NULL; }
CString CDeviceListViewHost::GetChannelNameText(const CDeviceInstanceEx&, int) { return CString(); }
CString CDeviceListViewHost::GetChannelLabelText(const CDeviceInstanceEx&, int) { return CString(); }
