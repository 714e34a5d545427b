// The limiter canvas against the real device manager over UDP on 127.0.0.1
// to the device test peer (hidden canvases, a real pump through the
// framework's pre-translation), and as a real window with its picture.
#include <cmath>
#include <memory>

#include "PeerCanvasRig.h"
#include "UICanvasLimiter.h"
#include "UIObjectButtonBand.h"
#include "UIObjectChartGaroMeter.h"
#include "UIObjectChartLimiter.h"
#include "ViewMessages.h"

using namespace Gdiplus;
using namespace UXK;
using viewsrig::FrameValue;

namespace {

class LimiterCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCurrentTabAlias(L"Main");
        m_rig.reset(new viewsrig::CPeerCanvasRig(L"limiter"));
        m_rig->Start(2);
        m_host.reset(new canvastest::CHostWindow(false, 560, 640));
        m_canvas.reset(new CUICanvasLimiter());
        ASSERT_TRUE(m_canvas->Create(viewsrig::CanvasClass(), L"Limiter", WS_CHILD | WS_VISIBLE, CRect(2, 0, 500, 500),
                                     m_host->Wnd(), 5000));
        canvastest::PumpPending();
    }
    void TearDown() override
    {
        SetCurrentTabAlias(L"Main");
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        for (CUIObjectButtonDevice* tile : m_tiles)
            tile->Release();
        m_host.reset();
        m_rig.reset();
    }
    void Show(int device, int channel, int side)
    {
        m_canvas->PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(device)),
                              MAKELPARAM(channel, side));
        canvastest::PumpPending();
        ASSERT_EQ(m_canvas->GetDevice().Instance, m_rig->Number(device));
    }
    void Post(UINT message, WPARAM wParam, LPARAM lParam) { m_canvas->PostMessage(message, wParam, lParam); }
    LimiterParam Record(int device, int channel)
    {
        LimiterParam record = {};
        m_rig->Image(device)->GetLimiter(static_cast<UINT>(channel), 0, record);
        return record;
    }
    POINT Screen(float x, float y) const
    {
        POINT p = {static_cast<LONG>(std::lround(x)), static_cast<LONG>(std::lround(y))};
        ::ClientToScreen(m_canvas->GetSafeHwnd(), &p);
        return p;
    }
    CUIObjectChartLimiter* Chart() { return m_canvas->GetLimiterChart(); }
    // The knob dragged to the threshold's x: the chart posts the change.
    void DragTo(float threshold)
    {
        const POINT p = Screen(Chart()->ValueToPoint(threshold).X, 150);
        ::SetCursorPos(p.x, p.y);
        Chart()->OnDrag(m_canvas.get(), 0, CPoint(p));
    }

    std::unique_ptr<viewsrig::CPeerCanvasRig> m_rig;
    std::unique_ptr<canvastest::CHostWindow> m_host;
    std::unique_ptr<CUICanvasLimiter> m_canvas;
    std::vector<CUIObjectButtonDevice*> m_tiles;
};

} // namespace

TEST_F(LimiterCanvasTest, ARefreshShowsTheImagesRecordOnEitherSide)
{
    // The image defaults: attack 12800 is shown as it is, beyond the fader's scale.
    Show(0, 1, 0);
    EXPECT_FLOAT_EQ(Chart()->GetStoredValue(), 0);
    EXPECT_FLOAT_EQ(m_canvas->GetThresholdFader()->GetValue(), 0);
    EXPECT_FLOAT_EQ(m_canvas->GetAttackFader()->GetValue(), 12800);
    EXPECT_FLOAT_EQ(m_canvas->GetAttackFader()->GetShownValue(), 12800);
    EXPECT_FLOAT_EQ(m_canvas->GetReleaseFader()->GetValue(), 12);
    // The image keeps one record per channel: a page on the output side shows it too.
    LimiterParam record = {20, 0, 300, -7.0f};
    m_rig->Image(0)->SetLimiter(2, 0, record);
    Show(0, 2, 1);
    EXPECT_FLOAT_EQ(Chart()->GetStoredValue(), -7);
    EXPECT_FLOAT_EQ(m_canvas->GetThresholdFader()->GetValue(), -7);
    EXPECT_FLOAT_EQ(m_canvas->GetAttackFader()->GetValue(), 300);
    EXPECT_FLOAT_EQ(m_canvas->GetReleaseFader()->GetValue(), 20);
    // A release beyond the scale (5-23) too; set on the fader, a value comes onto the scale.
    record.Decay = 25;
    m_rig->Image(0)->SetLimiter(2, 0, record);
    Show(0, 2, 0);
    EXPECT_FLOAT_EQ(m_canvas->GetReleaseFader()->GetValue(), 25);
    m_canvas->GetReleaseFader()->SetValue(30);
    EXPECT_FLOAT_EQ(m_canvas->GetReleaseFader()->GetValue(), 23);
}

