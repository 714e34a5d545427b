// The Main canvas in a hidden page stack over the device manager and the
// test peer, with the device list host registered and a main window's
// answers recorded; mouse and keyboard messages are posted to the canvas and
// pumped through the framework's pre-translation, as the main loop does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DeviceListViewHost.h"
#include "PageCanvasRig.h"
#include "UICanvasMain.h"
#include "UIObjectChartDeviceListEx.h"

namespace pagetest {

class MainCanvasTest : public ::testing::Test {
protected:
    // The tray's tiles: 146 x 94 at x 54 + 150 i, y 550 for a 1000 x 700 page.
    static const int kWidth = 1000;
    static const int kHeight = 700;

    void SetUp() override;
    void TearDown() override;

    // Four devices: two 4-in/4-out (8 channels), a 2-in/4-out (6) and a ZYR-QT (4).
    void Start();
    void Start(const std::vector<PlayedModel>& models, const std::vector<CDeviceInstanceEx>& instances = {});
    void Open();
    void Close();

    UXK::CUIObjectChartDeviceListEx* Chart() { return m_canvas->GetChart(); }
    UXK::CUIObjectButtonDevice* Tile(int device, int channel);
    size_t PlacedCount(int device);
    Gdiplus::RectF Stored(int device, int channel);
    CPoint TrayCentre(int device) const { return CPoint(54 + 150 * device + 73, 550 + 47); }
    CPoint Centre(UXK::CUIObjectButtonDevice* tile);

    void Post(UINT message, WPARAM wParam, LPARAM lParam);
    void Press(CPoint at, UINT flags = 0);
    void Move(CPoint to, UINT flags = 0);
    void Release(CPoint at, UINT flags = 0);
    void Click(CPoint at, UINT flags = 0);
    // Press, a first move off the press point, the move to the end, release.
    void Drag(CPoint from, CPoint to, UINT flags = 0);
    void Place(int device, CPoint by);
    void MenuCommand(int page, int button);

    std::unique_ptr<CPageCanvasRig> m_rig;
    std::unique_ptr<CFakeMainWindow> m_main;
    CDeviceListViewHost m_host;
    std::unique_ptr<CPageStack> m_stack;
    std::unique_ptr<UXK::CUICanvasMain> m_canvas;
    static std::vector<std::wstring> s_boxes;
    static INT_PTR RecordBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*);
};

} // namespace pagetest
