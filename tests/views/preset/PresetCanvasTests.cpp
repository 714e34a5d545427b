// The Preset canvas in a hidden window: its grid covers every preset at the
// page widths, and picking, saving, recalling and deleting a preset go to
// the device test peer over UDP as the device expects them.
#include <memory>
#include <string>
#include <vector>

#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "PageCanvasRig.h"
#include "UICanvasPreset.h"
#include "UIObjectButtonPreset.h"
#include "ViewMessages.h"

using namespace UXK;
using pagetest::CPageCanvasRig;

namespace {

std::vector<std::wstring> g_questions;
INT_PTR AnswerYes(LPCWSTR, LPCWSTR message, BYTE, CWnd*)
{
    g_questions.push_back(message);
    return IDOK;
}

class PresetCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_questions.clear();
        SetLayeredMessageBoxHandler(&AnswerYes);
    }
    void TearDown() override
    {
        if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
            m_canvas->DestroyWindow();
        m_canvas.reset();
        m_stack.reset();
        m_rig.reset();
        SetLayeredMessageBoxHandler(nullptr);
    }

    void Open(int width, int height)
    {
        m_stack.reset(new pagetest::CPageStack(false, width, height));
        m_canvas.reset(new CUICanvasPreset());
        ASSERT_TRUE(m_canvas->Create(m_stack->Page()));
    }
    void Show(int device)
    {
        m_canvas->PostMessage(UWM_UPDATE_UI_REFRESH, static_cast<WPARAM>(m_rig->Number(device)), MAKELPARAM(0, 0));
        canvastest::PumpPending();
    }
    void Relay() { m_rig->RelayDeviceMessages(m_canvas.get()); canvastest::PumpPending(); }
    void Click(int number)
    {
        const Gdiplus::RectF p = m_canvas->GetTiles()[static_cast<size_t>(number - 1)]->GetPosition();
        m_canvas->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                              MAKELPARAM(static_cast<int>(p.X + p.Width / 2), static_cast<int>(p.Y + p.Height / 2)));
        m_canvas->PostMessage(WM_LBUTTONUP, 0,
                              MAKELPARAM(static_cast<int>(p.X + p.Width / 2), static_cast<int>(p.Y + p.Height / 2)));
        canvastest::PumpPending();
    }
    void Menu(int button)
    {
        m_canvas->PostMessage(UWM_MENU_COMMAND, 0, MAKELPARAM(10, button));
        canvastest::PumpPending();
    }
    CDSPDataBase* Image() { return m_rig->Agent()->GetDataManager(m_rig->Number(0))->GetDSPDataBase(); }

    std::unique_ptr<CPageCanvasRig> m_rig;
    std::unique_ptr<pagetest::CPageStack> m_stack;
    std::unique_ptr<CUICanvasPreset> m_canvas;
};

} // namespace

