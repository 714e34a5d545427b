// Every window of the program as a user sees it, one row a window: the main window
// with each family's pages, every popup and keypad, the message boxes, the wait and
// splash windows and the menu pages, over the demo's six devices played by the test
// peer (tools/demo: the device files and the installation they hold). Each row shows
// its window, saves its picture as "<window>.<what>.png" and checks every text the
// window draws (TextLayoutCheck.h); a failure names the text and what is wrong.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "AppServices.h"
#include "AppSettings.h"
#include "DeviceFiles.h"
#include "DeviceMessages.h"
#include "DeviceTestRig.h"
#include "DialogLayered.h"
#include "DetectionQuestion.h"
#include "ModelRules.h"
#include "ModelessPopups.h"
#include "OrmixFormControl.h"
#include "OrmixFormControl_DigitalAmp.h"
#include "OrmixDlg.h"
#include "PeerDemoImage.h"
#include "ProgramRun.h"
#include "SplashWnd.h"
#include "TextLayoutCheck.h"
#include "TextTrace.h"
#include "UIObjectButtonDevice.h"
#include "UIObjectChartDeviceListEx.h"
#include "ViewMessages.h"
#include "Wait.h"
#include "MainWindowResource.h"

extern CSplashWnd* gSplashWnd;

namespace
{
// The demo's families, in the order of its device files.
enum Device { QT, QV, ACTIVE, XE7, AMP, XE9, DEVICES };
const peer::Family FAMILIES[DEVICES] = {peer::Family::ZyrQt,      peer::Family::ZyrQv,      peer::Family::ActiveSpeaker,
                                        peer::Family::XeXu7x9,    peer::Family::DigitalAmp, peer::Family::XeXu9x9};
const char* const ADDRESSES[DEVICES] = {"127.0.0.151", "127.0.0.152", "127.0.0.153",
                                        "127.0.0.154", "127.0.0.155", "127.0.0.156"};
const wchar_t* const SHORT_NAMES[DEVICES] = {L"zyr-qt", L"zyr-qv", L"activespeaker", L"xe7x9", L"digitalamp", L"xe9x9"};
// Read-all requests with AdminMode on, by family.
const size_t READ_PAGES[DEVICES] = {24, 12, 21, 48, 16, 48};

std::wstring DemoFile(const wchar_t* name) { return std::wstring(DEMO_DIR) + L"/" + name; }

// The demo's devices, their files in the configuration folder, their installation in
// the peer, and the device manager over them.
class CDemoRig : public CDeviceTestRig
{
public:
    CDemoRig() : CDeviceTestRig(L"ormix-looks-", L"looks test device layer", {})
    {
        NameDetectSemaphore(L"looks");
        peer::CPeerDemoImage image;
        std::string error;
        EXPECT_TRUE(image.Load(CStringA(DemoFile(L"demo-image").c_str()).GetString(), error)) << error;
        for (int d = 0; d < DEVICES; ++d)
        {
            m_played[d] = PlayUdp(FAMILIES[d], ADDRESSES[d]);
            image.ApplyTo(m_peer, m_played[d].peerId, FAMILIES[d]);
        }
        // The demo's own files, the devices moved to where the peer plays them.
        for (const wchar_t* file : {L"device_element.qdn", L"device_context.qdn", L"device_instance.qdn"}) {
            EXPECT_TRUE(::CopyFileW(DemoFile(file).c_str(), FilePath(file).c_str(), FALSE)) << CStringA(file);
        }
        std::vector<CDeviceInstanceEx> instances;
        EXPECT_TRUE(LoadDeviceInstances(instances));
        EXPECT_EQ(instances.size(), static_cast<size_t>(DEVICES));
        for (size_t d = 0; d < instances.size() && d < DEVICES; ++d)
        {
            EXPECT_EQ(instances[d].DeviceName, peer::FamilyText(FAMILIES[d]));
            instances[d].Udp.Address = ADDRESSES[d];
            instances[d].Udp.Port = m_peer.UdpPort(m_played[d].peerId);
        }
        EXPECT_TRUE(SaveDeviceInstances(instances));
        ResetDeviceFileStates();
        StartAgent();
    }
    int PeerId(int d) const { return m_played[d].peerId; }

private:
    PlayedDevice m_played[DEVICES];
};

struct Row
{
    std::string name;   // "<window>.<what>": the picture's name and the row's
    bool needsData;     // shown after the devices were read
    std::function<void(class LooksRun&)> show;
};

// The main window over the demo's devices, and what the rows share.
class LooksRun
{
public:
    LooksRun()
    {
        SetAdminMode(1);
        // The program's own message box, as start-up installs it.
        SetLayeredMessageBoxHandler(CDialogLayered::ShowBox);
        SetMainDlg(&dlg);
        EXPECT_TRUE(dlg.Create(IDD_ORMIX_DIALOG, NULL));
        AfxGetApp()->m_pMainWnd = &dlg;
        dlg.KillTimer(TIMER_START_DETECTION);
        dlg.ShowWindow(SW_SHOW);
        Drain();
    }
    ~LooksRun()
    {
        AfxGetApp()->m_pMainWnd = NULL;
        if (dlg.GetSafeHwnd() != NULL)
            dlg.DestroyWindow();
        SetMainDlg(NULL);
        SetCurrentTabAlias(L"Main");
        SetAdminMode(0);
    }

