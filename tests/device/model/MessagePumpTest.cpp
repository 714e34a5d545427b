// The message pumps with real windows and real posted messages: they dispatch
// what waits, pass it through the windows' pre-translation first, hand WM_QUIT
// back to the real loop, and the reply wait ends only on a reply that arrives
// after it was armed.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <atomic>
#include <thread>

#include "AppServices.h"

namespace
{
const UINT WM_COUNTED = WM_APP + 20;
const UINT WM_EATEN = WM_APP + 21;
const UINT WM_SIGNAL = WM_APP + 22;

std::atomic<int> g_dispatched(0);
std::atomic<int> g_eatenDispatched(0);
HANDLE g_signalEvent = NULL;

// A window of the framework whose pre-translation takes WM_EATEN for itself.
class CPumpTestWnd : public CWnd
{
public:
    int m_preTranslated = 0;

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_COUNTED || msg->message == WM_EATEN)
            ++m_preTranslated;
        if (msg->message == WM_EATEN)
            return TRUE;
        return CWnd::PreTranslateMessage(msg);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COUNTED)
            ++g_dispatched;
        if (message == WM_EATEN)
            ++g_eatenDispatched;
        if (message == WM_SIGNAL && g_signalEvent)
            SetEvent(g_signalEvent);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MessagePump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_dispatched = 0;
        g_eatenDispatched = 0;
        ASSERT_TRUE(m_wnd.CreateEx(0, AfxRegisterWndClass(0), L"pump", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), NULL, 0));
        MSG msg;
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    bool Waiting(UINT message)
    {
        MSG msg;
        return PeekMessageW(&msg, NULL, message, message, PM_NOREMOVE) != FALSE;
    }

    CPumpTestWnd m_wnd;
};
} // namespace

TEST_F(MessagePump, ZeroTimeLeavesTheQueueAlone)
{
    m_wnd.PostMessage(WM_COUNTED);
    PumpMessages(0);
    PumpMessagesUntilReply(0x33, 0);
    EXPECT_TRUE(Waiting(WM_COUNTED));
    EXPECT_EQ(0, g_dispatched.load());
}

TEST_F(MessagePump, DispatchesThroughPreTranslation)
{
    for (int i = 0; i < 5; ++i)
        m_wnd.PostMessage(WM_COUNTED);
    m_wnd.PostMessage(WM_EATEN);
    PumpMessages(50);
    EXPECT_EQ(5, g_dispatched.load());
    EXPECT_EQ(6, m_wnd.m_preTranslated);
    EXPECT_EQ(0, g_eatenDispatched.load()); // taken by the window's pre-translation
    EXPECT_FALSE(Waiting(WM_COUNTED));
}

TEST_F(MessagePump, QuitIsHandedBackToTheLoop)
{
    m_wnd.PostMessage(WM_COUNTED);
    PostQuitMessage(7);
    m_wnd.PostMessage(WM_COUNTED);
    const DWORD start = GetTickCount();
    PumpMessages(20000);
    EXPECT_LT(GetTickCount() - start, 10000u); // it returned at the quit, not at the end of the time
    EXPECT_EQ(2, g_dispatched.load());          // the quit comes after the posted messages
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)); // posted again for the real loop
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_FALSE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(MessagePump, WaitOrPumpSleepsOrPumps)
{
    struct Case { int connection; BOOL sleepOnly; bool pumps; };
    for (const Case& c : {Case{1, TRUE, false}, Case{4, TRUE, true}, Case{1, FALSE, true}, Case{2, TRUE, false}})
    {
        g_dispatched = 0;
        m_wnd.PostMessage(WM_COUNTED);
        WaitOrPump(c.connection, c.sleepOnly, 80);
        EXPECT_EQ(c.pumps ? 1 : 0, g_dispatched.load()) << c.connection << "/" << c.sleepOnly;
        PumpMessages(10);
    }
}

TEST_F(MessagePump, ReplyWaitEndsOnALaterReply)
{
    g_signalEvent = CreateEventW(NULL, FALSE, FALSE, NULL);
    std::thread transport([] {
        // The reply comes once the waiting thread is inside its pump.
        WaitForSingleObject(g_signalEvent, 20000);
        SetLastReplyCode(0x12);
        SetLastReplyCode(0xF1);
        SetLastReplyCode(0x05); // a later frame overwrites the last code at once
    });
    const UINT mark = ArmReplyWait();
    m_wnd.PostMessage(WM_SIGNAL);
    const DWORD start = GetTickCount();
    PumpMessagesUntilReply(0xF1, 30000, mark);
    EXPECT_LT(GetTickCount() - start, 15000u);
    transport.join();
    EXPECT_EQ(0x05, GetLastReplyCode());
    CloseHandle(g_signalEvent);
    g_signalEvent = NULL;
}

TEST_F(MessagePump, ReplyBeforeTheWaitWasArmedDoesNotEndIt)
{
    SetLastReplyCode(0xF1);
    const UINT mark = ArmReplyWait();
    m_wnd.PostMessage(WM_COUNTED);
    const DWORD start = GetTickCount();
    PumpMessagesUntilReply(0xF1, 150, mark);
    EXPECT_GE(GetTickCount() - start, 130u); // waited its whole time
    EXPECT_EQ(1, g_dispatched.load());      // and kept the window alive meanwhile

    // Without a mark the wait counts only replies from the call on.
    const DWORD again = GetTickCount();
    PumpMessagesUntilReply(0xF1, 100);
    EXPECT_GE(GetTickCount() - again, 80u);
}
