// The seven block tab pages: what their canvases are told for a selection, a
// menu command and each device report, and what they are not told.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DeviceTestRig.h"
#include "OrmixFormCrossover.h"
#include "OrmixFormGeq1.h"
#include "OrmixFormLimiter.h"
#include "OrmixFormMain.h"
#include "OrmixFormPeq1.h"
#include "OrmixFormPeq2.h"
#include "OrmixFormPreset.h"
#include "PostedMessageLog.h"
#include "ViewMessages.h"

namespace
{
class CPageRig : public CDeviceTestRig
{
public:
    CPageRig() : CDeviceTestRig(L"ormix-pages-", L"pages test main window", {UWM_DEVICE_DATA})
    {
        NameDetectSemaphore(L"pages");
        const PlayedDevice played = PlayUdp(peer::Family::XeXu9x9, "127.0.0.61");
        EXPECT_TRUE(WriteDeviceFiles({ListedInstance(played, "M0", 0)}, std::vector<CDeviceGroupEx>()));
        StartAgent();
        SetCurrentTabAlias(L"Main");
    }
};

// The instance the page's own canvas shows, -2 without one.
template <class Page>
int Shown(CBlockPage* page)
{
    const auto* canvas = static_cast<Page*>(page)->GetCanvas();
    return canvas != nullptr ? canvas->GetDevice().Instance : -2;
}

struct PageCase
{
    const char* name;
    std::function<CBlockPage*(CWnd*)> make;
    std::function<int(CBlockPage*)> shown;
    UINT canvasId;
    const wchar_t* title;
    int sideShown;  // -1: the side given
    bool relaysAcks;
    bool relaysStoreAcks;
    bool relaysDetection;
    int width;  // of the canvas on a 700 px page in an 800 px host: each canvas sizes itself
};

const PageCase PAGES[] = {
    {"Main", [](CWnd* p) { return new COrmixFormMain(p); }, Shown<COrmixFormMain>, 5300, L"Main", -1, true, false, true, 800},
    {"Preset", [](CWnd* p) { return new COrmixFormPreset(p); }, Shown<COrmixFormPreset>, 5700, L"Preset", 0, false, false, false, 700},
    {"Crossover", [](CWnd* p) { return new COrmixFormCrossover(p); }, Shown<COrmixFormCrossover>, 5300, L"Crossover", -1, true, true, false, 700},
    {"Limiter", [](CWnd* p) { return new COrmixFormLimiter(p); }, Shown<COrmixFormLimiter>, 5000, L"Limiter", -1, false, false, false, 520},
    {"Geq", [](CWnd* p) { return new COrmixFormGeq1(p); }, Shown<COrmixFormGeq1>, 9000, L"Graphic Equalizer", 0, false, false, false, 700},
    {"Input Peq", [](CWnd* p) { return new COrmixFormPeq1(p); }, Shown<COrmixFormPeq1>, 6000, L"Parametric Equalizer", 0, false, false, false, 700},
    {"Output Peq", [](CWnd* p) { return new COrmixFormPeq2(p); }, Shown<COrmixFormPeq2>, 6200, L"Parametric Equalizer", 1, false, false, false, 700},
};

// A plain window in place of the client tab control.
struct Host
{
    CWnd wnd;
    Host()
    {
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"pages host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 500), NULL, 0);
    }
    ~Host() { wnd.DestroyWindow(); }
};

// The program's message loop: the canvases take their messages before they are dispatched.
template <class Done>
bool Pump(Done done, DWORD timeoutMs)
{
    return PumpUntil(done, timeoutMs, [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
}

void Drain() { Pump([] { return false; }, 0); }
}  // namespace

class BlockPages : public testing::Test
{
protected:
    // What the page's canvas window took of that message.
    size_t Count(CBlockPage& page, UINT message) const { return log.Count(page.Canvas().GetSafeHwnd(), message); }
    std::vector<CPostedMessageLog::Entry> Got(CBlockPage& page) const { return log.To(page.Canvas().GetSafeHwnd()); }

    CPageRig rig;
    CPostedMessageLog log;
};

TEST_F(BlockPages, ASelectionReachesTheCanvasWithThePagesSide)
{
    Host host;
    const CDeviceInstanceEx device = rig.Instance(0);
    for (const PageCase& c : PAGES)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CBlockPage> page(c.make(&host.wnd));
        ASSERT_TRUE(page->CreatePage(&host.wnd));
        ASSERT_TRUE(page->HasOwnCanvas());
        ASSERT_NE(page->Canvas().GetSafeHwnd(), nullptr);
        EXPECT_EQ(c.canvasId, static_cast<UINT>(page->Canvas().GetDlgCtrlID()));
        CString title;
        page->Canvas().GetWindowText(title);
        EXPECT_STREQ(c.title, title);

        page->SetDevice(device, 3, 1);  // a channel every canvas takes (the EQs have four)
        ASSERT_TRUE(Pump([&] { return Count(*page, UWM_UPDATE_UI_REFRESH) == 1; }, 5000));
        const CPostedMessageLog::Entry refresh = Got(*page).back();
        EXPECT_EQ(static_cast<WPARAM>(device.Instance), refresh.wParam);
        EXPECT_EQ(3, LOWORD(refresh.lParam));
        EXPECT_EQ(c.sideShown < 0 ? 1 : c.sideShown, HIWORD(refresh.lParam));
        EXPECT_EQ(device.Instance, page->m_device.Instance);
        // The canvas itself takes the device it was told.
        EXPECT_TRUE(Pump([&] { return c.shown(page.get()) == device.Instance; }, 5000));

        // An instance no device has: the page keeps the empty device and tells the canvas nothing.
        CDeviceInstanceEx gone = device;
        gone.Instance = 4711;
        page->SetDevice(gone, 2, 0);
        Drain();
        EXPECT_EQ(-1, page->m_device.Instance);
        EXPECT_EQ(1u, Count(*page, UWM_UPDATE_UI_REFRESH));
        EXPECT_EQ(device.Instance, c.shown(page.get()));
        page->DestroyWindow();
    }
}

TEST_F(BlockPages, MenuCommandsAndDeviceReportsAreRelayed)
{
    Host host;
    const int instance = rig.Instance(0).Instance;
    for (const PageCase& c : PAGES)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CBlockPage> page(c.make(&host.wnd));
        page->CreatePage(&host.wnd);
        page->SendMessage(UWM_MENU_COMMAND, 7, MAKELPARAM(11, 4));
        page->SendMessage(UWM_DEVICE_DATA, instance, 0x01020304);
        page->SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(0xFFFFFFFFu), 0x01020304);  // as the device layer posts -1
        page->SendMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(-1), 0x01020304);
        page->SendMessage(UWM_DEVICE_WRITE_ACK, instance, 0x14);
        page->SendMessage(UWM_DEVICE_STORE_ACK, instance, 0x14);
        page->SendMessage(UWM_DETECT_FINISHED, 3, 4);
        Drain();
        CBlockPage& canvas = *page;
        ASSERT_EQ(1u, Count(canvas, UWM_MENU_COMMAND));
        for (const CPostedMessageLog::Entry& m : Got(canvas))
        {
            if (m.message == UWM_MENU_COMMAND)
            {
                EXPECT_EQ(0u, m.wParam);
                EXPECT_EQ(MAKELPARAM(11, 4), m.lParam);
            }
            if (m.message == UWM_DEVICE_DATA)
            {
                EXPECT_EQ(static_cast<WPARAM>(instance), m.wParam);
                EXPECT_EQ(0x01020304, m.lParam);
            }
            if (m.message == UWM_DETECT_FINISHED)
            {
                EXPECT_EQ(0u, m.wParam);
                EXPECT_EQ(0, m.lParam);
            }
        }
        EXPECT_EQ(1u, Count(canvas, UWM_DEVICE_DATA));
        EXPECT_EQ(c.relaysAcks ? 1u : 0u, Count(canvas, UWM_DEVICE_WRITE_ACK));
        EXPECT_EQ(c.relaysStoreAcks ? 1u : 0u, Count(canvas, UWM_DEVICE_STORE_ACK));
        EXPECT_EQ(c.relaysDetection ? 1u : 0u, Count(canvas, UWM_DETECT_FINISHED));
        page->DestroyWindow();
    }
}

TEST_F(BlockPages, CanvasesFitTheirPagesAndEnterOrEscapeCloseNothing)
{
    Host host;
    for (const PageCase& c : PAGES)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CBlockPage> page(c.make(&host.wnd));
        page->CreatePage(&host.wnd);
        CRect canvas;
        page->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        page->SendMessage(WM_CHAR, VK_ESCAPE, 0);
        page->SendMessage(WM_CHAR, VK_RETURN, 0);
        page->SendMessage(WM_COMMAND, IDOK, 0);
        page->SendMessage(WM_COMMAND, IDCANCEL, 0);
        Drain();
        EXPECT_TRUE(::IsWindow(page->GetSafeHwnd()));
        page->SetWindowPos(NULL, 0, 0, 700, 400, SWP_NOZORDER);
        page->Canvas().GetWindowRect(&canvas);
        host.wnd.ScreenToClient(&canvas);
        EXPECT_EQ(0, canvas.left);
        EXPECT_EQ(c.width, canvas.Width());
        page->DestroyWindow();
    }
}
