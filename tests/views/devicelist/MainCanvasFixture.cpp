#include "MainCanvasFixture.h"

#include "GroupTileMap.h"
#include "ViewMessages.h"

namespace pagetest {

std::vector<std::wstring> MainCanvasTest::s_boxes;

INT_PTR MainCanvasTest::RecordBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
{
    s_boxes.push_back(std::wstring(kind) + L": " + message);
    return IDOK;
}

void MainCanvasTest::SetUp()
{
    s_boxes.clear();
    SetAdminMode(0);
    SetLayeredMessageBoxHandler(&RecordBox);
    m_rig.reset(new CPageCanvasRig());
    m_main.reset(new CFakeMainWindow());
    SetDeviceViewHost(&m_host);
}

void MainCanvasTest::TearDown()
{
    Close();
    SetDeviceViewHost(NULL);
    m_main.reset();
    m_rig.reset();
    SetLayeredMessageBoxHandler(nullptr);
    ::ClipCursor(NULL);
}

void MainCanvasTest::Start()
{
    Start({{peer::Family::XeXu9x9, 8}, {peer::Family::XeXu9x9, 8}, {peer::Family::XeXu7x9, 6},
           {peer::Family::ZyrQt, 4}});
}

void MainCanvasTest::Start(const std::vector<PlayedModel>& models, const std::vector<CDeviceInstanceEx>& instances)
{
    if (instances.empty())
        m_rig->Start(models);
    else
        m_rig->Start(models, instances);
    Open();
}

void MainCanvasTest::Open()
{
    m_stack.reset(new CPageStack(false, kWidth, kHeight));
    m_canvas.reset(new UXK::CUICanvasMain());
    ASSERT_TRUE(m_canvas->Create(m_stack->Page()));
    ASSERT_NE(m_canvas->GetChart(), nullptr);
    m_main->m_selectedPage = m_stack->PageHwnd();
}

void MainCanvasTest::Close()
{
    if (m_canvas && m_canvas->GetSafeHwnd() != nullptr)
        m_canvas->DestroyWindow();
    m_canvas.reset();
    m_stack.reset();
}

UXK::CUIObjectButtonDevice* MainCanvasTest::Tile(int device, int channel)
{
    return Chart()->FindPlacedTile(m_rig->Number(device), channel);
}

size_t MainCanvasTest::PlacedCount(int device)
{
    size_t count = 0;
    for (UXK::CUIObjectButtonDevice* tile : Chart()->m_placedTiles)
        count += TileInstance(tile) == m_rig->Number(device);
    return count;
}

Gdiplus::RectF MainCanvasTest::Stored(int device, int channel)
{
    return m_rig->Agent()->FindDeviceInstance(m_rig->Number(device)).GetRect(channel);
}

CPoint MainCanvasTest::Centre(UXK::CUIObjectButtonDevice* tile)
{
    const Gdiplus::RectF p = tile->GetPosition();
    return CPoint(static_cast<int>(p.X + p.Width / 2), static_cast<int>(p.Y + p.Height / 2));
}

void MainCanvasTest::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_canvas->PostMessage(message, wParam, lParam);
    canvastest::PumpPending();
}

void MainCanvasTest::Press(CPoint at, UINT flags) { Post(WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(at.x, at.y)); }
void MainCanvasTest::Move(CPoint to, UINT flags) { Post(WM_MOUSEMOVE, MK_LBUTTON | flags, MAKELPARAM(to.x, to.y)); }
void MainCanvasTest::Release(CPoint at, UINT flags) { Post(WM_LBUTTONUP, flags, MAKELPARAM(at.x, at.y)); }

void MainCanvasTest::Click(CPoint at, UINT flags)
{
    Press(at, flags);
    Release(at, flags);
}

void MainCanvasTest::Drag(CPoint from, CPoint to, UINT flags)
{
    Press(from, flags);
    Move(CPoint(from.x, from.y - 1), flags);
    Move(to, flags);
    Release(to, flags);
}

void MainCanvasTest::Place(int device, CPoint by)
{
    const CPoint from = TrayCentre(device);
    Drag(from, CPoint(from.x + by.x, from.y + by.y));
}

void MainCanvasTest::MenuCommand(int page, int button)
{
    Post(UWM_MENU_COMMAND, 0, MAKELPARAM(page, button));
}

} // namespace pagetest
