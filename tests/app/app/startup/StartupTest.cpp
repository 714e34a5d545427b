// Start-up steps of the application: the settings file and its fallbacks, the
// local address, the program folders.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppSettings.h"
#include "AppServices.h"
#include "TestFiles.h"

namespace
{
std::string ReadAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

void WriteAll(const std::wstring& path, const std::string& text)
{
    std::ofstream out(path.c_str(), std::ios::binary);
    out << text;
}

int g_detectCalls = 0;
CString g_detected;
CString Detect()
{
    ++g_detectCalls;
    return g_detected;
}

class Settings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = MakeTempFolder(L"OrmixStartup-");
        m_ini = m_folder + L"Ormix.ini";
        g_detectCalls = 0;
        g_detected.Empty();
    }
    void TearDown() override { RemoveFolder(m_folder); }

    AppSettings Load() { return LoadAppSettingsFile(m_ini.c_str(), Detect); }
    AppSettings LoadWith(const std::string& app)
    {
        WriteAll(m_ini, "[App]\r\n" + app);
        return Load();
    }

    std::wstring m_folder;
    std::wstring m_ini;
};
}  // namespace

TEST_F(Settings, AMissingFileIsCreatedWithTheFourDefaultsInOrder)
{
    const AppSettings s = Load();
    EXPECT_EQ(ReadAll(m_ini), "[App]\r\nUdpServerPort=30360\r\nUdpServerIPAutoDetect=1\r\nUdpServerIp=\r\nAdminMode=0\r\n");
    EXPECT_EQ(s.udpServerPort, 30360);
    EXPECT_EQ(std::wstring(s.udpServerIp), L"");
    EXPECT_EQ(s.adminMode, 0);
    EXPECT_EQ(g_detectCalls, 1);
}

TEST_F(Settings, AnAddressFoundReplacesTheStoredOneAndIsWrittenBack)
{
    g_detected = L"169.254.3.4";
    const AppSettings s = LoadWith("UdpServerIPAutoDetect=1\r\nUdpServerIp=192.168.0.9\r\n");
    EXPECT_EQ(std::wstring(s.udpServerIp), L"169.254.3.4");
    EXPECT_NE(ReadAll(m_ini).find("UdpServerIp=169.254.3.4"), std::string::npos);
}

TEST_F(Settings, NoAddressFoundOrTheSameOneLeavesTheFileAsItIs)
{
    for (const wchar_t* found : {L"", L"192.168.0.9"})
    {
        g_detected = found;
        const std::string text = "[App]\r\nUdpServerIPAutoDetect=1\r\nUdpServerIp=192.168.0.9\r\n";
        WriteAll(m_ini, text);
        const AppSettings s = Load();
        EXPECT_EQ(std::wstring(s.udpServerIp), L"192.168.0.9");
        EXPECT_EQ(ReadAll(m_ini), text);
    }
}

TEST_F(Settings, WithAutoDetectionOffNothingIsDetectedOrWritten)
{
    g_detected = L"169.254.3.4";
    const std::string text = "[App]\r\nUdpServerPort=30400\r\nUdpServerIPAutoDetect=0\r\nUdpServerIp=127.0.0.1\r\n";
    WriteAll(m_ini, text);
    const AppSettings s = Load();
    EXPECT_EQ(g_detectCalls, 0);
    EXPECT_EQ(s.udpServerPort, 30400);
    EXPECT_EQ(std::wstring(s.udpServerIp), L"127.0.0.1");
    EXPECT_EQ(ReadAll(m_ini), text);
}

