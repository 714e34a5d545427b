#include "PageCanvasRig.h"

#include <rpc.h>

#include "DeviceFiles.h"
#include "DeviceMessages.h"

namespace pagetest {

CPageCanvasRig::CPageCanvasRig()
    : CDeviceTestRig(L"ormix-pages-", L"page canvas test main window",
                     {UWM_DEVICE_DATA, UWM_DEVICE_WRITE_ACK, UWM_SWITCH_TAB_WINDOW})
{
    NameDetectSemaphore(L"pages");
}

std::vector<CDeviceInstanceEx> CPageCanvasRig::MakeInstances(const std::vector<PlayedModel>& models)
{
    m_models = models;
    m_played.clear();
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < models.size(); ++i) {
        m_played.push_back(PlayUdp(models[i].family, "127.0.0.1"));
        instances.push_back(ListedInstance(m_played.back(), "XE7699", i));   // a model with pages
    }
    return instances;
}

void CPageCanvasRig::Start(const std::vector<PlayedModel>& models)
{
    Start(models, MakeInstances(models));
}

void CPageCanvasRig::Start(const std::vector<PlayedModel>& models, std::vector<CDeviceInstanceEx> instances)
{
    if (m_played.size() != models.size())
        instances = MakeInstances(models);
    ASSERT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
    // The channel counts of the element entries, one entry per family.
    Json::Value elements;
    ASSERT_TRUE(LoadDeviceElements(elements));
    for (Json::Value& element : elements["DeviceElement"]) {
        for (size_t i = 0; i < models.size(); ++i) {
            if (element["DeviceName"].asString() != instances[i].DeviceName || models[i].channels < 0)
                continue;
            element["Count"] = Json::Value(Json::objectValue);
            element["Count"]["Input"]["Channel"] = models[i].channels;
        }
    }
    ASSERT_TRUE(SaveDeviceElements(elements));
    StartAgent();
    for (size_t i = 0; i < models.size(); ++i)
        MarkConnected(static_cast<int>(i), false);
}

std::vector<peer::ReceivedFrame> CPageCanvasRig::Frames(int device, const char* letters) const
{
    std::vector<peer::ReceivedFrame> frames;
    for (const peer::ReceivedFrame& f : m_peer.Received(PeerId(device)))
        if (f.accepted && f.bytes.size() >= 8 && strchr(letters, static_cast<char>(f.bytes[2])) != nullptr)
            frames.push_back(f);
    return frames;
}

std::vector<peer::ReceivedFrame> CPageCanvasRig::FramesOf(int device, char letter, int code) const
{
    std::vector<peer::ReceivedFrame> frames;
    for (const peer::ReceivedFrame& f : Frames(device))
        if (f.bytes[2] == static_cast<std::uint8_t>(letter) && f.bytes[3] == code)
            frames.push_back(f);
    return frames;
}

bool CPageCanvasRig::WaitFrame(int device, char letter, int code, size_t count, DWORD timeoutMs)
{
    return canvastest::PumpUntil([&] { return FramesOf(device, letter, code).size() >= count; }, timeoutMs);
}

void CPageCanvasRig::RelayDeviceMessages(CWnd* target)
{
    const std::vector<RecordedMessage> all = m_window.m_messages;
    for (; m_relayed < all.size(); ++m_relayed) {
        const RecordedMessage& m = all[m_relayed];
        if (m.message == UWM_DEVICE_DATA || m.message == UWM_DEVICE_WRITE_ACK)
            target->PostMessage(m.message, m.wParam, m.lParam);
    }
}

CFakeMainWindow::CFakeMainWindow()
{
    m_tabs.push_back(std::unique_ptr<Tab>(new Tab{L"Main", L"Main"}));
    SetCurrentTabAlias(L"Main");
    SetMainWindowViews(this);
}

CFakeMainWindow::~CFakeMainWindow()
{
    SetMainWindowViews(NULL);
    SetCurrentTabAlias(L"Main");
}

void CFakeMainWindow::Select(size_t tab)
{
    m_selected = tab < m_tabs.size() ? tab : 0;
    SetCurrentTabAlias(m_tabs[m_selected]->alias);
}

