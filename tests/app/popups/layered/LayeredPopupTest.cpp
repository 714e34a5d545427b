// The frame every layered popup shares, as a real window: the rounded region,
// the accent ring and title painted in one step, and the deferred deletion that
// keeps a popup alive while one of its handlers is still running.
#include <afxwin.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include "LayeredPopup.h"
#include "PopupTestSupport.h"
#include "PopupsResource.h"
#include "ProgramRun.h"
#include "../../../support/GdiplusEnvironment.h"

namespace
{
::testing::Environment* const g_gdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

class CPlainPopup : public CLayeredPopup
{
public:
    explicit CPlainPopup(CWnd* parent) : CLayeredPopup(IDD_FORM_DELAY, parent) { m_strTitle = L"Device Control"; }

protected:
    BOOL OnInitDialog() override
    {
        CLayeredPopup::OnInitDialog();
        SetUpLayered(400, 300, true);
        return TRUE;
    }
};

const UINT CLOSE_REQUEST = WM_APP + 17;

// An owner that counts the close requests it is sent.
class COwner : public CWnd
{
public:
    int requests = 0;
    WPARAM lastParam = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CLOSE_REQUEST)
        {
            ++requests;
            lastParam = wParam;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
}  // namespace

TEST(LayeredPopup, IsCutToItsRoundedRegionAndPaintsRingAndTitle)
{
    CPlainPopup popup(NULL);
    bool cornerCut = false, insideKept = false;
    COLORREF ring = 0, surface = 0;
    int titleInk = 0;
    popuptest::RunWithInspection([&] { return popup.DoModal(); },
                                 [&](HWND wnd) {
                                     HRGN region = ::CreateRectRgn(0, 0, 0, 0);
                                     ASSERT_NE(ERROR, ::GetWindowRgn(wnd, region));
                                     cornerCut = !::PtInRegion(region, 1, 1);
                                     insideKept = ::PtInRegion(region, 200, 150) && ::PtInRegion(region, 200, 1);
                                     ::DeleteObject(region);
                                     EXPECT_NE(0, ::GetWindowLongW(wnd, GWL_EXSTYLE) & WS_EX_LAYERED);
                                     ::RedrawWindow(wnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                                     ring = popuptest::PixelOf(wnd, 200, 1);
                                     surface = popuptest::PixelOf(wnd, 200, 200);
                                     for (int x = 100; x < 300; ++x)
                                     {
                                         const COLORREF p = popuptest::PixelOf(wnd, x, 22);
                                         titleInk += GetBValue(p) > 150 && GetRValue(p) < 120;
                                     }
                                     EXPECT_EQ("", popuptest::MissingRingSides(wnd)) << "ring sides missing";
                                     SaveScreenshot(L"app_popups_frame");
                                     ::PostMessageW(wnd, WM_COMMAND, IDCANCEL, 0);
                                 });
    EXPECT_TRUE(cornerCut);
    EXPECT_TRUE(insideKept);
    EXPECT_GT(GetBValue(ring), 150) << std::hex << ring;
    EXPECT_EQ(RGB(0, 0, 0), surface);
    EXPECT_GT(titleInk, 5);
}

TEST(LayeredPopup, AnOwnerDeletesItOnlyOnceItsLastHandlerHasReturned)
{
    COwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), L"popup owner", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    CPlainPopup* popup = new CPlainPopup(&owner);
    ASSERT_TRUE(popup->Create(IDD_FORM_DELAY, &owner));
    ASSERT_TRUE(::IsWindowVisible(popup->m_hWnd));

    // Idle: the owner may delete it at once.
    EXPECT_TRUE(popup->CanDeleteNow(CLOSE_REQUEST, 1));
    {
        CLayeredPopup::CBusy outer(*popup);
        {
            CLayeredPopup::CBusy inner(*popup);
            // The owner's close handling runs inside the handler (as during a pump).
            EXPECT_FALSE(popup->CanDeleteNow(CLOSE_REQUEST, 1));
            EXPECT_FALSE(::IsWindowVisible(popup->m_hWnd));
            EXPECT_TRUE(popup->IsDeletePending());
        }
        MSG msg;
        EXPECT_FALSE(::PeekMessageW(&msg, owner.m_hWnd, CLOSE_REQUEST, CLOSE_REQUEST, PM_NOREMOVE));
    }
    // The last handler returned: the owner is asked again and may delete it now.
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, owner.m_hWnd, CLOSE_REQUEST, CLOSE_REQUEST, PM_REMOVE));
    ::DispatchMessageW(&msg);
    EXPECT_EQ(1, owner.requests);
    EXPECT_EQ(1u, owner.lastParam);
    EXPECT_TRUE(popup->CanDeleteNow(CLOSE_REQUEST, 1));
    popup->DestroyWindow();
    delete popup;
    owner.DestroyWindow();
}
