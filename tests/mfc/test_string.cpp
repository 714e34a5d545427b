// CString and CStringA: formatting conventions, editing, searching, conversion.
#include <afx.h>
#include <gtest/gtest.h>

TEST(CString, FormatFollowsWindowsWideConventions)
{
    CString s;
    CString name(L"abc");
    CStringA narrow("nar");
    // A string object stands for its characters; %s is wide and %S narrow in a wide format.
    s.Format(L"%s-%d-%S-%S|%5.2f|%I64d", name, 42, "row", narrow, 3.14159, (LONGLONG)1 << 40);
    EXPECT_STREQ(L"abc-42-row-nar| 3.14|1099511627776", s);
    s.AppendFormat(L"+%04X", 0xBEEFu);
    EXPECT_STREQ(L"abc-42-row-nar| 3.14|1099511627776+BEEF", s);

    CStringA a;
    a.Format("%s/%S/%d", "x", L"y", -7);
    EXPECT_STREQ("x/y/-7", a);

    CString big;
    big.Format(L"%s", CString(L'q', 5000).GetString());
    EXPECT_EQ(5000, big.GetLength());
}

TEST(CString, ExtractionClampsLikeTheFramework)
{
    const CString s(L"Hello, World");
    struct Case { CString got; const wchar_t* want; } cases[] = {
        { s.Left(5), L"Hello" },   { s.Left(-1), L"" },          { s.Left(99), L"Hello, World" },
        { s.Right(5), L"World" },  { s.Right(0), L"" },          { s.Right(99), L"Hello, World" },
        { s.Mid(7), L"World" },    { s.Mid(7, 2), L"Wo" },       { s.Mid(-3, 2), L"He" },
        { s.Mid(12), L"" },        { s.Mid(50, 2), L"" },        { s.Mid(10, 9), L"ld" },
        { s.SpanIncluding(L"leH"), L"Hell" }, { s.SpanExcluding(L",!"), L"Hello" },
    };
    for (auto& c : cases)
        EXPECT_STREQ(c.want, c.got);
}

TEST(CString, EditingOperations)
{
    CString s(L"a-b-c");
    EXPECT_EQ(2, s.Replace(L'-', L'+'));
    EXPECT_STREQ(L"a+b+c", s);
    EXPECT_EQ(2, s.Replace(L"+", L"<>"));
    EXPECT_STREQ(L"a<>b<>c", s);
    EXPECT_EQ(0, s.Replace(L"", L"x"));
    EXPECT_EQ(4, s.Remove(L'<') + s.Remove(L'>'));
    EXPECT_STREQ(L"abc", s);
    EXPECT_EQ(5, s.Insert(1, L"XY"));
    EXPECT_EQ(6, s.Insert(99, L'!'));
    EXPECT_STREQ(L"aXYbc!", s);
    EXPECT_EQ(4, s.Delete(1, 2));
    EXPECT_EQ(4, s.Delete(10, 2));
    EXPECT_EQ(2, s.Delete(2, 99));
    EXPECT_STREQ(L"ab", s);

    CString t(L"  \t padded \r\n");
    EXPECT_STREQ(L"padded", CString(t).Trim());
    EXPECT_STREQ(L"padded \r\n", CString(t).TrimLeft());
    EXPECT_STREQ(L"xxabxx", CString(L"xxabxx").Trim(L'y'));
    EXPECT_STREQ(L"ab", CString(L"xyabyx").Trim(L"xy"));
    EXPECT_STREQ(L"ABC", CString(L"aBc").MakeUpper());
    EXPECT_STREQ(L"abc", CString(L"aBc").MakeLower());
    EXPECT_STREQ(L"cba", CString(L"abc").MakeReverse());
}

