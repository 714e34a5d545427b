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

void CDeviceListViewHost::OnPageSelected(int page) { if (m_next) m_next->OnPageSelected(page); }
void CDeviceListViewHost::OnPageSelectedSpeaker(int page) { if (m_next) m_next->OnPageSelectedSpeaker(page); }
void CDeviceListViewHost::OnMenuButton(int button) { if (m_next) m_next->OnMenuButton(button); }
void CDeviceListViewHost::OnMenuButtonSpeaker(int button) { if (m_next) m_next->OnMenuButtonSpeaker(button); }

void CDeviceListViewHost::ShowChannelPages(int side, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    if (m_next)
        m_next->ShowChannelPages(side, device, channel, dbIndex);
}

void CDeviceListViewHost::ShowSpeakerChannelPages(int mode, const CDeviceInstanceEx& device, int channel, int dbIndex)
{
    if (m_next)
        m_next->ShowSpeakerChannelPages(mode, device, channel, dbIndex);
}

void CDeviceListViewHost::LoadMenuPage(int page) { if (m_next) m_next->LoadMenuPage(page); }

void CDeviceListViewHost::ShowDelayPopupActiveSpeaker(const CDeviceInstanceEx& device, int channel, int side,
                                                      CString title)
{
    if (m_next)
        m_next->ShowDelayPopupActiveSpeaker(device, channel, side, title);
}

void CDeviceListViewHost::ShowDelayPopupQT7658(const CDeviceInstanceEx& device, int channel, int side, CString title)
{
    if (m_next)
        m_next->ShowDelayPopupQT7658(device, channel, side, title);
}

void CDeviceListViewHost::AddModelBitmap(const CString& family, UINT normalBitmap, UINT disconnectedBitmap)
{
    if (m_next)
        m_next->AddModelBitmap(family, normalBitmap, disconnectedBitmap);
}

HWND CDeviceListViewHost::GetPageWindow(LPCWSTR name) { return m_next ? m_next->GetPageWindow(name) : NULL; }

CString CDeviceListViewHost::GetChannelNameText(const CDeviceInstanceEx& device, int channel)
{
    return m_next ? m_next->GetChannelNameText(device, channel) : CString();
}

CString CDeviceListViewHost::GetChannelLabelText(const CDeviceInstanceEx& device, int channel)
{
    return m_next ? m_next->GetChannelLabelText(device, channel) : CString();
}