    static void Drain(DWORD ms = 60)
    {
        PumpUntil([] { return false; }, ms, [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
    }

    CDeviceInstanceEx Instance(int d) { return rig.Instance(d); }

    // Every device connected and read, as after a detection pass and "OK".
    void ReadAll()
    {
        if (m_read)
            return;
        m_read = true;
        for (int d = 0; d < DEVICES; ++d)
            rig.MarkConnected(d, false);
        for (int d = 0; d < DEVICES; ++d)
        {
            const size_t before = rig.m_peer.SentCount(rig.PeerId(d));
            rig.Agent()->ReadAllDSP(rig.Instance(d));
            EXPECT_TRUE(PumpUntil([&] { return rig.m_peer.SentCount(rig.PeerId(d)) >= before + READ_PAGES[d]; }, 60000,
                                  [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; }))
                << "device " << d << " was not read";
        }
        // The last replies decoded and the wait window gone.
        EXPECT_TRUE(PumpUntil([&] { return ::IsWindowEnabled(dlg.m_hWnd) && !::IsWindowVisible(Wait()); }, 30000,
                              [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; }));
        UXK::CUIObjectChartDeviceListEx* chart = Chart();
        if (chart != nullptr)
            for (int d = 0; d < DEVICES; ++d)
                chart->UpdateDeviceTiles(rig.Agent()->FindDeviceInstance(rig.Number(d)), 0);
        Drain(200);
    }

    HWND Wait() { return dlg.GetWaitWindow() != NULL ? dlg.GetWaitWindow()->GetSafeHwnd() : NULL; }
    UXK::CUIObjectChartDeviceListEx* Chart()
    {
        return dlg.m_formMain.GetCanvas() != nullptr ? dlg.m_formMain.GetCanvas()->GetChart() : nullptr;
    }

    // The device's view opened as the device list opens it, then one client page selected.
    void ShowPage(int d, int channel, int page)
    {
        dlg.LoadMenuPage(0);
        SetCurrentTabAlias(L"Main");
        rig.Agent()->m_nSelectedInstance = rig.Number(d);
        rig.Agent()->m_nSelectedChannel = channel;
        rig.Agent()->m_nSelectedSide = 0;
        dlg.SendMessage(UWM_SWITCH_TAB_WINDOW, 10, MAKELPARAM(rig.Number(d), channel));
        Drain();
        HTAB tab = dlg.m_tabClient.GetTab(page);
        dlg.m_tabClient.Disable(tab, false);
        dlg.m_tabClient.SetSel(tab);
        dlg.OnTabSelected(&dlg.m_tabClient, tab);
        Drain(200);
    }

    // Checks the window as it shows now: repainted whole, pictured, its texts judged.
    void Check(const std::string& row, HWND window, bool drawsText = true)
    {
        ASSERT_NE(window, nullptr) << row << ": no window";
        ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Drain(30);
        ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(SaveScreenshot(CString(row.c_str()))) << row;   // "<window>.<what>.png"
        const std::vector<ShownText> texts = ShownTexts(window);
        if (drawsText) {
            EXPECT_FALSE(texts.empty()) << row << ": the window drew no text";
        }
        m_checked = true;
        for (const std::string& problem : TextProblems(window))
            ADD_FAILURE() << row << ": " << problem;
    }

    // Runs a modal window: launch opens it and returns when it has ended; the window
    // this thread shows meanwhile is checked and then cancelled.
    void CheckModal(const std::string& row, const std::function<void()>& launch)
    {
        std::set<HWND> before = OwnWindows();
        s_modal = [this, row, before] {
            for (HWND w : OwnWindows())
                if (!before.count(w) && ::IsWindowEnabled(w))
                {
                    // Once only; this lambda stays alive until it returns.
                    const std::function<void()> self = std::move(s_modal);
                    s_modal = nullptr;
                    Check(row, w);
                    ::PostMessageW(w, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    return;
                }
        };
        m_checked = false;
        const UINT_PTR timer = ::SetTimer(NULL, 0, 100, OnModalTimer);
        launch();
        ::KillTimer(NULL, timer);
        s_modal = nullptr;
        EXPECT_TRUE(m_checked) << row << ": no window opened";
    }

    static std::set<HWND> OwnWindows()
    {
        std::set<HWND> windows;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND w, LPARAM p) -> BOOL {
                if (::IsWindowVisible(w))
                    reinterpret_cast<std::set<HWND>*>(p)->insert(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

    // A double click on the centre of the value box of the chart on that canvas.
    bool DoubleClickValueBox(HWND canvas)
    {
        for (const CTextTrace::Entry& e : CTextTrace::EntriesOf(canvas))
            if (!::IsRectEmpty(&e.owner))
            {
                const int x = (e.owner.left + e.owner.right) / 2, y = (e.owner.top + e.owner.bottom) / 2;
                ::PostMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                ::PostMessageW(canvas, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                ::PostMessageW(canvas, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
                ::PostMessageW(canvas, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                return true;
            }
        return false;
    }

    CDemoRig rig;
    COrmixDlg dlg;

private:
    static void CALLBACK OnModalTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_modal)
            s_modal();
    }
    static std::function<void()> s_modal;
    bool m_read = false;
    bool m_checked = false;
};
std::function<void()> LooksRun::s_modal;

// The child window of that window text, anywhere inside parent.
HWND FindChild(HWND parent, const wchar_t* text)
{
    struct Find
    {
        const wchar_t* text;
        HWND found;
    } find = {text, NULL};
    ::EnumChildWindows(
        parent,
        [](HWND w, LPARAM p) -> BOOL {
            Find* f = reinterpret_cast<Find*>(p);
            wchar_t title[64] = {};
            ::GetWindowTextW(w, title, 63);
            if (::IsWindowVisible(w) && wcscmp(title, f->text) == 0)
            {
                f->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// Client pages by number (as the client tab control holds them).
enum Page { MAIN, PRESET, INPUT_LEVEL, OUTPUT_LEVEL, CROSSOVER, LIMITER, GEQ, INPUT_PEQ, OUTPUT_PEQ };
const char* const PAGE_NAMES[] = {"main-page",      "preset-page", "input-level-page", "output-level-page",
                                  "crossover-page", "limiter-page", "geq-page",         "input-peq-page",
                                  "output-peq-page"};

Row PageRow(int d, int channel, int page)
{
    const std::string name = std::string(PAGE_NAMES[page]) + "." + std::string(CStringA(SHORT_NAMES[d]));
    return Row{name, true, [=](LooksRun& run) {
                   run.ShowPage(d, channel, page);
                   run.Check(name, run.dlg.m_hWnd);
               }};
}

// A number keypad opened as its chart opens it.
Row KeypadRow(const char* what, const wchar_t* caption, const wchar_t* label, const wchar_t* mask, float value)
{
    const std::string name = std::string("number-keypad.") + what;
    return Row{name, true, [=](LooksRun& run) {
                   run.CheckModal(name, [&] {
                       float v = value;
                       COrmixDlg::ShowNumberPad(caption, label, mask, &v);
                   });
               }};
}

Row MessageRow(const char* what, const wchar_t* kind, const wchar_t* message)
{
    const std::string name = std::string("message-box.") + what;
    return Row{name, false, [=](LooksRun& run) {
                   run.CheckModal(name, [&] {
                       CDialogLayered box(kind, message, 255, &run.dlg);
                       box.DoModal();
                   });
               }};
}

Row MenuRow(int page)
{
    const std::string name = "menu-bar.page-" + std::to_string(page);
    return Row{name, true, [=](LooksRun& run) {
                   run.dlg.LoadMenuPage(page);
                   run.Check(name, run.dlg.m_tabTaskbar.GetSafeHwnd());
                   run.dlg.LoadMenuPage(0);
               }};
}

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    // Before anything was read: the device list with every device disconnected and
    // the channel tiles under their default names.
    rows.push_back(Row{"main-page.before-read-all", false, [](LooksRun& run) {
                           run.dlg.m_tabClient.SetSel(run.dlg.m_tabClient.GetTab(MAIN));
                           LooksRun::Drain(200);
                           run.Check("main-page.before-read-all", run.dlg.m_hWnd);
                       }});
    // The question after a detection pass that found the six.
    rows.push_back(Row{"message-box.information-detection", false, [](LooksRun& run) {
                           std::vector<int> found;
                           for (int d = 0; d < DEVICES; ++d)
                               found.push_back(run.rig.Number(d));
                           const CString question = FormatDetectionQuestion(run.rig.Agent(), found);
                           run.CheckModal("message-box.information-detection", [&] {
                               CDialogLayered box(L"Information", question, 255, &run.dlg);
                               box.DoModal();
                           });
                       }});
    rows.push_back(Row{"message-box.three-button-export", false, [](LooksRun& run) {
                           run.CheckModal("message-box.three-button-export", [] {
                               CString file;
                               BuildExportFileName("XE/XU9x9", file);
                           });
                       }});
    rows.push_back(MessageRow("warning-import", L"Warning", L"현재 장치의 1번 채널에 DSP Module 정보를 적용하겠습니까?"));
    rows.push_back(MessageRow("error-version", L"Error", L"파일 내부 오류!\n\n파일의 버전이 맞지 않습니다."));
    rows.push_back(MessageRow("one-button", L"1Button Information", L"Preset 1 저장이 완료되었습니다."));
    rows.push_back(Row{"splash-window.start", false, [](LooksRun& run) {
                           CSplashWnd::EnableSplashScreen(TRUE);
                           CSplashWnd::ShowSplashScreen(&run.dlg);
                           LooksRun::Drain(200);
                           HWND splash = gSplashWnd != NULL ? gSplashWnd->GetSafeHwnd() : NULL;
                           run.Check("splash-window.start", splash, false);   // a picture, no text
                           CSplashWnd::HideSplashScreen();
                           CSplashWnd::EnableSplashScreen(FALSE);
                           LooksRun::Drain();
                       }});
    rows.push_back(Row{"wait-window.full", false, [](LooksRun& run) {
                           run.dlg.ShowWaitWindow(TRUE, FALSE);
                           LooksRun::Drain(200);
                           run.Check("wait-window.full", run.Wait(), false);   // a picture, no text
                           run.dlg.ShowWaitWindow(FALSE, FALSE);
                       }});

    rows.push_back(Row{"main-page.after-read-all", true, [](LooksRun& run) {
                           run.dlg.m_tabClient.SetSel(run.dlg.m_tabClient.GetTab(MAIN));
                           LooksRun::Drain(200);
                           run.Check("main-page.after-read-all", run.dlg.m_hWnd);
                       }});
    rows.push_back(PageRow(XE9, 0, PRESET));
    // Each family's pages: the input side of its first input, the output side of its first output.
    for (int page : {INPUT_LEVEL, GEQ, INPUT_PEQ})
    {
        rows.push_back(PageRow(XE9, 0, page));
        rows.push_back(PageRow(XE7, 0, page));
    }
    for (int page : {OUTPUT_LEVEL, CROSSOVER, LIMITER, OUTPUT_PEQ})
    {
        rows.push_back(PageRow(XE9, 4, page));
        rows.push_back(PageRow(XE7, 2, page));
        rows.push_back(PageRow(AMP, 0, page));
    }
    rows.push_back(PageRow(QT, 3, INPUT_PEQ));
    rows.push_back(PageRow(QV, 0, INPUT_PEQ));
    rows.push_back(PageRow(ACTIVE, 0, INPUT_PEQ));
    for (int page : {CROSSOVER, OUTPUT_PEQ})
    {
        rows.push_back(PageRow(QT, 0, page));
        rows.push_back(PageRow(QV, 1, page));
        rows.push_back(PageRow(ACTIVE, 1, page));
    }

    // The popups.
    rows.push_back(Row{"device-control-popup.speakers", true, [](LooksRun& run) {
                           run.ShowPage(QT, 3, MAIN);
                           run.dlg.ToggleDeviceControlPopup();
                           LooksRun::Drain(400);
                           HWND popup = gDeviceControlPopup != NULL ? gDeviceControlPopup->GetSafeHwnd() : NULL;
                           run.Check("device-control-popup.speakers", popup);
                           run.dlg.ToggleDeviceControlPopup();
                           LooksRun::Drain();
                       }});
    rows.push_back(Row{"amplifier-popup.channel-1", true, [](LooksRun& run) {
                           run.ShowPage(AMP, 0, OUTPUT_LEVEL);
                           run.dlg.ToggleDigitalAmpPopup(run.Instance(AMP), 0, L"Device Control");
                           LooksRun::Drain(400);
                           HWND popup = gDigitalAmpPopup != NULL ? gDigitalAmpPopup->GetSafeHwnd() : NULL;
                           run.Check("amplifier-popup.channel-1", popup);
                           run.dlg.ToggleDigitalAmpPopup(run.Instance(AMP), 0, L"Device Control");
                           LooksRun::Drain();
                       }});
    for (bool copy : {true, false})
    {
        const std::string name = copy ? "copy-paste-popup.copy" : "copy-paste-popup.paste";
        rows.push_back(Row{name, true, [=](LooksRun& run) {
                               run.ShowPage(XE9, 0, MAIN);
                               UXK::CUIObjectChartDeviceListEx* chart = run.Chart();
                               ASSERT_NE(chart, nullptr);
                               std::vector<UXK::CUIObjectButtonDevice*> tiles;
                               for (UXK::CUIObjectButtonDevice* tile : chart->m_placedTiles)
                               {
                                   CDeviceInstanceEx device;
                                   int channel = 0, kind = 0;
                                   tile->GetDeviceInstance(device, channel, kind);
                                   if (device.DeviceName == "XE/XU9x9" && channel < 4 && tiles.size() < 2)
                                       tiles.push_back(tile);
                               }
                               ASSERT_FALSE(tiles.empty()) << "no XE/XU9x9 tile on the device list";
                               run.CheckModal(name, [&] {
                                   run.dlg.ShowCopyPastePopup(copy ? std::vector<UXK::CUIObjectButtonDevice*>{tiles[0]}
                                                                   : tiles,
                                                              copy, copy ? L"Copy" : L"Paste");
                               });
                           }});
    }
    rows.push_back(Row{"speaker-popup.activespeaker-input", true, [](LooksRun& run) {
                           run.ShowPage(ACTIVE, 0, INPUT_PEQ);
                           run.CheckModal("speaker-popup.activespeaker-input", [&] {
                               run.dlg.ShowDelayPopupActiveSpeaker(run.Instance(ACTIVE), 0, 0, L"Input Level / Delay");
                           });
                       }});
    rows.push_back(Row{"speaker-popup.zyr-qt-input", true, [](LooksRun& run) {
                           run.ShowPage(QT, 3, INPUT_PEQ);
                           run.CheckModal("speaker-popup.zyr-qt-input", [&] {
                               run.dlg.ShowDelayPopupQT7658(run.Instance(QT), 3, 0, L"Input Level / Delay");
                           });
                       }});
    rows.push_back(Row{"speaker-popup.activespeaker-output", true, [](LooksRun& run) {
                           run.ShowPage(ACTIVE, 1, OUTPUT_PEQ);
                           run.CheckModal("speaker-popup.activespeaker-output", [&] {
                               run.dlg.ShowDelayPopupQT7658(run.Instance(ACTIVE), 1, 1, L"Output Level / Delay");
                           });
                       }});

    // The keypads: the level fader's as the level page opens it, the others as their charts do.
    rows.push_back(Row{"number-keypad.level", true, [](LooksRun& run) {
                           run.ShowPage(XE9, 0, INPUT_LEVEL);
                           HWND level = FindChild(run.dlg.m_hWnd, L"Level(dB)");
                           ASSERT_NE(level, nullptr) << "no level canvas";
                           ::RedrawWindow(level, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                           run.CheckModal("number-keypad.level", [&] {
                               ASSERT_TRUE(run.DoubleClickValueBox(level)) << "the level chart drew no value box";
                               LooksRun::Drain(1500);
                           });
                       }});
    rows.push_back(KeypadRow("delay", L"", L"Delay(ms)", L"###.##", 2.5f));
    rows.push_back(KeypadRow("parametric-equalizer", L"Parametric Equalizer", L"Frequency (Hz)", L"#####", 1000));
    rows.push_back(KeypadRow("graphic-equalizer", L"Graphic Equalizer", L"Gain (dB)", L"&##.#", -2.5f));
    rows.push_back(KeypadRow("crossover", L"Crossover", L"Frequency High(Hz)", L"#####", 20000));
    rows.push_back(KeypadRow("limiter", L"Limiter", L"Threshold", L"&##", -4));
    for (const wchar_t* label : {L"Label Name", L"Group Name"})
    {
        const std::string name = label[0] == L'L' ? "alpha-keypad.label-name" : "alpha-keypad.group-name";
        rows.push_back(Row{name, true, [=](LooksRun& run) {
                               run.CheckModal(name, [&] {
                                   CString text(L"Main L");
                                   COrmixDlg::ShowAlphaPad(L"Edit Label", label, L"????????????", text);
                               });
                           }});
    }

    // The menu pages a user reaches, and the highlight after presses that change the page.
    for (int page : {0, 1, 2, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25})
        rows.push_back(MenuRow(page));
    const struct
    {
        const char* name;
        std::vector<int> buttons;
    } presses[] = {{"menu-bar.after-group-exit", {5, 8}}, {"menu-bar.after-import-export", {1}}};
    for (const auto& p : presses)
    {
        const std::string name = p.name;
        const std::vector<int> buttons = p.buttons;
        rows.push_back(Row{name, true, [=](LooksRun& run) {
                               run.ShowPage(XE9, 0, MAIN);
                               for (int b : buttons)
                               {
                                   // As the tab control reports a press.
                                   HTAB tab = run.dlg.m_tabTaskbar.GetTab(b);
                                   run.dlg.m_tabTaskbar.SetSel(tab);
                                   run.dlg.OnTabSelected(&run.dlg.m_tabTaskbar, tab);
                                   LooksRun::Drain();
                               }
                               run.Check(name, run.dlg.m_tabTaskbar.GetSafeHwnd());
                               run.dlg.LoadMenuPage(0);
                           }});
    }
    return rows;
}

const std::vector<Row>& AllRows()
{
    static const std::vector<Row> rows = Rows();
    return rows;
}

class EveryWindow : public ::testing::TestWithParam<size_t>
{
protected:
    static void SetUpTestSuite()
    {
        CTextTrace::Start();
        s_run = new LooksRun;
    }
    static void TearDownTestSuite()
    {
        delete s_run;
        s_run = nullptr;
        CTextTrace::Stop();
    }
    static LooksRun* s_run;
};
LooksRun* EveryWindow::s_run = nullptr;

std::string RowName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name = AllRows()[info.param].name;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}
}  // namespace

TEST_P(EveryWindow, TextsLieInsideDoNotOverlapAndCanBeRead)
{
    const Row& row = AllRows()[GetParam()];
    ASSERT_NE(s_run, nullptr);
    if (row.needsData)
        s_run->ReadAll();
    row.show(*s_run);
}

INSTANTIATE_TEST_SUITE_P(Looks, EveryWindow, ::testing::Range<size_t>(0, AllRows().size()), RowName);
