// The copy/paste popup in real windows over a device manager whose devices
// the test peer plays: the copy mode's boxes and Apply filling the copy
// record, the paste mode's boxes and Apply pasting only copied items, Escape
// emptying the record, and the refusals. Screenshots of both modes.
#include "CopyPasteRig.h"

#include <gdiplus.h>

#include <functional>
#include <string>

#include "../../support/GlyphCheck.h"
#include "CopyPasteResource.h"
#include "MainWindowViews.h"
#include "OrmixFormCopyPaste.h"
#include "ProgramRun.h"

namespace
{

// What the popup's result box was asked to show.
std::vector<std::pair<std::wstring, std::wstring>> g_boxes;
INT_PTR RecordBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
{
    g_boxes.emplace_back(kind, message);
    return IDOK;
}

// Steps run one per timer tick inside the popup's modal loop, so that the
// messages each step posts are handled before the next step looks. The popup
// is found by its own window, not as the active one: a window of a test
// running beside this one may hold the activation. A popup whose steps stop
// coming is closed, so that the test fails instead of waiting for ever.
std::vector<std::function<void(HWND)>> g_steps;
size_t g_next = 0;
int g_idleTicks = 0;
bool g_seenShown = false;
CWnd* g_running = nullptr;
const int kMaxIdleTicks = 400;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND popup = g_running != nullptr ? g_running->GetSafeHwnd() : NULL;
    if (popup == NULL)
        return;
    // A step runs from the tick after the one that first saw the popup shown,
    // once the popup has set up its boxes.
    const bool shown = ::IsWindowVisible(popup) != FALSE;
    const bool settled = shown && g_seenShown;
    g_seenShown = shown;
    if (g_next >= g_steps.size() || !settled) {
        if (++g_idleTicks == kMaxIdleTicks) {
            ADD_FAILURE() << "the popup was still open " << kMaxIdleTicks << " ticks after its last step";
            ::PostMessageW(popup, WM_COMMAND, IDCANCEL, 0);
        }
        return;
    }
    g_idleTicks = 0;
    g_steps[g_next++](popup);
}

INT_PTR RunPopup(COrmixFormCopyPaste& popup, std::vector<std::function<void(HWND)>> steps)
{
    g_steps = steps;
    g_next = 0;
    g_idleTicks = 0;
    g_seenShown = false;
    g_running = &popup;
    g_boxes.clear();
    const UINT_PTR timer = ::SetTimer(NULL, 0, 150, OnTick);
    const INT_PTR result = popup.DoModal();
    ::KillTimer(NULL, timer);
    g_running = nullptr;
    EXPECT_EQ(g_next, steps.size()) << "the popup ended before every step ran";
    return result;
}

