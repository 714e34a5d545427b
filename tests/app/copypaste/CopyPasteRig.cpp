#include "CopyPasteRig.h"

#include <gdiplus.h>

#include "CopyPasteItemTable.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "UITypes.h"

CCopyPasteRig::CCopyPasteRig()
    : CDeviceTestRig(L"ormix-copypaste-", L"copy paste test main window", {UWM_DEVICE_IO})
{
    NameDetectSemaphore(L"copypaste");
    Gdiplus::GdiplusStartupInput input;
    EXPECT_EQ(Gdiplus::GdiplusStartup(&m_gdiplus, &input, NULL), Gdiplus::Ok);
}

CCopyPasteRig::~CCopyPasteRig()
{
    m_tiles.clear();
    Stop();
    Gdiplus::GdiplusShutdown(m_gdiplus);
}

int CCopyPasteRig::Add(peer::Family family)
{
    m_played.push_back(PlayUdp(family, "127.0.0.1"));
    m_listed.push_back(true);
    return static_cast<int>(m_played.size()) - 1;
}

void CCopyPasteRig::Start()
{
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < m_played.size(); ++i)
        if (m_listed[i])
            instances.push_back(ListedInstance(m_played[i], "M" + std::to_string(i), i));
    ASSERT_TRUE(WriteDeviceFiles(instances, {}));
    StartAgent();
    for (size_t i = 0, n = 0; i < m_played.size(); ++i)
        if (m_listed[i])
            MarkConnected(static_cast<int>(n++), false);
}

void CCopyPasteRig::RemoveAndRestart(int device)
{
    Stop();
    m_listed[device] = false;
    Start();
}

CDeviceInstanceEx CCopyPasteRig::Listed(int device)
{
    int position = 0;
    for (int i = 0; i < device; ++i)
        position += m_listed[i] ? 1 : 0;
    return Instance(position);
}

CDSPDataBase* CCopyPasteRig::Image(int device)
{
    CDeviceDataManager* manager = Agent()->GetDataManager(Listed(device).Instance);
    return manager != NULL ? manager->GetDSPDataBase() : NULL;
}

UXK::CUIObjectButtonDevice* CCopyPasteRig::Tile(int device, int channel)
{
    Gdiplus::PointF at(0, 0);
    Gdiplus::SizeF size(80, 80);
    m_tiles.emplace_back(new UXK::CUIObjectButtonDevice(Listed(device), channel, 0, at, size, UXK::DrawShape::ButtonDevice));
    return m_tiles.back().get();
}

CopyPasteClipboard CCopyPasteRig::Record(int device, int channel, int side, std::vector<int> copyIds)
{
    const CDeviceInstanceEx source = Listed(device);
    CopyPasteClipboard record;
    record.Instance = source.Instance;
    record.Channel = channel;
    record.Side = side;
    record.DeviceName = source.DeviceName;
    record.DeviceType = source.DeviceType;
    record.NickName = source.NickName;
    record.Items = copyIds;
    return record;
}

void CCopyPasteRig::SeedPeq(int device, int channel, int side, float base)
{
    CDSPDataBase* image = Image(device);
    ASSERT_NE(image, nullptr);
    const CDeviceInstanceEx instance = Listed(device);
    const std::vector<CopyPasteFrame> frames = GetCopyPasteItemFrames(2013, side);
    int last = -1;
    for (size_t band = 0; band < frames.size(); ++band)
    {
        PeqBand v = {};
        v.Freq = base + 100.0f * band;
        v.Qfact = 0.5f + 0.25f * band;
        v.Boost = -6.0f + 0.5f * band;
        v.Bypass = band % 2;
        image->SetPeqBand(channel, side, static_cast<UINT>(band), v);
        Agent()->SendValueTo(instance, image, frames[band].blockCode, channel, frames[band].dbIndex,
                             frames[band].index, frames[band].sendClass, last);
    }
}
