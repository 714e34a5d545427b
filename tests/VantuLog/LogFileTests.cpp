// The log file and the settings of section "Log", without a log window:
// lines then reach only the file.
#include <gtest/gtest.h>

#include <thread>

#include "LogTestSupport.h"

namespace {

using LogFileTest = LogWindowTest;

TEST_F(LogFileTest, FirstStartWritesTheDefaultsInOrderAndALaterStartWritesNothing)
{
    ASSERT_EQ(1, InitLogLibrary(0));
    std::string bytes = ReadFileBytes(IniPath());
    std::vector<std::wstring> lines = SplitLines(Ansi(bytes), L"\r\n");
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::vector<std::wstring> expected = {
        L"[Log]", L"LogWindowVisible=0", L"LogWindow=0", L"LogWindowTopmost=0", L"LogFile=0", L"TimeStamp=0",
        L"LogUDP=0", L"LogMaxLine=1024", L"LogMaxByte=16777216", L"LogFileName=" + ProgramName() + L".log"};
    EXPECT_EQ(expected, lines);

    // An existing file that lacks keys is read as it is and gets nothing written.
    std::string shorter = "[Log]\r\nLogWindow=0\r\nLogFile=1\r\n";
    WriteFileBytes(IniPath(), shorter);
    ASSERT_EQ(1, InitLogLibrary(0));
    EXPECT_EQ(shorter, ReadFileBytes(IniPath()));
    CLoggable::AddLogLine(1, 0, L"not logged");
    EXPECT_EQ("", LogFileBytes());
}

TEST_F(LogFileTest, LinesReachOnlyTheFileWithoutAWindow)
{
    Settings({{L"LogWindow", L"1"}, {L"LogFile", L"1"}, {L"TimeStamp", L"1"}});
    ASSERT_EQ(1, InitLogLibrary(0));
    SYSTEMTIME fixed = PinnedTime();
    VantuLogSetTestClock(&fixed);
    CLoggable::AddLogLine(1, 0, L"text %d", 1);
    std::thread([] { CLoggable::AddLogLine(5, 0, L"%s", L"한글 from a worker"); }).join();
    std::vector<std::wstring> expected = {L"[16/04/05 13:45:12] 0087 : text 1",
                                          L"[16/04/05 13:45:12] 0087 : 한글 from a worker"};
    bool ended = false;
    EXPECT_EQ(expected, FileLines(&ended));
    EXPECT_TRUE(ended);

    // "LogFile" 0: the file is left alone.
    Settings({{L"LogWindow", L"1"}, {L"LogFile", L"0"}});
    ASSERT_EQ(1, InitLogLibrary(0));
    CLoggable::AddLogLine(1, 0, L"not in the file");
    EXPECT_EQ(expected, FileLines());
}

TEST_F(LogFileTest, LinesWhoseAnsiFormDoesNotFitAreCutOnACharacterBoundary)
{
    Settings({{L"LogWindow", L"1"}, {L"LogFile", L"1"}});
    ASSERT_EQ(1, InitLogLibrary(0));
    // 'a' then Hangul: 1 + 2 * 1023 = 2047 bytes fit, the next character would split.
    std::wstring text = L"a" + std::wstring(1500, L'\xD55C');
    CLoggable::AddLogLine(2, 0, L"%s", text.c_str());
    std::string bytes = LogFileBytes();
    EXPECT_EQ(2047u + 2u, bytes.size());
    EXPECT_EQ("\r\n", bytes.substr(bytes.size() - 2));
    EXPECT_EQ(text.substr(0, 1024), FileLines()[0]);
}

} // namespace

// A line is written only where the log goes: callers ask before they build
// costly text, and the log itself formats nothing that goes nowhere.
TEST_F(LogFileTest, IsWritingOnlyWhileTheLogGoesSomewhere)
{
    struct Row { const wchar_t* window; const wchar_t* file; BOOL writing; };
    const Row rows[] = {{L"0", L"0", FALSE}, {L"0", L"1", FALSE}, {L"1", L"0", FALSE}, {L"1", L"1", TRUE}};
    for (const Row& row : rows)
    {
        Settings({{L"LogWindow", row.window}, {L"LogFile", row.file}});
        ASSERT_EQ(1, InitLogLibrary(0));
        EXPECT_EQ(row.writing, CLoggable::IsWriting()) << row.window << " " << row.file;
    }
    // With its window the log writes without a file too.
    CreateWindowWith({{L"LogWindow", L"1"}, {L"LogFile", L"0"}});
    EXPECT_TRUE(CLoggable::IsWriting());
    EXPECT_NE(0, CloseLogWindow());
    EXPECT_FALSE(CLoggable::IsWriting());
}
