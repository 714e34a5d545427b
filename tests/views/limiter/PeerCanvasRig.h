// The device manager over UDP to the device test peer, with hidden canvases
// on a host window and a pump through the framework's pre-translation, for
// the limiter and crossover canvases' tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "DeviceTestRig.h"
#include "LayeredPictureCheck.h"
#include "UIBlockCanvas.h"
#include "UIObjectButtonDevice.h"

namespace viewsrig {

class CPeerCanvasRig : public CDeviceTestRig {
public:
    explicit CPeerCanvasRig(const wchar_t* name)
        : CDeviceTestRig(L"ormix-views-", L"views test main window",
                         {UWM_DEVICE_WRITE_ACK, UWM_DEVICE_STORE_ACK, UWM_DEVICE_DATA, 0x5C2})
    {
        NameDetectSemaphore(name);
    }

    // XE/XU-family devices, each on 127.0.0.1 at a port of its own.
    void Start(size_t devices)
    {
        std::vector<CDeviceInstanceEx> instances;
        for (size_t i = 0; i < devices; ++i) {
            m_played.push_back(PlayUdp(peer::Family::XeXu9x9, "127.0.0.1"));
            instances.push_back(ListedInstance(m_played.back(), "M" + std::to_string(i), i));
        }
        ASSERT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
        StartAgent();
        for (size_t i = 0; i < devices; ++i)
            MarkConnected(static_cast<int>(i), false);
    }

    // The writes and stores the device took, in order of arrival.
    std::vector<peer::ReceivedFrame> Frames(int device) const
    {
        std::vector<peer::ReceivedFrame> frames;
        for (const peer::ReceivedFrame& f : m_peer.Received(m_played[static_cast<size_t>(device)].peerId))
            if (f.accepted && f.bytes.size() >= 8 && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
                frames.push_back(f);
        return frames;
    }
    bool WaitFrames(int device, size_t count, DWORD timeoutMs = 10000)
    {
        return canvastest::PumpUntil([&] { return Frames(device).size() >= count; }, timeoutMs);
    }
    std::string Letters(int device) const
    {
        std::string letters;
        for (const peer::ReceivedFrame& f : Frames(device))
            letters += static_cast<char>(f.bytes[2]);
        return letters;
    }
    CDSPDataBase* Image(int device) { return Agent()->GetDataManager(Number(device))->GetDSPDataBase(); }

    std::vector<PlayedDevice> m_played;
};

// The value bytes of a frame as a value of type T.
template <typename T>
T FrameValue(const peer::ReceivedFrame& frame)
{
    T value{};
    if (frame.bytes.size() >= 8 + sizeof(T))
        memcpy(&value, &frame.bytes[8], sizeof(T));
    return value;
}

inline LPCWSTR CanvasClass()
{
    return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
}

// A channel tile of the device, as the device list makes them; owned by the test.
inline UXK::CUIObjectButtonDevice* MakeTile(const CDeviceInstanceEx& device, int channel)
{
    Gdiplus::PointF at(0, 0);
    Gdiplus::SizeF size(10, 10);
    return new UXK::CUIObjectButtonDevice(device, channel, 0, at, size, UXK::DrawShape::ButtonDevice);
}

// The canvas drawn as it paints itself, saved into the screenshots; its
// paints through their kept layers put the same picture on the screen.
inline void Picture(UXK::CUIBlockCanvas& canvas, const wchar_t* name)
{
    EXPECT_EQ(canvastest::CanvasPaintDifference(canvas), "") << "the layered paint of " << CStringA(name).GetString();
    CRect client;
    canvas.GetClientRect(&client);
    Gdiplus::Bitmap bitmap(client.Width(), client.Height(), PixelFormat32bppPARGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        canvas.DrawCanvas(&graphics, client.Width(), client.Height());
    }
    EXPECT_TRUE(canvastest::SaveScreenshot(bitmap, name)) << "screenshot";
}

} // namespace viewsrig