INT_PTR CFakeMainWindow::ShowAlphaPad(LPCWSTR caption, LPCWSTR label, LPCWSTR mask, CString& text)
{
    m_calls.push_back("pad " + std::string(CStringA(caption)) + "/" + std::string(CStringA(label)) + "/" +
                      std::string(CStringA(mask)));
    if (m_padAnswer == IDOK)
        text = m_padText;
    return m_padAnswer;
}

void CFakeMainWindow::ShowWaitWindow(BOOL show, BOOL) { m_calls.push_back(show ? "wait on" : "wait off"); }
void CFakeMainWindow::ArmWaitTimer(UINT ms) { m_calls.push_back("wait timer " + std::to_string(ms)); }

void CFakeMainWindow::DispatchMenuCommand(int page, int button)
{
    m_calls.push_back("menu " + std::to_string(page) + "," + std::to_string(button));
}

void CFakeMainWindow::ShowGroupMenu(BOOL) { m_calls.push_back("group menu"); }

void CFakeMainWindow::CreateTabWindow(int id)
{
    if (id != 9)
        return;
    CString alias;
    alias.Format(L"Group_test-%d", ++m_groupCounter);
    CString text;
    text.Format(L"Group %d", m_groupCounter);
    m_tabs.push_back(std::unique_ptr<Tab>(new Tab{alias, text}));
}

void CFakeMainWindow::CloseGroupTabs(const std::vector<std::string>& aliases)
{
    for (const std::string& alias : aliases) {
        m_calls.push_back("close " + alias);
        for (size_t i = 1; i < m_tabs.size(); ++i)
            if (std::string(CStringA(m_tabs[i]->alias)) == alias) {
                m_tabs.erase(m_tabs.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    Select(0);
}

void CFakeMainWindow::CloseSelectedTab()
{
    m_calls.push_back("close selected");
    if (m_selected > 0)
        m_tabs.erase(m_tabs.begin() + static_cast<std::ptrdiff_t>(m_selected));
    Select(0);
}

void CFakeMainWindow::GetGroupTabs(std::vector<GroupTabHandle>& out)
{
    for (size_t i = 1; i < m_tabs.size(); ++i)
        out.push_back(m_tabs[i].get());
}

CString CFakeMainWindow::GetTabAlias(GroupTabHandle tab)
{
    return tab != NULL ? static_cast<const Tab*>(tab)->alias : CString();
}

CString CFakeMainWindow::GetTabText(GroupTabHandle tab)
{
    return tab != NULL ? static_cast<const Tab*>(tab)->text : CString();
}

CString CFakeMainWindow::GetSelectedTabText() { return m_tabs[m_selected]->text; }

CString CFakeMainWindow::UpdateCurrentTabAlias()
{
    SetCurrentTabAlias(m_tabs[m_selected]->alias);
    return m_tabs[m_selected]->alias;
}

void CFakeMainWindow::RenameSelectedTab(const CString& text) { m_tabs[m_selected]->text = text; }

void CFakeMainWindow::SelectTabByAlias(const CString& alias)
{
    for (size_t i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i]->alias == alias)
            Select(i);
}

void CFakeMainWindow::SwitchTabSet(int set)
{
    m_calls.push_back("tab set " + std::to_string(set));
    Select(set == 4 ? m_tabs.size() - 1 : 0);
}

CPageStack::CPageStack(bool visible, int width, int height)
    : m_host(new canvastest::CHostWindow(visible, width + 40, height + 60))
{
    m_holder = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height,
                                 m_host->Hwnd(), NULL, ::GetModuleHandleW(NULL), NULL);
    m_page = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height,
                               m_holder, NULL, ::GetModuleHandleW(NULL), NULL);
}

CPageStack::~CPageStack()
{
    if (::IsWindow(m_holder))
        ::DestroyWindow(m_holder);
}

std::unique_ptr<Gdiplus::Bitmap> SavePicture(int width, int height, const wchar_t* name,
                                             const std::function<void(Gdiplus::Graphics*, int, int)>& draw)
{
    std::unique_ptr<Gdiplus::Bitmap> picture(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    {
        Gdiplus::Graphics graphics(picture.get());
        draw(&graphics, width, height);
    }
    canvastest::SaveScreenshot(*picture, name);
    return picture;
}

} // namespace pagetest