TEST_F(LimiterCanvasTest, AChartDragMovesTheFaderSendsIndex3PerMoveAndTheDropWritesThenStores)
{
    Show(0, 1, 0);
    const RectF knob = Chart()->GetKnob()->GetPosition();
    Chart()->m_ptDown = Screen(knob.X + knob.Width / 2, knob.Y + knob.Height / 2);
    Chart()->OnDragEnter(m_canvas.get(), 0, CPoint(Chart()->m_ptDown));
    const float moves[] = {2, 4, 5};
    for (size_t i = 0; i < 3; ++i) {
        DragTo(moves[i]);
        ASSERT_TRUE(m_rig->WaitFrames(0, i + 1)) << i;
        EXPECT_FLOAT_EQ(m_canvas->GetThresholdFader()->GetValue(), moves[i]);
        const peer::ReceivedFrame f = m_rig->Frames(0)[i];
        EXPECT_EQ(f.bytes[2], 'W');
        EXPECT_EQ(f.bytes[3], 9);      // the limiter block
        EXPECT_EQ(f.bytes[4], 3);      // its threshold
        EXPECT_EQ(f.bytes[5], 1);      // the channel shown
        EXPECT_FLOAT_EQ(FrameValue<float>(f), moves[i]);
    }
    DragTo(6);
    Chart()->OnDragLeave(m_canvas.get(), 0, CPoint(0, 0));
    ASSERT_TRUE(m_rig->WaitFrames(0, 6));
    canvastest::PumpPending();
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0), "WWWWWS");
    EXPECT_FLOAT_EQ(FrameValue<float>(frames[4]), 6.0f);
    EXPECT_EQ(frames[5].bytes[4], 3);
    // Handed on 100 ms apart (queue jitter aside).
    EXPECT_GE(frames[5].atMs - frames[4].atMs, 75.0);
    const LimiterParam stored = Record(0, 1);
    EXPECT_FLOAT_EQ(stored.Threshold, 6.0f);
    EXPECT_EQ(stored.Attack, 12800);   // only the threshold was edited
    EXPECT_EQ(stored.Decay, 12);
}

TEST_F(LimiterCanvasTest, EachFaderSendsItsOwnPartAndWritesOnlyThatField)
{
    Show(0, 0, 0);
    struct Case {
        WPARAM sender;
        float value;
        int index;
        float threshold;
        int attack, decay;
    } cases[] = {
        {1, 4, 3, 4, 12800, 12},       // threshold fader
        {2, 500, 1, 4, 500, 12},       // attack fader
        {3, 7, 2, 4, 500, 7},          // release fader
        {0, -3, 3, -3, 500, 7},        // the chart, with the fader following it
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        CUIObjectChartMeter* from = c.sender == 0   ? static_cast<CUIObjectChartMeter*>(Chart())
                                    : c.sender == 1 ? m_canvas->GetThresholdFader()
                                    : c.sender == 2 ? m_canvas->GetAttackFader()
                                                    : m_canvas->GetReleaseFader();
        if (c.sender == 0)
            Chart()->SetValue(c.value);
        else
            static_cast<CUIObjectChartGaroMeter*>(from)->SetValue(c.value);
        Post(UWM_VALUE_CHANGING, c.sender, static_cast<LPARAM>(c.value));
        ASSERT_TRUE(m_rig->WaitFrames(0, ++sent)) << c.sender;
        const peer::ReceivedFrame f = m_rig->Frames(0).back();
        EXPECT_EQ(f.bytes[4], c.index) << c.sender;
        if (c.index == 1)
            EXPECT_EQ(FrameValue<WORD>(f), c.attack);
        else if (c.index == 2)
            EXPECT_EQ(f.bytes[8], c.decay);
        else
            EXPECT_FLOAT_EQ(FrameValue<float>(f), c.threshold);
        const LimiterParam r = Record(0, 0);
        EXPECT_FLOAT_EQ(r.Threshold, c.threshold) << c.sender;
        EXPECT_EQ(r.Attack, c.attack) << c.sender;
        EXPECT_EQ(r.Decay, c.decay) << c.sender;
        EXPECT_EQ(m_canvas->GetPart(), c.index);
    }
    EXPECT_FLOAT_EQ(m_canvas->GetThresholdFader()->GetValue(), -3);
}

TEST_F(LimiterCanvasTest, GroupChangesSendOnlyANewRecordAndTheDropStoresEveryMember)
{
    SetCurrentTabAlias(L"Group_limiter_test");
    CDeviceInstanceEx first = m_rig->Instance(0);
    CDeviceInstanceEx second = m_rig->Instance(1);
    second.DataManager = nullptr;   // a member the device manager has no data for
    m_tiles = {viewsrig::MakeTile(first, 0), viewsrig::MakeTile(second, 1)};
    m_canvas->SetGroupMembers(m_tiles);
    // The first change goes out although the threshold is still 0; the same record again does not.
    Post(UWM_VALUE_CHANGING, 1, 0);
    ASSERT_TRUE(m_rig->WaitFrames(0, 1));
    Post(UWM_VALUE_CHANGING, 1, 0);
    canvastest::PumpPending();
    m_canvas->GetThresholdFader()->SetValue(-5);
    Post(UWM_VALUE_CHANGED, 1, -5);
    ASSERT_TRUE(m_rig->WaitFrames(0, 3));
    ASSERT_TRUE(m_rig->WaitFrames(1, 1));
    canvastest::PumpPending();
    EXPECT_EQ(m_rig->Letters(0), "WWS");
    EXPECT_EQ(m_rig->Letters(1), "S");   // no data: no write, but the store
    EXPECT_FLOAT_EQ(FrameValue<float>(m_rig->Frames(0)[1]), -5.0f);
    EXPECT_FLOAT_EQ(Record(0, 0).Threshold, -5.0f);
    EXPECT_EQ(Record(0, 0).Attack, 12800);
}

