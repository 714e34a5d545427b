#include "ModelessPopupRig.h"

#include <gdiplus.h>

#include "AppSettings.h"
#include "DSPDataBase.h"
#include "DeviceDataManager.h"
#include "ModelessPopups.h"
#include "ProgramRun.h"
#include "MainWindowResource.h"

CModelessPopupRig::CModelessPopupRig(const std::vector<RigDevice>& devices)
    : CDeviceTestRig(L"ormix-modeless-", L"modeless popups test main window", {UWM_DEVICE_DATA})
{
    NameDetectSemaphore(L"modeless");
    std::vector<CDeviceInstanceEx> instances;
    for (size_t i = 0; i < devices.size(); ++i)
    {
        const RigDevice& d = devices[i];
        const std::string address = d.address != NULL ? d.address : "127.0.0.1";
        m_played.push_back(d.played ? PlayUdp(d.family, address)
                                    : PlayedDevice{d.family, peer::FamilyText(d.family), false, address, "", -1});
        CDeviceInstanceEx instance = ListedInstance(m_played.back(), "M" + std::to_string(i), i);
        if (d.address == NULL)
            instance.Udp.Address.clear();
        instances.push_back(instance);
    }
    EXPECT_TRUE(WriteDeviceFiles(instances, std::vector<CDeviceGroupEx>()));
    StartAgent();
    for (size_t i = 0; i < devices.size(); ++i)
        if (devices[i].connected)
            MarkConnected(static_cast<int>(i), false);
    SetAdminMode(0);
    SetMainDlg(&dlg);
    EXPECT_TRUE(dlg.Create(IDD_ORMIX_DIALOG, NULL));
    AfxGetApp()->m_pMainWnd = &dlg;
    // No detection pass changes the connections a test set.
    dlg.KillTimer(TIMER_START_DETECTION);
    dlg.ShowWindow(SW_SHOW);
    Drain();
}

CModelessPopupRig::~CModelessPopupRig()
{
    DeleteModelessPopups();
    AfxGetApp()->m_pMainWnd = NULL;
    if (dlg.GetSafeHwnd() != NULL)
    {
        dlg.KillTimer(TIMER_START_DETECTION);
        dlg.DestroyWindow();
    }
    // A main window's end asks the thread to quit; the next test runs on.
    MSG msg;
    while (::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE))
    {
    }
    SetMainDlg(NULL);
    SetCurrentTabAlias(L"Main");
}

std::vector<peer::ReceivedFrame> CModelessPopupRig::Frames(int device) const
{
    std::vector<peer::ReceivedFrame> frames;
    const int id = m_played.at(static_cast<size_t>(device)).peerId;
    if (id < 0)
        return frames;
    for (const peer::ReceivedFrame& f : m_peer.Received(id))
        if (f.accepted && f.bytes.size() >= 9 && (f.bytes[2] == 'W' || f.bytes[2] == 'S'))
            frames.push_back(f);
    return frames;
}

bool CModelessPopupRig::WaitFrames(int device, size_t count, DWORD timeoutMs)
{
    return PumpUntil([&] { return Frames(device).size() >= count; }, timeoutMs);
}

void CModelessPopupRig::ClearFrames()
{
    for (const PlayedDevice& d : m_played)
        if (d.peerId >= 0)
            m_peer.ClearReceived(d.peerId);
}

CDSPDataBase* CModelessPopupRig::Image(int device)
{
    return Agent()->GetDataManager(Number(device))->GetDSPDataBase();
}

void CModelessPopupRig::Drain(DWORD ms)
{
    // As the program's loop does: the windows pre-translate their messages first.
    PumpUntil([] { return false; }, ms, [](MSG& msg) { return AfxPreTranslateMessage(&msg) != FALSE; });
}

std::string Letters(const std::vector<peer::ReceivedFrame>& frames)
{
    std::string letters;
    for (const peer::ReceivedFrame& f : frames)
        letters += static_cast<char>(f.bytes[2]);
    return letters;
}

void ClickControl(HWND popup, int id, bool toggleCheck)
{
    HWND control = ::GetDlgItem(popup, id);
    ASSERT_NE(control, nullptr) << id;
    if (toggleCheck)
    {
        const LRESULT ticked = ::SendMessageW(control, BM_GETCHECK, 0, 0);
        ::SendMessageW(control, BM_SETCHECK, ticked == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    ::SendMessageW(popup, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

void ShootPopup(HWND popup, const wchar_t* name)
{
    // Read from the test's own windows: no need to raise the popup over other tests' windows.
    ::RedrawWindow(popup, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CModelessPopupRig::Drain(100);
    SaveScreenshot(name, ::GetCurrentProcessId());
}

std::function<bool()> CDuringHandler::s_step;

CDuringHandler::CDuringHandler(std::function<bool()> step) : m_timer(0)
{
    s_step = step;
    m_timer = ::SetTimer(NULL, 0, 50, Tick);
}

CDuringHandler::~CDuringHandler()
{
    ::KillTimer(NULL, m_timer);
    s_step = nullptr;
}

void CALLBACK CDuringHandler::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    // Taken out first: the step may pump messages, and this timer with them.
    std::function<bool()> step = s_step;
    s_step = nullptr;
    if (step && !step())
        s_step = step;
}