bool Ticked(HWND popup, int id)
{
    return ::SendDlgItemMessageW(popup, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Apply and Close: the press and the release reach the button in one posted
// message, which the popup handles after the step (Apply pastes in its own
// pumping loop).
void Press(HWND popup, int id)
{
    HWND control = ::GetDlgItem(popup, id);
    ASSERT_NE(control, nullptr) << id;
    ::PostMessageW(control, BM_CLICK, 0, 0);
}

// A box toggles only where it is the window under the point, and a window of
// a test running beside this one may cover it or take the focus: the popup
// goes on top and the click is given again until the box has changed.
void Toggle(HWND popup, int id)
{
    HWND control = ::GetDlgItem(popup, id);
    ASSERT_NE(control, nullptr) << id;
    const bool before = Ticked(popup, id);
    for (int attempt = 0; attempt < 20 && Ticked(popup, id) == before; ++attempt)
    {
        if (attempt > 0)
            ::Sleep(50);
        ::SetWindowPos(popup, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        ::SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
    EXPECT_NE(Ticked(popup, id), before) << id << " did not take the click";
}

int Width(HWND window)
{
    RECT r;
    ::GetWindowRect(window, &r);
    return r.right - r.left;
}

// Every side of a group box's frame lies inside the box: painted into a
// picture of the box's own size, each side shows the white frame, the right
// and bottom ones on the box's last pixels.
void ExpectWholeFrame(CSxGroupBox& box, const char* what)
{
    CRect client;
    box.GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    ASSERT_GT(w, 40) << what;
    ASSERT_GT(h, 40) << what;
    HDC screen = ::GetDC(NULL);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::FillRect(dc, &client, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    box.Paint(CDC::FromHandle(dc));
    auto white = [&](int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (::GetPixel(dc, x, y) == RGB(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(white(0, h / 2, w / 4, h / 2)) << what << ": left side";
    EXPECT_TRUE(white(w / 4, 0, w / 4, h / 4)) << what << ": top side";
    EXPECT_TRUE(white(w - 3, h / 2, w - 1, h / 2)) << what << ": right side";
    EXPECT_TRUE(white(w / 2, h - 3, w / 2, h - 1)) << what << ": bottom side";
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(NULL, screen);
}

class CopyPastePopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gCopyPasteClipboard.Clear();
        SetLayeredMessageBoxHandler(RecordBox);
        m_target = m_rig.Add(peer::Family::XeXu9x9);
        m_source = m_rig.Add(peer::Family::XeXu9x9);
        m_rig.Start();
    }
    void TearDown() override
    {
        SetLayeredMessageBoxHandler(NULL);
        gCopyPasteClipboard.Clear();
    }

    // Copies those items of the source's input channel 1 through the popup.
    void CopyThroughPopup(std::vector<int> ids)
    {
        COrmixFormCopyPaste popup({m_rig.Tile(m_source, 0)}, TRUE, L"Copy", NULL);
        std::vector<std::function<void(HWND)>> steps;
        for (int id : ids)
            steps.push_back([id](HWND p) { Toggle(p, id); });
        steps.push_back([](HWND p) { Press(p, IDOK); });
        ASSERT_EQ(RunPopup(popup, steps), IDOK);
    }

    CCopyPasteRig m_rig;
    int m_target = 0;
    int m_source = 0;
};
}  // namespace

TEST_F(CopyPastePopup, CopyModeOffersTheSourcesItemsAndApplyFillsTheRecord)
{
    COrmixFormCopyPaste popup({m_rig.Tile(m_target, 2), m_rig.Tile(m_source, 0)}, TRUE, L"Copy", NULL);
    int copyWidth = 0;
    const INT_PTR result = RunPopup(popup, {
        [&](HWND p) {
            copyWidth = Width(p);
            // A 4-in/4-out input offers five items; no paste side.
            for (int id : {1001, 1002, 1004, 1012, 1013})
                EXPECT_NE(::GetDlgItem(p, id), nullptr) << id;
            for (int id : {1003, 1005, 2013})
                EXPECT_EQ(::GetDlgItem(p, id), nullptr) << id;
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, IDC_GROUP_PASTE)));
            ExpectWholeFrame(popup.m_grpCopy, "copy mode's Copy group");
            int hangul = 0;
            EXPECT_EQ("", HangulBoxesIn(p, &hangul)) << "적용 and 닫기 in the buttons' own font";
            EXPECT_EQ(hangul, 4);
            Toggle(p, 1013);
            Toggle(p, 1002);
            Toggle(p, 1002);  // cleared again
            Toggle(p, 1002);  // and ticked: once, at the end
        },
        [&](HWND p) {
            EXPECT_TRUE(Ticked(p, 1013));
            EXPECT_TRUE(Ticked(p, 1002));
            EXPECT_FALSE(Ticked(p, 1001));
            EXPECT_EQ(popup.m_vecCopyIds, (std::vector<int>{1013, 1002}));
            ::RedrawWindow(p, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveScreenshot(L"app_copypaste_copy");
            Press(p, IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    const CDeviceInstanceEx source = m_rig.Listed(m_source);
    EXPECT_EQ(gCopyPasteClipboard.Instance, source.Instance);  // the last tile handed in
    EXPECT_EQ(gCopyPasteClipboard.DeviceType, source.DeviceType);
    EXPECT_EQ(gCopyPasteClipboard.Channel, 0);
    EXPECT_EQ(gCopyPasteClipboard.Side, 0);
    EXPECT_EQ(gCopyPasteClipboard.Items, (std::vector<int>{1013, 1002}));
    EXPECT_EQ(GetCopyPasteItemCount(), 2);
    EXPECT_GT(copyWidth, 0);

    // Nothing ticked: Apply leaves the record as it was; Close never changes it.
    for (int button : {IDOK, IDCANCEL})
    {
        COrmixFormCopyPaste again({m_rig.Tile(m_target, 1)}, TRUE, L"Copy", NULL);
        const INT_PTR r = RunPopup(again, {[&](HWND p) {
            if (button == IDCANCEL)
                Toggle(p, 1013);
            Press(p, button);
        }});
        EXPECT_EQ(r, button);
        EXPECT_EQ(gCopyPasteClipboard.Instance, source.Instance);
        EXPECT_EQ(GetCopyPasteItemCount(), 2);
    }

    // Without a tile the copy popup is refused, never indexed.
    COrmixFormCopyPaste none({}, TRUE, L"Copy", NULL);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
}

// The main window's wait window as the popup asks for it: each hold and release,
// with the frames the target device had received by then.
struct WaitWindowRecorder : IMainWindowViews
{
    std::function<size_t()> frames;
    std::vector<std::pair<bool, size_t>> holds;
    void HoldWaitWindow(bool hold) override { holds.emplace_back(hold, frames()); }
    WaitWindowRecorder() { SetMainWindowViews(this); }
    ~WaitWindowRecorder() override { SetMainWindowViews(NULL); }
};

TEST_F(CopyPastePopup, PasteModePastesOnlyCopiedItemsIntoEveryTarget)
{
    CopyThroughPopup({1013, 1002});
    WaitWindowRecorder waits;
    waits.frames = [&] { return m_rig.m_peer.Received(m_rig.PeerId(m_target)).size(); };
    const size_t framesBefore = waits.frames();
    COrmixFormCopyPaste popup({m_rig.Tile(m_target, 1), m_rig.Tile(m_target, 0)}, FALSE, L"Paste", NULL);
    const INT_PTR result = RunPopup(popup, {
        [&](HWND p) {
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(p, IDC_GROUP_PASTE)));
            ExpectWholeFrame(popup.m_grpCopy, "paste mode's Copy group");
            ExpectWholeFrame(popup.m_grpPaste, "paste mode's Paste group");
            // The record's items are shown ticked and fixed; the paste side starts with them.
            for (int id : {1013, 1002})
            {
                EXPECT_TRUE(Ticked(p, id)) << id;
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(p, id))) << id;
            }
            EXPECT_FALSE(Ticked(p, 1001));
            for (int id = 2001; id <= 2013; ++id)
                EXPECT_EQ(Ticked(p, id), id == 2013 || id == 2002) << id;
            Toggle(p, 2003);  // MIXER was not copied
        },
        [&](HWND p) {
            EXPECT_TRUE(Ticked(p, 2003));
            ::RedrawWindow(p, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveScreenshot(L"app_copypaste_paste");
            Press(p, IDOK);
            // Taken while the paste pumps between frames: it must change nothing.
            ::PostMessageW(p, WM_KEYDOWN, VK_ESCAPE, 0);
        },
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].first, L"1Button Information");
    EXPECT_EQ(g_boxes[0].second, L"2개의 항목을 붙여넣기 완료했습니다.\n\n- LEVEL\n- PEQ");
    // The wait window is held while the frames go out: from before the first to after the last was handed on.
    ASSERT_EQ(waits.holds.size(), 2u);
    EXPECT_TRUE(waits.holds[0].first);
    EXPECT_EQ(waits.holds[0].second, framesBefore);
    EXPECT_FALSE(waits.holds[1].first);
    EXPECT_GT(waits.holds[1].second, framesBefore);
    // (17 PEQ bands + level + mute) per channel, written then stored.
    EXPECT_TRUE(PumpUntil([&] { return m_rig.m_peer.Received(m_rig.PeerId(m_target)).size() >= 76; }, 20000));
    EXPECT_EQ(GetCopyPasteItemCount(), 2);  // Escape during the paste left the record
    // The working members hold the last target: tiles of one device keep their order.
    EXPECT_EQ(popup.m_nChannel, 0);
}

TEST_F(CopyPastePopup, EscapeEmptiesTheRecordAndKeepsThePopupOpen)
{
    CopyThroughPopup({1002});
    COrmixFormCopyPaste popup({m_rig.Tile(m_target, 0)}, FALSE, L"Paste", NULL);
    const INT_PTR result = RunPopup(popup, {
        [](HWND p) {
            EXPECT_TRUE(Ticked(p, 2002));
            ::PostMessageW(p, WM_KEYDOWN, VK_ESCAPE, 0);
        },
        [&](HWND p) {
            EXPECT_TRUE(::IsWindowVisible(p));
            EXPECT_EQ(GetCopyPasteItemCount(), 0);
            EXPECT_FALSE(Ticked(p, 2002));
            EXPECT_FALSE(Ticked(p, 1002));
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(p, 1002)));  // stays fixed
            Toggle(p, 2002);
            Press(p, IDOK);
        },
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].first, L"Error");  // nothing pasted is never reported as a success
    EXPECT_TRUE(PumpUntil([] { return false; }, 300) || m_rig.m_peer.Received(m_rig.PeerId(m_target)).empty());
    EXPECT_TRUE(m_rig.m_peer.Received(m_rig.PeerId(m_target)).empty());
}
