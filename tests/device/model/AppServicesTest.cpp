// The application services the device layer uses: text converters, index
// helpers, rounding, the shared selection state and the table of pending
// requests under concurrent use.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "AppServices.h"
#include "PendingRequestList.h"

TEST(AppServices, AnsiToWide)
{
    wchar_t buf[10];
    wmemset(buf, L'#', 10);
    EXPECT_EQ(nullptr, AnsiToWide(nullptr, "x", 10, CP_THREAD_ACP));
    EXPECT_EQ(nullptr, AnsiToWide(buf, nullptr, 10, CP_THREAD_ACP));
    EXPECT_EQ(L'#', buf[0]); // untouched
    EXPECT_EQ(buf, AnsiToWide(buf, "", 10, CP_THREAD_ACP));
    EXPECT_STREQ(L"", buf);
    EXPECT_EQ(buf, AnsiToWide(buf, "COM3", 10, CP_THREAD_ACP));
    EXPECT_STREQ(L"COM3", buf);

    // Too short for the whole text: NULL, and the buffer is still a text.
    wmemset(buf, L'#', 10);
    EXPECT_EQ(nullptr, AnsiToWide(buf, "0123456789ABC", 10, CP_THREAD_ACP));
    EXPECT_EQ(0, buf[0]);
    EXPECT_EQ(nullptr, AnsiToWide(buf, "x", 0, CP_THREAD_ACP));

    // Hangul in code page 949.
    char narrow[32];
    WideCharToMultiByte(949, 0, L"장치", -1, narrow, sizeof(narrow), NULL, NULL);
    EXPECT_EQ(buf, AnsiToWide(buf, narrow, 10, 949));
    EXPECT_STREQ(L"장치", buf);
}

TEST(AppServices, WideToAnsi)
{
    char buf[8];
    memset(buf, '#', sizeof(buf));
    EXPECT_EQ(nullptr, WideToAnsi(nullptr, L"x", 8, CP_THREAD_ACP));
    EXPECT_EQ(nullptr, WideToAnsi(buf, nullptr, 8, CP_THREAD_ACP));
    EXPECT_EQ('#', buf[0]);
    EXPECT_EQ(buf, WideToAnsi(buf, L"", 8, CP_THREAD_ACP));
    EXPECT_STREQ("", buf);
    EXPECT_EQ(buf, WideToAnsi(buf, L"abc", 8, CP_THREAD_ACP));
    EXPECT_STREQ("abc", buf);
    memset(buf, '#', sizeof(buf));
    EXPECT_EQ(nullptr, WideToAnsi(buf, L"abcdefghij", 8, CP_THREAD_ACP));
    EXPECT_EQ(0, buf[0]);
    // Four Hangul characters are 8 bytes plus the terminator: too long for 8.
    memset(buf, '#', sizeof(buf));
    EXPECT_EQ(nullptr, WideToAnsi(buf, L"가나다라", 8, 949));
    EXPECT_EQ(0, buf[0]);
    EXPECT_EQ(buf, WideToAnsi(buf, L"가나다", 8, 949));
    EXPECT_EQ(6u, strlen(buf));
}

TEST(AppServices, OutputIndexesAndRounding)
{
    EXPECT_EQ(3, OutputIndex2x4(5));
    EXPECT_EQ(-2, OutputIndex2x4(0));
    struct Case { int channel; int index; };
    for (const Case& c : {Case{5, 1}, Case{4, 0}, Case{3, 3}, Case{-1, -1}, Case{-5, -1}, Case{-4, 0}})
        EXPECT_EQ(c.index, OutputIndex4x4(c.channel)) << c.channel;

    struct Round { double value; int digits; float result; };
    const Round rounds[] = {{1.25, 1, 1.3f}, {-1.25, 1, -1.2f}, {2.0, 0, 2.0f}, {0.125, 2, 0.13f},
                            {-0.5, 0, 0.0f}, {2.5, 0, 3.0f}, {-80.004, 2, -80.0f}, {9.99, 0, 10.0f}};
    for (const Round& r : rounds)
        EXPECT_FLOAT_EQ(r.result, RoundTo(r.value, r.digits)) << r.value << " " << r.digits;
}

