// CIni against real ini files: the text forms of every type, arrays, the
// sticky section and the file placement.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Ini.h"
#include "TestFolder.h"

namespace {

class IniTest : public ::testing::Test
{
protected:
    TestFolder folder;
    std::wstring path = folder.File(L"forms.ini");
    CIni ini{CString(path.c_str()), CString(L"Forms"), TRUE};

    std::wstring Raw(const wchar_t* key, const wchar_t* section = L"Forms")
    {
        wchar_t buffer[1024] = {0};
        ::GetPrivateProfileStringW(section, key, L"<missing>", buffer, 1024, path.c_str());
        return buffer;
    }
    void Put(const wchar_t* key, const wchar_t* text, const wchar_t* section = L"Forms")
    {
        ::WritePrivateProfileStringW(section, key, text, path.c_str());
    }
};

// What each setter writes, and that the getter reads it back.
TEST_F(IniTest, SettersWriteTheTextFormsAndGettersReadThemBack)
{
    struct Row {
        const wchar_t* key;
        std::function<void(CIni&)> write;
        const wchar_t* text;
        std::function<bool(CIni&)> readsBack;
    };
    const Row rows[] = {
        {L"Int", [](CIni& i) { i.WriteInt(L"Int", -42); }, L"-42",
         [](CIni& i) { return i.GetInt(L"Int", 7) == -42; }},
        {L"DwordTopBit", [](CIni& i) { DWORD d = 0x80000001u; i.SerGet(FALSE, d, L"DwordTopBit"); }, L"-2147483647",
         [](CIni& i) { DWORD d = 0; i.SerGet(TRUE, d, L"DwordTopBit"); return d == 0x80000001u; }},
        {L"Word", [](CIni& i) { i.WriteWORD(L"Word", 65535); }, L"65535",
         [](CIni& i) { return i.GetWORD(L"Word", 1) == 65535; }},
        {L"BoolTrue", [](CIni& i) { i.WriteBool(L"BoolTrue", TRUE); }, L"TRUE",
         [](CIni& i) { return i.GetBool(L"BoolTrue", FALSE) == TRUE; }},
        {L"BoolFalse", [](CIni& i) { i.WriteBool(L"BoolFalse", FALSE); }, L"FALSE",
         [](CIni& i) { return i.GetBool(L"BoolFalse", TRUE) == FALSE; }},
        {L"Double", [](CIni& i) { i.WriteDouble(L"Double", 3.14159265); }, L"3.14159",
         [](CIni& i) { return i.GetDouble(L"Double", 0) == 3.14159; }},
        {L"Float", [](CIni& i) { i.WriteFloat(L"Float", -0.5f); }, L"-0.5",
         [](CIni& i) { return i.GetFloat(L"Float", 0) == -0.5f; }},
        {L"Colour", [](CIni& i) { i.WriteColRef(L"Colour", RGB(255, 0, 0)); }, L"RGB(255,0,0)",
         [](CIni& i) { return i.GetColRef(L"Colour", 0) == RGB(255, 0, 0); }},
        {L"Point", [](CIni& i) { i.WritePoint(L"Point", CPoint(-3, 9)); }, L"(-3,9)",
         [](CIni& i) { return i.GetPoint(L"Point", CPoint(0, 0)) == CPoint(-3, 9); }},
        {L"Rect", [](CIni& i) { i.WriteRect(L"Rect", CRect(1, 2, 3, 4)); }, L"(1,2,3,4)",
         [](CIni& i) { return i.GetRect(L"Rect", CRect()) == CRect(1, 2, 3, 4); }},
        {L"Text", [](CIni& i) { i.WriteString(L"Text", L"한글 text"); }, L"한글 text",
         [](CIni& i) { return i.GetString(L"Text", L"x") == CString(L"한글 text"); }},
        {L"Bytes", [](CIni& i) { const BYTE b[] = {0x00, 0xFF, 0x1F}; i.WriteBinary(L"Bytes", b, 3); }, L"AAPPPB",
         [](CIni& i) {
             BYTE* data = nullptr; UINT size = 0;
             bool ok = i.GetBinary(L"Bytes", &data, &size) && size == 3 && data[0] == 0x00 && data[1] == 0xFF && data[2] == 0x1F;
             delete[] data;
             return ok;
         }},
        {L"IntArray", [](CIni& i) { int a[] = {1, 2, 3}; i.SerGet(FALSE, a, 3, L"IntArray"); }, L"1,2,3",
         [](CIni& i) { int a[4]; i.SerGet(TRUE, a, 4, L"IntArray", nullptr, 9); return a[0] == 1 && a[1] == 2 && a[2] == 3 && a[3] == 9; }},
        {L"DwordArray", [](CIni& i) { DWORD a[] = {0xFFFFFFFFu, 5}; i.SerGet(FALSE, a, 2, L"DwordArray"); }, L"-1,5",
         [](CIni& i) { DWORD a[2]; i.SerGet(TRUE, a, 2, L"DwordArray"); return a[0] == 0xFFFFFFFFu && a[1] == 5; }},
        {L"ByteArray", [](CIni& i) { BYTE a[] = {0, 200}; i.SerGet(FALSE, a, 2, L"ByteArray"); }, L"0,200",
         [](CIni& i) { BYTE a[2]; i.SerGet(TRUE, a, 2, L"ByteArray"); return a[0] == 0 && a[1] == 200; }},
        {L"DoubleArray", [](CIni& i) { double a[] = {0.25, -12.5}; i.SerGet(FALSE, a, 2, L"DoubleArray"); }, L"0.25,-12.5",
         [](CIni& i) { double a[2]; i.SerGet(TRUE, a, 2, L"DoubleArray"); return a[0] == 0.25 && a[1] == -12.5; }},
        {L"TextArray", [](CIni& i) { CString a[] = {L"a", L"bc"}; i.SerGet(FALSE, a, 2, L"TextArray"); }, L"a,bc",
         [](CIni& i) { CString a[3]; i.SerGet(TRUE, a, 3, L"TextArray", nullptr, L"z"); return a[0] == L"a" && a[1] == L"bc" && a[2] == L"z"; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "key " << CStringA(row.key).GetString());
        row.write(ini);
        EXPECT_EQ(std::wstring(row.text), Raw(row.key));
        EXPECT_TRUE(row.readsBack(ini));
    }
}

// Point and rectangle arrays use one key per element.
TEST_F(IniTest, PointAndRectArraysUseOneKeyPerElement)
{
    CPoint points[] = {CPoint(1, 2), CPoint(3, 4)};
    ini.SerGet(FALSE, points, 2, L"Corner");
    EXPECT_EQ(L"(1,2)", Raw(L"Corner_0"));
    EXPECT_EQ(L"(3,4)", Raw(L"Corner_1"));
    CRect rects[] = {CRect(1, 2, 3, 4)};
    ini.SerGet(FALSE, rects, 1, L"Box");
    EXPECT_EQ(L"(1,2,3,4)", Raw(L"Box_0"));

    CPoint back[3];
    ini.SerGet(TRUE, back, 3, L"Corner", nullptr, CPoint(7, 7));
    EXPECT_EQ(CPoint(1, 2), back[0]);
    EXPECT_EQ(CPoint(3, 4), back[1]);
    EXPECT_EQ(CPoint(7, 7), back[2]);
}

// Texts the getters meet in files, with what they make of them.
TEST_F(IniTest, GettersReadHandWrittenTexts)
{
    struct Row {
        const wchar_t* text;
        std::function<bool(CIni&)> check;
    };
    const Row rows[] = {
        {L"yes", [](CIni& i) { return i.GetBool(L"K", FALSE) == TRUE; }},
        {L"y", [](CIni& i) { return i.GetBool(L"K", FALSE) == TRUE; }},
        {L"True", [](CIni& i) { return i.GetBool(L"K", FALSE) == TRUE; }},
        {L"2", [](CIni& i) { return i.GetBool(L"K", FALSE) == 2; }},
        {L"no", [](CIni& i) { return i.GetBool(L"K", TRUE) == 0; }},
        {L"12abc", [](CIni& i) { return i.GetInt(L"K", 5) == 12; }},
        {L"abc", [](CIni& i) { return i.GetInt(L"K", 5) == 0; }},
        {L"70000", [](CIni& i) { return i.GetWORD(L"K", 0) == (WORD)70000; }},
        {L"RGB(300,0,0)", [](CIni& i) { return GetRValue(i.GetColRef(L"K", 0)) == 44; }},
        {L"RGB(1,2", [](CIni& i) { return i.GetColRef(L"K", RGB(9, 9, 9)) == RGB(1, 2, 9); }},
        {L"(5", [](CIni& i) { return i.GetPoint(L"K", CPoint(8, 8)) == CPoint(5, 8); }},
        {L"1,2,3,4", [](CIni& i) { return i.GetRect(L"K", CRect()) == CRect(1, 2, 3, 4); }},
        {L"(1,2,3,4)", [](CIni& i) { return i.GetRect(L"K", CRect()) == CRect(1, 2, 3, 4); }},
        {L"1,2", [](CIni& i) { return i.GetRect(L"K", CRect(9, 9, 9, 9)) == CRect(1, 2, 9, 9); }},
        {L"1.5e3", [](CIni& i) { return i.GetDouble(L"K", 0) == 1500.0; }},
        {L"AAPPB", [](CIni& i) {
             BYTE* data = nullptr; UINT size = 9;
             bool ok = i.GetBinary(L"K", &data, &size) && size == 2 && data[0] == 0x00 && data[1] == 0xFF;
             delete[] data;
             return ok;
         }},
        // Letters outside A-P are not a byte text: refused, nothing allocated.
        {L"AZ", [](CIni& i) { BYTE* data = (BYTE*)1; UINT size = 9; return !i.GetBinary(L"K", &data, &size) && data == nullptr && size == 0; }},
        {L"a`", [](CIni& i) { BYTE* data = (BYTE*)1; UINT size = 9; return !i.GetBinary(L"K", &data, &size) && data == nullptr && size == 0; }},
        {L"B", [](CIni& i) { BYTE* data = (BYTE*)1; UINT size = 9; return !i.GetBinary(L"K", &data, &size) && data == nullptr && size == 0; }},
        {L" 1 , 2 ,3 ", [](CIni& i) { int a[3] = {}; i.SerGet(TRUE, a, 3, L"K"); return a[0] == 1 && a[1] == 2 && a[2] == 3; }},
        // The second element of 1,,3 is ",3" (0 for a number), the third is empty.
        {L"1,,3", [](CIni& i) { int a[3] = {}; i.SerGet(TRUE, a, 3, L"K", nullptr, 9); return a[0] == 1 && a[1] == 0 && a[2] == 9; }},
        {L"7,300", [](CIni& i) { BYTE a[2] = {}; i.SerGet(TRUE, a, 2, L"K"); return a[0] == 7 && a[1] == (BYTE)300; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "text " << CStringA(row.text).GetString());
        Put(L"K", row.text);
        EXPECT_TRUE(row.check(ini));
    }
}

TEST_F(IniTest, MissingKeysReadTheirDefaults)
{
    EXPECT_EQ(17, ini.GetInt(L"None", 17));
    EXPECT_EQ(TRUE, ini.GetBool(L"None", TRUE));
    EXPECT_EQ(2.5, ini.GetDouble(L"None", 2.5));
    EXPECT_EQ(RGB(1, 2, 3), ini.GetColRef(L"None", RGB(1, 2, 3)));
    EXPECT_EQ(CPoint(-1, 4), ini.GetPoint(L"None", CPoint(-1, 4)));
    EXPECT_EQ(CRect(-1, -2, 3, 4), ini.GetRect(L"None", CRect(-1, -2, 3, 4)));
    EXPECT_EQ(CString(L"dflt"), ini.GetString(L"None", L"dflt"));
    EXPECT_EQ(CString(L""), ini.GetString(L"None"));
    BYTE* data = (BYTE*)1;
    UINT size = 5;
    EXPECT_FALSE(ini.GetBinary(L"None", &data, &size));
    EXPECT_EQ(nullptr, data);
    EXPECT_EQ(0u, size);
    int a[2] = {0, 0};
    ini.SerGet(TRUE, a, 2, L"None", nullptr, 4);
    EXPECT_EQ(4, a[0]);
    EXPECT_EQ(4, a[1]);
    int untouched[1] = {3};
    ini.SerGet(TRUE, untouched, 0, L"None", nullptr, 4);   // a count below 1 does nothing
    EXPECT_EQ(3, untouched[0]);
}

TEST_F(IniTest, SectionArgumentIsSticky)
{
    ini.WriteInt(L"A", 1, L"Other");
    ini.WriteInt(L"B", 2);   // still "Other"
    EXPECT_EQ(CString(L"Other"), ini.GetSection());
    EXPECT_EQ(L"1", Raw(L"A", L"Other"));
    EXPECT_EQ(L"2", Raw(L"B", L"Other"));
    EXPECT_EQ(L"<missing>", Raw(L"B", L"Forms"));

    int value = 0;
    ini.SerGet(TRUE, value, L"A", L"Other");
    EXPECT_EQ(1, value);
}

TEST_F(IniTest, LongTextsReadBackAsTheirFirst511Characters)
{
    std::wstring text(600, L'x');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = (wchar_t)(L'a' + i % 26);
    ini.WriteString(L"Long", text.c_str());
    CString back = ini.GetString(L"Long");
    EXPECT_EQ(511, back.GetLength());
    EXPECT_EQ(CString(text.substr(0, 511).c_str()), back);
    EXPECT_EQ(CString(text.substr(0, 511).c_str()), CIni::Read(path.c_str(), L"Forms", L"Long", L""));
}

TEST_F(IniTest, ParseSplitsElementsAsStored)
{
    struct Row { const wchar_t* text; int position; const wchar_t* element; int next; };
    const Row rows[] = {
        {L"1,,3", 0, L"1", 1},
        {L"1,,3", 1, L",3", 4},
        {L"1,,3", 4, L"", 4},
        {L" a b ,c", 0, L"a b", 5},
        {L"x,   ", 1, L"", 5},
        {L"", 0, L"", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << CStringA(row.text).GetString() << " @" << row.position);
        CString element(L"junk");
        EXPECT_EQ(row.next, CIni::Parse(CString(row.text), row.position, element));
        EXPECT_EQ(CString(row.element), element);
    }
}

TEST(IniFile, NamesWithoutDriveLetterGoToTheProgramFolder)
{
    std::wstring folder = ProgramFolder();
    CIni relative(CString(L"vantulog-relative-test.ini"), CString(L"S"), TRUE);
    EXPECT_EQ(CString((folder + L"\\vantulog-relative-test.ini").c_str()).MakeLower(),
              CString(relative.GetFileName()).MakeLower());

    CString full(L"C:\\somewhere\\file.ini");
    CIni absolute(full, CString(L"S"), TRUE);
    EXPECT_EQ(full, absolute.GetFileName());

    CIni fromCurrent(CString(L"cur.ini"), CString(L"S"), FALSE);
    wchar_t current[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, current);
    CString expected(current);
    if (expected.Right(1) != L"\\")
        expected += L"\\";
    EXPECT_EQ((expected + L"cur.ini").MakeLower(), CString(fromCurrent.GetFileName()).MakeLower());

    // The setter places a relative name in the program folder whatever the flag.
    fromCurrent.SetFileName(L"other.ini");
    EXPECT_EQ(CString((folder + L"\\other.ini").c_str()).MakeLower(), CString(fromCurrent.GetFileName()).MakeLower());

    // The default file is the program's name with ".ini" in its folder.
    CIni byDefault(TRUE);
    EXPECT_EQ(CString((folder + L"\\" + ProgramName() + L".ini").c_str()).MakeLower(),
              CString(byDefault.GetFileName()).MakeLower());
    CIni emptyName(CString(), CString(L"Log"), TRUE);
    EXPECT_EQ(byDefault.GetFileName(), emptyName.GetFileName());
    EXPECT_EQ(CString(L"Log"), emptyName.GetSection());

    CIni copy(absolute, FALSE);
    EXPECT_EQ(absolute.GetFileName(), copy.GetFileName());
    EXPECT_EQ(absolute.GetSection(), copy.GetSection());
}

} // namespace