TEST_F(Settings, AdminModeIsZeroOrOne)
{
    const struct
    {
        const char* value;
        int mode;
    } cases[] = {{"0", 0}, {"1", 1}, {"5", 1}, {"-1", 1}, {"abc", 0}, {"", 0}, {"2x", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadWith(std::string("UdpServerIPAutoDetect=0\r\nAdminMode=") + c.value + "\r\n").adminMode, c.mode)
            << c.value;
    EXPECT_EQ(LoadWith("UdpServerIPAutoDetect=0\r\n").adminMode, 0) << "missing key";
}

TEST_F(Settings, APortOutsideOneTo65535OrNotANumberFallsBackTo30360)
{
    const struct
    {
        const char* value;
        int port;
    } cases[] = {{"30360", 30360}, {"1", 1},         {"65535", 65535}, {" 40000 ", 40000}, {"0", 30360},
                 {"65536", 30360}, {"-5", 30360},    {"abc", 30360},   {"", 30360},        {"12abc", 30360},
                 {"99999999999", 30360}, {"3.5", 30360}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadWith(std::string("UdpServerIPAutoDetect=0\r\nUdpServerPort=") + c.value + "\r\n").udpServerPort,
                  c.port)
            << c.value;
}

TEST_F(Settings, AnAddressThatIsNotIPv4MeansAnyLocalAddress)
{
    const struct
    {
        const char* value;
        const wchar_t* address;
    } cases[] = {{"127.0.0.1", L"127.0.0.1"}, {" 10.1.2.3 ", L"10.1.2.3"}, {"", L""},
                 {"300.1.1.1", L""},          {"1.2.3", L""},             {"1.2.3.4.5", L""},
                 {"host.local", L""},         {"1..2.3", L""},            {"1.2.3.4x", L""},
                 // Forms the sockets library reads as another address: leading zeros
                 // (octal), fewer parts, hexadecimal.
                 {"0127.0.0.1", L""},         {"192.068.0.10", L""},      {"127.000.000.001", L""},
                 {"1", L""},                  {"127.1", L""},             {"0x7f.0.0.1", L""},
                 {"1.2.3.-4", L""},           {"1. 2.3.4", L""},          {"+1.2.3.4", L""},
                 {"0.0.0.0", L"0.0.0.0"},     {"10.0.0.255", L"10.0.0.255"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(LoadWith(std::string("UdpServerIPAutoDetect=0\r\nUdpServerIp=") + c.value + "\r\n")
                                   .udpServerIp),
                  c.address)
            << c.value;
}

TEST(LocalAddress, LinkLocalFirstThenPrivateOnlyAsPrefixes)
{
    const struct
    {
        std::vector<std::string> host;
        const wchar_t* chosen;
    } cases[] = {
        {{"192.168.0.5", "169.254.3.4"}, L"169.254.3.4"},
        {{"192.168.0.5", "10.0.0.1"}, L"192.168.0.5"},
        {{"10.0.0.7"}, L""},
        {{"10.169.254.1", "1.192.168.2"}, L""},
        {{"10.169.254.1", "192.168.7.7"}, L"192.168.7.7"},
        {{}, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(PickLocalAddress(c.host)), c.chosen);
}

TEST(ProgramFolders, AreMadeBelowTheProgramAndTheStartDirectoryComesBack)
{
    const std::wstring folder = MakeTempFolder(L"OrmixFolders-");
    wchar_t start[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, start);
    // One of the four exists already and is kept.
    ::CreateDirectoryW((folder + L"Config").c_str(), NULL);
    WriteAll(folder + L"Config\\keep.txt", "mine");

    CreateProgramFolders((folder + L"Ormix.exe").c_str());
    EXPECT_EQ(std::wstring(gProgramFolder), folder);
    EXPECT_EQ(std::wstring(gConfigFolder), folder + L"Config\\");
    EXPECT_EQ(std::wstring(gDataFolder), folder + L"Data\\");
    for (const wchar_t* name : {L"Bin", L"Config", L"Log", L"Data"})
        EXPECT_NE(::GetFileAttributesW((folder + name).c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u) << CStringA(name);
    EXPECT_EQ(ReadAll(folder + L"Config\\keep.txt"), "mine");
    wchar_t now[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, now);
    EXPECT_EQ(std::wstring(now) + L"\\", folder);
    EXPECT_EQ(std::wstring(gStartDirectory), std::wstring(start));

    RestoreStartDirectory();
    ::GetCurrentDirectoryW(MAX_PATH, now);
    EXPECT_EQ(std::wstring(now), std::wstring(start));
    ::DeleteFileW((folder + L"Config\\keep.txt").c_str());
    for (const wchar_t* name : {L"Bin", L"Config", L"Log", L"Data"})
        ::RemoveDirectoryW((folder + name).c_str());
    RemoveFolder(folder);
}

TEST(WindowClass, IsRegisteredForThisProcessEvenWhileAnotherHasAWindowOfThatName)
{
    // A window of the same class name from a class of another module, as
    // another process's window would be found by that name.
    WNDCLASSW other = {};
    other.lpfnWndProc = ::DefWindowProcW;
    other.hInstance = ::GetModuleHandleW(L"OrmixMfc.dll");
    other.lpszClassName = MAIN_WINDOW_CLASS;
    ASSERT_NE(::RegisterClassW(&other), 0);
    HWND foreign = ::CreateWindowExW(0, MAIN_WINDOW_CLASS, L"", WS_POPUP, 0, 0, 1, 1, NULL, NULL, other.hInstance, NULL);
    ASSERT_NE(foreign, nullptr);
    RegisterWindowClasses();
    WNDCLASSEXW own = {};
    own.cbSize = sizeof(own);
    EXPECT_TRUE(::GetClassInfoExW(AfxGetInstanceHandle(), MAIN_WINDOW_CLASS, &own));
    EXPECT_EQ(own.hbrBackground, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::DestroyWindow(foreign);
    UnregisterWindowClasses();
    ::UnregisterClassW(MAIN_WINDOW_CLASS, other.hInstance);
}
