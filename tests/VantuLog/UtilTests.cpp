// Paths, locks, dumps, error texts and encodings of the utility part.
#include <gtest/gtest.h>

#include <afx.h>
#include <afxdisp.h>
#include <thread>

#include "CSWrapper.h"
#include "FileSpec.h"
#include "LockMgr.h"
#include "TestFolder.h"
#include "VantuUtil.h"

namespace {

std::vector<BYTE> Bytes(size_t n)
{
    std::vector<BYTE> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = (BYTE)i;
    return v;
}

TEST(FileSpec, SplitsJoinsAndSetsParts)
{
    CFileSpec spec(L"C:\\Data\\x.qdm");
    EXPECT_STREQ(L"C:", spec.GetDrive());
    EXPECT_STREQ(L"\\Data\\", spec.GetDir());
    EXPECT_STREQ(L"x", spec.GetFName());
    EXPECT_STREQ(L".qdm", spec.GetExt());
    EXPECT_STREQ(L"C:\\Data\\", spec.GetFullDir());
    EXPECT_STREQ(L"x.qdm", spec.GetFileName());

    spec.SetFileName(L"y.bak.txt");
    EXPECT_STREQ(L"y.bak", spec.GetFName());
    EXPECT_STREQ(L".txt", spec.GetExt());
    EXPECT_STREQ(L"C:\\Data\\y.bak.txt", spec.GetFullPath());

    spec.SetFileName(L"noext");   // no "." changes nothing
    EXPECT_STREQ(L"y.bak", spec.GetFName());

    CFileSpec copy(spec);
    EXPECT_STREQ(L"C:\\Data\\y.bak.txt", copy.GetFullPath());

    struct Row { const wchar_t* in; const wchar_t* drive; const wchar_t* dir; const wchar_t* ext; };
    const Row setters[] = {
        {L"log", nullptr, nullptr, L".log"},
        {L".log", nullptr, nullptr, L".log"},
        {L"", L":", L"\\", L"."},
        {L"D", L"D:", L"D\\", L".D"},
        {L"E:", L"E:", L"E:\\", L".E:"},
        {L"\\Dir\\", L"\\Dir\\:", L"\\Dir\\", L".\\Dir\\"},
    };
    for (const Row& row : setters) {
        SCOPED_TRACE(::testing::Message() << CStringA(row.in).GetString());
        CFileSpec s;
        s.SetExt(row.in);
        EXPECT_STREQ(row.ext, s.GetExt());
        if (row.drive) {
            s.SetDrive(row.in);
            EXPECT_STREQ(row.drive, s.GetDrive());
            s.SetDir(row.in);
            EXPECT_STREQ(row.dir, s.GetDir());
        }
    }

    CFileSpec folderOnly(L"C:\\Prog\\Config\\");
    EXPECT_STREQ(L"", folderOnly.GetFName());
    EXPECT_STREQ(L"", folderOnly.GetExt());
    EXPECT_STREQ(L"C:\\Prog\\Config\\", folderOnly.GetFullDir());

    CFileSpec canonical;
    EXPECT_TRUE(canonical.SetPathCanonicalize(L"C:\\a\\b\\..\\c\\.\\d.txt"));
    EXPECT_STREQ(L"C:\\a\\c\\d.txt", canonical.GetFullPath());
}

TEST(FileSpec, ExistenceOfRealFiles)
{
    TestFolder folder;
    std::wstring file = folder.File(L"there.txt");
    WriteFileBytes(file, "x");
    CFileSpec spec(file.c_str());
    EXPECT_TRUE(spec.PathFileExistsW());
    EXPECT_TRUE(spec.PathFileExistsW(folder.Path().c_str()));
    spec.SetFName(L"missing");
    EXPECT_FALSE(spec.PathFileExistsW());
}

TEST(Locks, LockMgrEntersAndLeavesOnlyWhenAsked)
{
    CCSWrapper section;
    {
        CLockMgr<CCSWrapper> held(section, TRUE);
        EXPECT_EQ(1, section.GetEnterCount());
        {
            CLockMgr<CCSWrapper> again(section, TRUE);   // re-entrant for its owner
            EXPECT_EQ(2, section.GetEnterCount());
        }
        CLockMgr<CCSWrapper> notTaken(section, FALSE);
        EXPECT_EQ(1, section.GetEnterCount());
    }
    EXPECT_EQ(0, section.GetEnterCount());

    // Another thread waits while the section is held.
    int counter = 0;
    section.Enter();
    std::thread other([&] {
        CLockMgr<CCSWrapper> lock(section, TRUE);
        counter = 2;
    });
    ::Sleep(50);
    EXPECT_EQ(0, counter);
    counter = 1;
    section.Leave();
    other.join();
    EXPECT_EQ(2, counter);
}

TEST(HexDump, FramesAreDumpedUpTo128Bytes)
{
    struct Row { size_t size; const wchar_t* start; const wchar_t* end; };
    const Row rows[] = {
        {0, L"size=0, data=[", L"data=[]"},
        {2, L"size=2, data=[00 01]", L"01]"},
        {128, L"size=128, data=[00 01 02", L"7E 7F]"},
        {200, L"size=200, data=[00 01 02", L"7E 7F..]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        std::vector<BYTE> data = Bytes(row.size);
        CString out;
        GetHexDump(data.data() ? data.data() : (const BYTE*)"", (UINT)row.size, out);
        EXPECT_EQ(0, out.Find(row.start));
        EXPECT_EQ(out.GetLength() - (int)wcslen(row.end), out.Find(row.end, out.GetLength() - (int)wcslen(row.end)));
    }
    const BYTE ab[] = {0x01, 0xAB};
    CString out;
    GetHexDump(ab, 2, out);
    EXPECT_EQ(CString(L"size=2, data=[01 AB]"), out);
    CString unchanged(L"keep");
    GetHexDump(nullptr, 5, unchanged);
    EXPECT_EQ(CString(L"keep"), unchanged);
}

TEST(ErrorText, SystemTextsAndFallbacks)
{
    CString notFound = GetErrorMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(notFound.IsEmpty());
    EXPECT_EQ(-1, notFound.Find(L"\r"));
    EXPECT_EQ(-1, notFound.Find(L"\n"));
    CString withCode = GetErrorMessage(ERROR_FILE_NOT_FOUND, 1);
    EXPECT_EQ(CString(L"Error 2: ") + notFound, withCode);

    CString text;
    EXPECT_EQ(CString(L"Error 0xffffffff").GetLength(), GetErrorMessage(0xFFFFFFFFu, text, 1));
    EXPECT_EQ(CString(L"Error 0xffffffff"), text);
    EXPECT_EQ(CString(L"Error 0xffffffff"), GetErrorMessage(0xFFFFFFFFu, 0));
    EXPECT_EQ(CString(L"Error 1234567"), GetErrorMessage(1234567u, 0));

    CString system;
    EXPECT_EQ(notFound.GetLength(), GetSystemErrorString(ERROR_FILE_NOT_FOUND, system));
    CString none(L"x");
    EXPECT_EQ(0, GetSystemErrorString(0xFFFFFFFFu, none));
    EXPECT_TRUE(none.IsEmpty());
    CString module(L"x");
    EXPECT_EQ(0, GetModuleErrorString(1, module, L"no-such-module-loaded.dll"));
    EXPECT_TRUE(module.IsEmpty());
}

TEST(Encodings, Base16Base32AndUrl)
{
    const BYTE bytes[] = {0x00, 0x1F, 0xAB, 0xFF};
    EXPECT_EQ(CString(L"001FABFF"), EncodeBase16(bytes, 4));

    struct Decode { const char* text; std::vector<BYTE> out; };
    const Decode decodes[] = {
        {"001fAbFF", {0x00, 0x1F, 0xAB, 0xFF}},
        {"G0", {0xF0}},     // outside 0-9 and A-F: all ones
        {":9", {0x99}},     // between '9' and 'A': 9
        {"ABC", {0xAB, 0xC0}},
    };
    for (const Decode& d : decodes) {
        SCOPED_TRACE(d.text);
        BYTE out[4];
        memset(out, 0x55, sizeof(out));
        DecodeBase16(d.text, (UINT)strlen(d.text), out);
        EXPECT_EQ(d.out, std::vector<BYTE>(out, out + d.out.size()));
    }
    EXPECT_EQ(3, DecodeLengthBase16(7));

    // RFC 4648 alphabet, no fill characters.
    const BYTE ff[] = {0xFF};
    EXPECT_EQ(CString(L"74"), EncodeBase32(ff, 1));
    EXPECT_EQ(CString(L"MZXW6YTBOI"), EncodeBase32((const BYTE*)"foobar", 6));
    EXPECT_EQ(CString(L"MY"), EncodeBase32((const BYTE*)"f", 1));

    EXPECT_EQ(CString(L"a+b%2F%26c9"), URLEncode(L"a b/&c9"));
    EXPECT_EQ(CString(L"%ED%95%9C"), URLEncode(L"한"));
    EXPECT_EQ(CString(L"aAb%4"), URLDecode(CString(L"a%41b%4")));
    EXPECT_EQ(CString(L"a+b/z%zz"), URLDecode(CString(L"a+b%2fz%zz")));
    CString out;
    URLDecode(out, L"a%41b%4");
    EXPECT_EQ(CString(L"aAb%4"), out);

    BYTE digest[16];
    for (int i = 0; i < 16; ++i)
        digest[i] = (BYTE)(i * 17);
    char hex[33];
    md4str(digest, hex);
    EXPECT_STREQ("00112233445566778899AABBCCDDEEFF", hex);
    EXPECT_STREQ(hex, md4str(digest));
    BYTE back[16];
    EXPECT_TRUE(strmd4(CString(hex), back));
    EXPECT_EQ(0, memcmp(digest, back, 16));
    EXPECT_TRUE(strmd4(hex, back));
    EXPECT_FALSE(strmd4(CString(L"0011"), back));
    EXPECT_FALSE(strmd4("0011", back));
    EXPECT_FALSE(strmd4(CString(L"zz112233445566778899AABBCCDDEEFF"), back));
}

TEST(Texts, SearchingTrimmingAndNumbers)
{
    const wchar_t* hay = L"Hello World";
    EXPECT_EQ(hay + 6, stristr(hay, L"wORLD"));
    EXPECT_EQ(hay, stristr(hay, L""));
    EXPECT_EQ(nullptr, stristr(hay, L"worlds"));
    EXPECT_EQ(nullptr, stristr(L"", L"a"));

    const wchar_t* padded = L" \t\r\nx y";
    EXPECT_EQ(padded + 4, SkipWhite(padded));

    struct Dirs { const wchar_t* a; const wchar_t* b; int result; };
    const Dirs dirs[] = {
        {L"C:\\Data", L"c:\\data", 0},
        {L"C:\\Data\\", L"c:\\DATA", 0},
        {L"C:\\A", L"C:\\B\\", -1},
        {L"C:\\B", L"C:\\A", 1},
    };
    for (const Dirs& d : dirs)
        EXPECT_EQ(d.result, CompareDirectories(d.a, d.b)) << CStringA(d.a).GetString() << " / " << CStringA(d.b).GetString();

    wchar_t folder[MAX_PATH] = L"C:\\a\\b\\..\\c\\";
    MakeFoldername(folder);
    EXPECT_STREQ(L"C:\\a\\c", folder);

    EXPECT_EQ(CString(L"name.tar"), RemoveFileExtension(L"name.tar.gz"));
    EXPECT_EQ(CString(L"name"), RemoveFileExtension(L"name"));
    EXPECT_EQ(CString(L"R&&D && Co"), MakeStringEscaped(L"R&D & Co"));
    EXPECT_EQ(CString(L"07"), LeadingZero(7));
    EXPECT_EQ(CString(L"12"), LeadingZero(12));
    EXPECT_EQ(CString(L"1.234.567"), GetFormatedUInt(1234567));
    EXPECT_EQ(CString(L"999"), GetFormatedUInt(999));
    CString currency;
    ConvertInt64ToCurrency(-9000000000LL, currency);
    EXPECT_EQ(CString(L"-9000000000"), currency);
    __int64 value = 5;
    ConvertCurrencyToInt64(&value, L"123");
    EXPECT_EQ(5, value);

    const BYTE prio[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {255, 0}};
    for (const auto& p : prio)
        EXPECT_EQ(p[1], GetRealPrio(p[0]));
    int flag = GetAppImageListColorFlag();
    EXPECT_TRUE(flag == 32 || flag == 24 || flag == 16 || flag == 8 || flag == 4 || flag == 0);
    EXPECT_EQ(0x0105, DetectWinVersion());
}

TEST(Texts, CurrencyWithGroupsAndExactDecimals)
{
    struct Row { long units; long fraction; int decimals; const wchar_t* text; };
    const Row rows[] = {
        {1234567, 5000, 2, L"1,234,567.50"},
        {1234567, 5000, 0, L"1,234,567"},
        {999, 0, 3, L"999.000"},
        {1000, 1234, 1, L"1,000.1"},
        {-1234, -5000, 2, L"-1,234.50"},
        {0, 0, 0, L"0"},
    };
    for (const Row& row : rows) {
        COleCurrency value(row.units, row.fraction);
        CString text;
        EXPECT_TRUE(CurrencyToComma(value, text, row.decimals));
        EXPECT_EQ(CString(row.text), text);
    }
    COleCurrency invalid;
    invalid.SetStatus(COleCurrency::invalid);
    CString untouched(L"keep");
    EXPECT_FALSE(CurrencyToComma(invalid, untouched, 2));
    EXPECT_EQ(CString(L"keep"), untouched);
}

TEST(Files, SizesAndFreeSpaceOfRealFiles)
{
    TestFolder folder;
    std::wstring file = folder.File(L"size.bin");
    WriteFileBytes(file, std::string(1234, 'x'));
    EXPECT_EQ(1234u, GetDiskFileSize(file.c_str()));
    EXPECT_EQ(0u, GetDiskFileSize(folder.File(L"missing.bin").c_str()));
    EXPECT_GT(GetFreeDiskSpaceX(folder.Path().c_str()), 0u);
}

TEST(Archive, ReadStringTakesOneLineAtATime)
{
    TestFolder folder;
    std::wstring path = folder.File(L"lines.txt");
    std::string content = std::string("first\r\nsecond\nlong line here\x1A") + "tail" + std::string(1, '\0');
    WriteFileBytes(path, content);

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    char buffer[8];
    struct Row { int n; const char* text; };
    const Row rows[] = {
        {6, "first\n"},
        {7, "second\n"},
        {7, "long li"},   // size - 1 bytes, no room for "\n"
        {7, "ne here"},
        {1, "\n"},        // stopped at 0x1A
        {5, "tail\n"},    // a final zero byte becomes "\n"
        {0, ""},          // end of the archive
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.n, ReadString(ar, buffer, sizeof(buffer)));
        EXPECT_EQ(std::string(row.text), std::string(buffer, row.n));
        EXPECT_EQ(0, buffer[row.n]);
    }
    ar.Close();
    file.Close();
}

TEST(Resources, LibraryStringsOfTheContextMenu)
{
    struct Row { int id; const wchar_t* text; };
    const Row rows[] = {{447, L"초기화"}, {1690, L"복사"}, {1691, L"전체 선택"}, {1692, L"자동 스크롤"}, {1693, L"항상위"}};
    for (const Row& row : rows)
        EXPECT_STREQ(row.text, GetResString(row.id, 0)) << row.id;
}

} // namespace