TEST(CString, SearchAndCompare)
{
    CString s(L"one,two,,three");
    EXPECT_EQ(3, s.Find(L','));
    EXPECT_EQ(7, s.Find(L',', 4));
    EXPECT_EQ(-1, s.Find(L',', 99));
    EXPECT_EQ(4, s.Find(L"two"));
    EXPECT_EQ(-1, s.Find(L"four"));
    EXPECT_EQ(8, s.ReverseFind(L','));
    EXPECT_EQ(1, s.FindOneOf(L"xyn"));
    EXPECT_EQ(0, CString(L"abc").CompareNoCase(L"ABC"));
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_TRUE(CString(L"x") == L"x");
    EXPECT_TRUE(L"x" != CString(L"y"));
    EXPECT_TRUE(CString(L"a") < CString(L"b"));

    // Tokenize skips leading separators and runs of them; -1 ends.
    std::vector<CString> tokens;
    int pos = 0;
    for (CString tok = s.Tokenize(L",", pos); pos != -1; tok = s.Tokenize(L",", pos))
        tokens.push_back(tok);
    ASSERT_EQ(3u, tokens.size());
    EXPECT_STREQ(L"one", tokens[0]);
    EXPECT_STREQ(L"two", tokens[1]);
    EXPECT_STREQ(L"three", tokens[2]);
    pos = 0;
    EXPECT_TRUE(CString(L",,,").Tokenize(L",", pos).IsEmpty());
    EXPECT_EQ(-1, pos);
}

TEST(CString, BuffersAndIndexing)
{
    CString s;
    LPWSTR p = s.GetBuffer(10);
    wcscpy(p, L"hello");
    s.ReleaseBuffer();
    EXPECT_EQ(5, s.GetLength());
    p = s.GetBufferSetLength(3);
    EXPECT_EQ(3, s.GetLength());
    s.ReleaseBuffer(2);
    EXPECT_STREQ(L"he", s);
    EXPECT_EQ(L'e', s[1]);
    EXPECT_EQ(L'h', s.GetAt(0));
    // Out of range is refused, not read past the end.
    EXPECT_THROW(s.GetAt(2), CInvalidArgException*);
    try { s.SetAt(-1, L'x'); FAIL(); } catch (CException* e) { e->Delete(); }
    try { s.GetAt(5); FAIL(); } catch (CInvalidArgException* e) { e->Delete(); }
}

TEST(CString, ConversionUsesTheAnsiCodePage)
{
    // Wine runs as a Korean Windows here: the ANSI code page is 949.
    ASSERT_EQ(949u, GetACP());
    const CString wide(L"\uD55C\uAE00 abc");      // "한글 abc"
    CStringA narrow(wide);
    EXPECT_EQ(8, narrow.GetLength());               // two double-byte characters, then " abc"
    EXPECT_STREQ("\xC7\xD1\xB1\xDB abc", narrow);
    EXPECT_TRUE(CString(narrow) == wide);
    CString fromNarrow("\xC7\xD1");
    EXPECT_STREQ(L"\uD55C", fromNarrow);
    CW2A w2a(L"\uD55C");
    EXPECT_STREQ("\xC7\xD1", (LPSTR)w2a);
    CW2A utf8(L"\uD55C", CP_UTF8);
    EXPECT_STREQ("\xED\x95\x9C", (LPSTR)utf8);
}

TEST(CStringA, SearchesNeverMatchTheTrailByteOfADoubleByteCharacter)
{
    // 0x81 0x41 is one character of code page 949 whose trail byte is the code of 'A'.
    CStringA s("\x81\x41" "A" "\x81\x41");
    EXPECT_EQ(2, s.Find('A'));
    EXPECT_EQ(2, s.ReverseFind('A'));
    EXPECT_EQ(2, s.FindOneOf("A"));
    EXPECT_EQ(1, s.Replace('A', 'B'));
    EXPECT_STREQ("\x81\x41" "B" "\x81\x41", s);
    EXPECT_EQ(1, s.Remove('B'));
    EXPECT_STREQ("\x81\x41\x81\x41", s);
    EXPECT_STREQ("\x81\x41", CStringA("A\x81\x41" "A").Trim('A'));
    CStringA r("\x81\x41" "z");
    EXPECT_STREQ("z\x81\x41", r.MakeReverse());
}