TEST(AppServices, SelectionState)
{
    EXPECT_STREQ(L"Group", GetGroupKeyword());
    SetCurrentTabAlias(L"Group_abc");
    EXPECT_TRUE(IsGroupTabSelected());
    EXPECT_EQ(CString(L"Group_abc"), GetCurrentTabAlias());
    SetCurrentTabAlias(L"Preset");
    EXPECT_FALSE(IsGroupTabSelected());

    SetGroupUdpAddress("127.0.0.3");
    EXPECT_EQ("127.0.0.3", GetGroupUdpAddress());
    SetGroupUdpAddress("");
    EXPECT_EQ("", GetGroupUdpAddress());

    for (int mode : {0, 1, 5, -1})
    {
        SetAdminMode(mode);
        EXPECT_EQ(mode == 0 ? 0 : 1, GetAdminMode()) << mode;
    }
    SetAdminMode(0);

    EXPECT_EQ(nullptr, GetMainDlg());
    EXPECT_EQ(nullptr, GetDeviceAgent());
    EXPECT_EQ(0, GetSelectedChannel());
    EXPECT_EQ(0, ShowLayeredMessageBox(L"Warning", L"no box yet"));

    gConfigFolder = L"C:\\temp\\Config\\";
    gDataFolder = L"C:\\temp\\Data\\";
    EXPECT_EQ(CString(L"C:\\temp\\Config\\"), GetConfigFolder());
    EXPECT_EQ(CString(L"C:\\temp\\Data\\"), GetDataFolder());
}

TEST(AppServices, TabAliasReadWhileItChanges)
{
    // Device threads ask for group mode while the UI thread switches tabs: each
    // read sees one of the aliases whole, and the flag agrees with some alias.
    std::atomic<bool> stop(false);
    std::atomic<int> torn(0);
    // One of the two aliases before the reader starts: an earlier test leaves another.
    SetCurrentTabAlias(L"Main");
    std::thread reader([&] {
        while (!stop)
        {
            const CString alias = GetCurrentTabAlias();
            if (alias != L"Main" && alias != L"Group_0123456789abcdef0123456789abcdef")
                ++torn;
            IsGroupTabSelected();
        }
    });
    for (int i = 0; i < 20000; ++i)
        SetCurrentTabAlias((i & 1) ? L"Group_0123456789abcdef0123456789abcdef" : L"Main");
    stop = true;
    reader.join();
    EXPECT_EQ(0, torn.load());
    SetCurrentTabAlias(L"Main");
}

TEST(AppServices, PendingRequests)
{
    CPendingRequestList& table = GetPendingRequests();
    EXPECT_EQ(&table, &GetPendingRequests());
    table.Clear();

    CDevicePacket a, b;
    a.GetFrame()[3] = 0x01;
    b.GetFrame()[3] = 0x86;
    table.Add(PendingRequest(3, a, 100));
    table.Add(PendingRequest(4, b, 200));
    table.Add(PendingRequest(3, b, 300));
    EXPECT_EQ(3u, table.GetCount());

    PendingRequest removed;
    EXPECT_TRUE(table.RemoveFirst([](const PendingRequest& r) { return r.Packet.GetFrame()[3] == 0x86; }, &removed));
    EXPECT_EQ(4, removed.Instance);
    EXPECT_EQ(200, removed.SentTime);
    EXPECT_FALSE(table.RemoveFirst([](const PendingRequest& r) { return r.Instance == 9; }));

    const std::vector<PendingRequest> forThree = table.RemoveAll([](const PendingRequest& r) { return r.Instance == 3; });
    ASSERT_EQ(2u, forThree.size());
    EXPECT_EQ(100, forThree[0].SentTime);
    EXPECT_EQ(300, forThree[1].SentTime);
    EXPECT_TRUE(table.IsEmpty());

    // Several transports add and remove at once while the main window sweeps.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &table] {
            for (int i = 0; i < 2000; ++i)
            {
                CDevicePacket p;
                p.GetFrame()[6] = static_cast<BYTE>(t);
                table.Add(PendingRequest(t, p, i));
                table.RemoveFirst([t](const PendingRequest& r) { return r.Instance == t; });
            }
        });
    threads.emplace_back([&table] {
        for (int i = 0; i < 2000; ++i)
            table.Snapshot();
    });
    for (std::thread& th : threads)
        th.join();
    EXPECT_TRUE(table.IsEmpty());
    table.Clear();
}