TEST_F(LimiterCanvasTest, DeviceDataReloadsOnlyOnAPageOfTheDeviceShown)
{
    Show(0, 3, 0);
    LimiterParam record = {9, 0, 40, 11.0f};
    m_rig->Image(0)->SetLimiter(3, 0, record);
    struct Case { WPARAM wParam; DWORD lParam; bool reloads; } cases[] = {
        {static_cast<WPARAM>(m_rig->Number(0)), 0x0C0003F0, true},
        {static_cast<WPARAM>(m_rig->Number(0)), 0x03000309, false},   // a single limiter parameter
        {static_cast<WPARAM>(m_rig->Number(1)), 0x0C0003F0, false},   // another device's page
    };
    for (const Case& c : cases) {
        Chart()->SetValue(0);
        Post(UWM_DEVICE_DATA, c.wParam, static_cast<LPARAM>(c.lParam));
        canvastest::PumpPending();
        EXPECT_FLOAT_EQ(Chart()->GetStoredValue(), c.reloads ? 11.0f : 0.0f) << std::hex << c.lParam;
    }
}

TEST_F(LimiterCanvasTest, TheWholePictureIsShownFromCreationAtTheParentsCorner)
{
    CRect box;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(m_canvas->GetSafeHwnd(), region), ERROR);
    ::GetRgnBox(region, &box);
    ::DeleteObject(region);
    // A rounded region's box ends one pixel inside its rectangle: the whole 520 x 600.
    EXPECT_EQ(std::vector<LONG>({box.left, box.top, box.right, box.bottom}), std::vector<LONG>({0, 0, 519, 599}));
    CRect placed;
    m_canvas->GetWindowRect(&placed);
    m_host->Wnd()->ScreenToClient(&placed);
    EXPECT_EQ(std::vector<LONG>({placed.left, placed.top, placed.right, placed.bottom}),
              std::vector<LONG>({0, 0, 520, 600}));
    // The faders stand below the chart, one under the other.
    EXPECT_FLOAT_EQ(m_canvas->GetThresholdFader()->GetPosition().Y, 474);
    EXPECT_FLOAT_EQ(m_canvas->GetAttackFader()->GetPosition().Y, 514);
    EXPECT_FLOAT_EQ(m_canvas->GetReleaseFader()->GetPosition().Y, 554);
    MSG escape = {m_canvas->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(m_canvas->PreTranslateMessage(&escape));
}

TEST_F(LimiterCanvasTest, PicturesOfTheCanvasWithItsCurve)
{
    Show(0, 0, 0);
    viewsrig::Picture(*m_canvas, L"limiter_default.png");
    Chart()->SetValue(12);
    m_canvas->GetThresholdFader()->SetValue(12);
    m_canvas->GetAttackFader()->SetValue(2500);
    m_canvas->GetReleaseFader()->SetValue(20);
    m_canvas->SetFocus();
    canvastest::PumpPending();
    viewsrig::Picture(*m_canvas, L"limiter_threshold_12_focused.png");
}

TEST_F(LimiterCanvasTest, AChangeArrivingDuringACommitsPumpRunsAfterItAndIsNotLost)
{
    Show(0, 0, 0);
    m_canvas->GetThresholdFader()->SetValue(8);
    Post(UWM_VALUE_CHANGED, 1, 8);
    // Taken from the queue by the commit's own pump, while the commit waits.
    m_canvas->GetAttackFader()->SetValue(900);
    Post(UWM_VALUE_CHANGING, 2, 900);
    ASSERT_TRUE(m_rig->WaitFrames(0, 3));
    canvastest::PumpPending();
    const std::vector<peer::ReceivedFrame> frames = m_rig->Frames(0);
    EXPECT_EQ(m_rig->Letters(0), "WSW");
    EXPECT_EQ(frames[0].bytes[4], 3);
    EXPECT_EQ(frames[1].bytes[4], 3);
    EXPECT_EQ(frames[2].bytes[4], 1);
    EXPECT_EQ(FrameValue<WORD>(frames[2]), 900);
    EXPECT_FLOAT_EQ(Record(0, 0).Threshold, 8.0f);
    EXPECT_EQ(Record(0, 0).Attack, 900);
}