TEST_F(PresetCanvasTest, EveryPresetHasATileAtEveryWidth)
{
    struct Case { int width; int columns; int rows; int scrollStep; };
    // 40 rows of 48 px below the grid's top reach 1968; the band ends 60 above the bottom.
    const Case cases[] = {{778, 6, 40, 14}, {898, 7, 35, 11}, {1000, 7, 35, 11}, {50, 1, 240, 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Open(c.width, 700);
        EXPECT_EQ(CUICanvasPreset::GridColumns(c.width), c.columns);
        EXPECT_EQ(CUICanvasPreset::GridRows(c.columns), c.rows);
        const std::deque<CUIObjectButtonPreset*>& tiles = m_canvas->GetTiles();
        ASSERT_EQ(tiles.size(), 240u);
        for (size_t k = 0; k < tiles.size(); ++k) {
            EXPECT_EQ(tiles[k]->GetNumber(), static_cast<int>(k) + 1);
            EXPECT_EQ(tiles[k]->GetText(), CString(std::to_wstring(k + 1).c_str()));
            const Gdiplus::RectF p = tiles[k]->GetPosition();
            EXPECT_FLOAT_EQ(p.X, static_cast<float>((k % c.columns) * 120));
            EXPECT_FLOAT_EQ(p.Y, static_cast<float>(48 + (k / c.columns) * 48));
        }
        EXPECT_NE(m_canvas->GetScrollBar().GetStyle() & WS_VISIBLE, 0u);   // the grid does not fit 700 px
        EXPECT_EQ(m_canvas->GetScrollStep(), c.scrollStep);
        m_canvas->DestroyWindow();
        m_canvas.reset();
    }
}

TEST_F(PresetCanvasTest, PickSaveRecallAndDeleteReachTheDevice)
{
    m_rig.reset(new CPageCanvasRig());
    m_rig->Start({{peer::Family::XeXu9x9, 8}});
    // The device keeps a name for preset 5 and marks presets 5 and 9 used.
    const char stored[] = "Hall A";
    m_rig->m_peer.SetValue(m_rig->PeerId(0), 0x85, 5, 0, reinterpret_cast<const std::uint8_t*>(stored), sizeof stored);
    std::uint8_t map[32] = {};
    map[0] = 1 << 5;
    map[1] = 1 << 1;
    m_rig->m_peer.SetValue(m_rig->PeerId(0), 0x88, 0, 0, map, sizeof map);
    Open(1000, 700);
    Show(0);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'R', 0x88));
    ASSERT_TRUE(m_rig->WaitFor(UWM_DEVICE_DATA, 1, 5000));
    Relay();
    const std::deque<CUIObjectButtonPreset*>& tiles = m_canvas->GetTiles();
    // Each tile shows the used bit of its own number.
    EXPECT_EQ(tiles[4]->GetButtonState(), 3u);
    EXPECT_EQ(tiles[8]->GetButtonState(), 3u);
    EXPECT_EQ(tiles[5]->GetButtonState(), 0u);
    EXPECT_EQ(tiles[3]->GetButtonState(), 0u);

    // Pick: the name is asked for once, and shown when it comes.
    Click(5);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'R', 0x85));
    EXPECT_EQ(m_rig->FramesOf(0, 'R', 0x85)[0].bytes[4], 5);
    EXPECT_EQ(m_canvas->GetSelected(), 4);
    ASSERT_TRUE(canvastest::PumpUntil([&] {
        Relay();
        CString text;
        m_canvas->GetNameEdit().GetWindowText(text);
        return text == L"Hall A";
    }, 5000));
    Click(5);
    canvastest::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(m_rig->FramesOf(0, 'R', 0x85).size(), 1u);

    // Save: a Hangul name of 20 characters is stored cut to 16 whole ones (32 bytes).
    const CString name = L"가나다라마바사아자차카타파하거너더러머버";
    ASSERT_EQ(name.GetLength(), 20);
    m_canvas->GetNameEdit().SetWindowText(name);
    Menu(1);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0x85));
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0x81));
    EXPECT_TRUE(g_questions.empty());   // saving asks nothing
    const peer::ReceivedFrame written = m_rig->FramesOf(0, 'W', 0x85)[0];
    EXPECT_EQ(written.bytes[4], 5);
    char expected[64] = {};
    ::WideCharToMultiByte(949, 0, name.Left(16), 16, expected, sizeof expected, NULL, NULL);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.bytes.data()) + 8, 32), std::string(expected, 32));
    EXPECT_EQ(Image()->GetPresetName(5), name.Left(16));
    EXPECT_EQ(m_rig->FramesOf(0, 'W', 0x81)[0].bytes[4], 5);
    EXPECT_EQ(m_canvas->GetLastRequest(), CUICanvasPreset::RequestStore);

    // Recall, after its question: 'W' 0x80 from the reading thread; the next refresh ends it with 'W' 0xF1.
    Menu(2);
    ASSERT_EQ(g_questions.size(), 1u);
    EXPECT_NE(g_questions[0].find(L"5번 프리셋의 DSP정보를 읽겠습니까?"), std::wstring::npos);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0x80));
    EXPECT_EQ(m_rig->FramesOf(0, 'W', 0x80)[0].bytes[4], 5);
    EXPECT_EQ(m_canvas->GetLastRequest(), CUICanvasPreset::RequestRecall);
    EXPECT_EQ(m_canvas->GetCurrent(), 4);
    Show(0);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0xF1));
    EXPECT_EQ(m_canvas->GetLastRequest(), CUICanvasPreset::RequestNone);

    // Delete, after its question.
    Menu(3);
    ASSERT_EQ(g_questions.size(), 2u);
    EXPECT_NE(g_questions[1].find(L"5번 프리셋의 DSP정보를 삭제하시겠습니까?"), std::wstring::npos);
    ASSERT_TRUE(m_rig->WaitFrame(0, 'W', 0x82));
    EXPECT_EQ(m_rig->FramesOf(0, 'W', 0x82)[0].bytes[4], 5);
    EXPECT_EQ(m_canvas->GetLastRequest(), CUICanvasPreset::RequestDelete);

    pagetest::SavePicture(1000, 700, L"preset-page.png",
                          [&](Gdiplus::Graphics* g, int w, int h) { m_canvas->DrawCanvas(g, w, h); });
}

TEST_F(PresetCanvasTest, NameRepliesOutsideThePresetsLeaveTheEditAlone)
{
    m_rig.reset(new CPageCanvasRig());
    m_rig->Start({{peer::Family::XeXu9x9, 8}});
    Open(1000, 700);
    Show(0);
    m_canvas->GetNameEdit().SetWindowText(L"kept");
    for (int index : {0, 241, 255}) {
        m_canvas->PostMessage(UWM_DEVICE_DATA, static_cast<WPARAM>(m_rig->Number(0)), 0x85 | (index << 24));
        canvastest::PumpPending();
        CString text;
        m_canvas->GetNameEdit().GetWindowText(text);
        EXPECT_EQ(text, L"kept") << index;
    }
    // Menu commands without a picked preset send nothing.
    const size_t before = m_rig->Frames(0, "W").size();
    Menu(1);
    Menu(3);
    EXPECT_EQ(m_rig->Frames(0, "W").size(), before);
    EXPECT_TRUE(g_questions.empty());
}
