// CArchive and CFile: the record format (golden bytes), objects by class, damaged input.
#include <afx.h>
#include <afxcoll.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<BYTE> Bytes(CMemFile& file)
{
    std::vector<BYTE> out((size_t)file.GetLength());
    file.SeekToBegin();
    if (!out.empty())
        file.Read(out.data(), (UINT)out.size());
    return out;
}

template<typename F> std::vector<BYTE> Store(F write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return Bytes(file);
}

template<typename F> void Load(const std::vector<BYTE>& bytes, F read)
{
    CMemFile file;
    if (!bytes.empty())
        file.Write(bytes.data(), (UINT)bytes.size());
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    read(ar);
}

std::vector<BYTE> Prefix(const std::vector<BYTE>& v, size_t n) { return std::vector<BYTE>(v.begin(), v.begin() + n); }

class CTestShape : public CObject
{
    DECLARE_SERIAL(CTestShape)
public:
    int m_n = 0;
    CString m_name;
    CTestShape* m_pPeer = nullptr;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_n << m_name << m_pPeer;
        else
        {
            CObject* pPeer = nullptr;
            ar >> m_n >> m_name >> pPeer;
            m_pPeer = (CTestShape*)pPeer;
        }
    }
};
IMPLEMENT_SERIAL(CTestShape, CObject, 3)

class CTestOther : public CObject
{
    DECLARE_SERIAL(CTestOther)
public:
    void Serialize(CArchive&) override {}
};
IMPLEMENT_SERIAL(CTestOther, CObject, 1)
}

TEST(CArchive, UnicodeStringPrefixAroundEveryBoundary)
{
    // 0xFF and the mark 0xFFFE, then a length of 1, 3 or 7 bytes, then UTF-16LE characters.
    struct Case { int nLength; std::vector<BYTE> prefix; } cases[] = {
        { 0, { 0xFF, 0xFE, 0xFF, 0x00 } },
        { 1, { 0xFF, 0xFE, 0xFF, 0x01 } },
        { 254, { 0xFF, 0xFE, 0xFF, 0xFE } },
        { 255, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00 } },
        { 65533, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF } },
        { 65534, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 } },
        { 65535, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00 } },
        { 65536, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00 } },
        { 100000, { 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xA0, 0x86, 0x01, 0x00 } },
    };
    for (const Case& c : cases)
    {
        CString s;
        for (int i = 0; i < c.nLength; ++i)
            s += (wchar_t)(i % 2 ? 0xD55C : L'A' + i % 26);  // Hangul and Latin mixed
        std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << s; });
        ASSERT_EQ(c.prefix.size() + 2 * (size_t)c.nLength, bytes.size()) << c.nLength;
        EXPECT_EQ(c.prefix, Prefix(bytes, c.prefix.size())) << c.nLength;
        if (c.nLength >= 2)
        {
            size_t p = c.prefix.size();
            EXPECT_EQ((std::vector<BYTE>{ 'A', 0x00, 0x5C, 0xD5 }), std::vector<BYTE>(bytes.begin() + p, bytes.begin() + p + 4));
        }
        CString back;
        Load(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_TRUE(back == s) << c.nLength;
    }
}

TEST(CArchive, NarrowStringFormAndConversionOnLoad)
{
    CStringA a("\xC7\xD1" "ab");  // "한ab" in code page 949
    std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << a; });
    EXPECT_EQ((std::vector<BYTE>{ 4, 0xC7, 0xD1, 'a', 'b' }), bytes);
    CString wide;
    Load(bytes, [&](CArchive& ar) { ar >> wide; });  // a narrow record read into a wide string
    EXPECT_STREQ(L"\uD55Cab", wide);

    std::vector<BYTE> w = Store([&](CArchive& ar) { ar << CString(L"\uD55C"); });
    CStringA back;
    Load(w, [&](CArchive& ar) { ar >> back; });      // and the other way round
    EXPECT_STREQ("\xC7\xD1", back);

    std::vector<BYTE> big = Store([&](CArchive& ar) { ar << CStringA('x', 300); });
    EXPECT_EQ((std::vector<BYTE>{ 0xFF, 0x2C, 0x01 }), Prefix(big, 3));
}

TEST(CArchive, ScalarsAreLittleEndianAndSized)
{
    std::vector<BYTE> bytes = Store([](CArchive& ar) {
        ar << (BYTE)1 << (WORD)0x0203 << (int)-2 << (UINT)0x04050607u << (LONG)8 << (DWORD)9 << 1.5f << 2.0 << true
           << (LONGLONG)-1;
    });
    std::vector<BYTE> expected = { 0x01, 0x03, 0x02, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x06, 0x05, 0x04, 0x08, 0, 0, 0,
                                   0x09, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F, 0, 0, 0, 0, 0, 0, 0x00, 0x40, 0x01,
                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF };
    EXPECT_EQ(expected, bytes);

    BYTE by; WORD w; int i; UINT u; LONG l; DWORD dw; float f; double d; bool b; LONGLONG ll;
    Load(bytes, [&](CArchive& ar) { ar >> by >> w >> i >> u >> l >> dw >> f >> d >> b >> ll; });
    EXPECT_EQ(1, by); EXPECT_EQ(0x0203, w); EXPECT_EQ(-2, i); EXPECT_EQ(0x04050607u, u); EXPECT_EQ(8, l);
    EXPECT_EQ(9u, dw); EXPECT_EQ(1.5f, f); EXPECT_EQ(2.0, d); EXPECT_TRUE(b); EXPECT_EQ(-1, ll);
}

TEST(CArchive, CountsSwitchToTheLongFormAtFFFF)
{
    struct Case { DWORD_PTR n; std::vector<BYTE> bytes; } cases[] = {
        { 0, { 0, 0 } },
        { 0xFFFE, { 0xFE, 0xFF } },
        { 0xFFFF, { 0xFF, 0xFF, 0xFF, 0xFF, 0, 0 } },
        { 0x12345678, { 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12 } },
    };
    for (const Case& c : cases)
    {
        std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar.WriteCount(c.n); });
        EXPECT_EQ(c.bytes, bytes);
        DWORD_PTR back = 0;
        Load(bytes, [&](CArchive& ar) { back = ar.ReadCount(); });
        EXPECT_EQ(c.n, back);
    }
}

TEST(CArchive, ObjectsByClassNameWithBackReferences)
{
    CTestShape a, b;
    a.m_n = 7;
    a.m_name = L"a";
    a.m_pPeer = &b;
    b.m_n = 8;
    b.m_name = L"b";
    b.m_pPeer = &a;  // a cycle: the second sight of a is a reference
    std::vector<BYTE> bytes = Store([&](CArchive& ar) { ar << &a; });

    // New class tag, schema 3, name; then a's fields, then b (class by reference 0x8001), then a by index 2.
    std::vector<BYTE> head = { 0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00, 'C', 'T', 'e', 's', 't', 'S', 'h', 'a', 'p', 'e',
                               0x07, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00,
                               0x01, 0x80, 0x08, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0x01, 'b', 0x00, 0x02, 0x00 };
    EXPECT_EQ(head, bytes);

    CTestShape* pA = nullptr;
    Load(bytes, [&](CArchive& ar) { ar >> pA; });
    ASSERT_NE(nullptr, pA);
    ASSERT_NE(nullptr, pA->m_pPeer);
    EXPECT_EQ(7, pA->m_n);
    EXPECT_EQ(8, pA->m_pPeer->m_n);
    EXPECT_STREQ(L"b", pA->m_pPeer->m_name);
    EXPECT_EQ(pA, pA->m_pPeer->m_pPeer);
    EXPECT_TRUE(pA->IsKindOf(RUNTIME_CLASS(CTestShape)));
    delete pA->m_pPeer;
    delete pA;
}

TEST(CArchive, MapsOfKeysToObjectsRoundTrip)
{
    CTestShape one, two;
    one.m_n = 1;
    two.m_n = 2;
    CMapStringToOb byName;
    byName.SetAt(L"one", &one);
    byName.SetAt(L"two", &two);
    CMapWordToOb byWord;
    byWord.SetAt(10, &one);
    byWord.SetAt(20, &two);
    std::vector<BYTE> bytes = Store([&](CArchive& ar) {
        byName.Serialize(ar);
        byWord.Serialize(ar);
    });

    CMapStringToOb names;
    CMapWordToOb words;
    Load(bytes, [&](CArchive& ar) {
        names.Serialize(ar);
        words.Serialize(ar);
    });
    ASSERT_EQ(2, names.GetCount());
    ASSERT_EQ(2, words.GetCount());
    CObject* pOne = nullptr;
    CObject* pTwo = nullptr;
    CObject* pTen = nullptr;
    ASSERT_TRUE(names.Lookup(L"one", pOne));
    ASSERT_TRUE(names.Lookup(L"two", pTwo));
    ASSERT_TRUE(words.Lookup(10, pTen));
    EXPECT_EQ(1, static_cast<CTestShape*>(pOne)->m_n);
    EXPECT_EQ(2, static_cast<CTestShape*>(pTwo)->m_n);
    // One archive: the word map's objects are back references to the ones the name map read.
    EXPECT_EQ(pOne, pTen);
    delete pOne;
    delete pTwo;
}

TEST(CArchive, DamagedInputIsRefusedWithArchiveExceptions)
{
    auto causeOf = [](const std::vector<BYTE>& bytes, auto read) {
        int cause = -1;
        try
        {
            Load(bytes, read);
        }
        catch (CArchiveException* e)
        {
            cause = e->m_cause;
            e->Delete();
        }
        return cause;
    };
    auto readString = [](CArchive& ar) { CString s; ar >> s; };
    auto readObject = [](CArchive& ar) { CObject* p = nullptr; ar >> p; delete p; };

    // A length that claims far more than the file holds fails at the end of the data.
    EXPECT_EQ(CArchiveException::endOfFile, causeOf({ 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a', 0 }, readString));
    EXPECT_EQ(CArchiveException::endOfFile, causeOf({ 0xFF, 0xFE, 0xFF, 0x05, 'a', 0 }, readString));
    EXPECT_EQ(CArchiveException::endOfFile, causeOf({ 0xFF, 0xFE }, readString));
    EXPECT_EQ(CArchiveException::endOfFile, causeOf({}, [](CArchive& ar) { int n; ar >> n; }));
    // A class nobody registered, a wrong schema, a reference to nothing, a wrong class.
    EXPECT_EQ(CArchiveException::badClass, causeOf({ 0xFF, 0xFF, 0x01, 0x00, 0x03, 0x00, 'C', 'N', 'o' }, readObject));
    EXPECT_EQ(CArchiveException::badSchema,
              causeOf({ 0xFF, 0xFF, 0x09, 0x00, 0x0A, 0x00, 'C', 'T', 'e', 's', 't', 'S', 'h', 'a', 'p', 'e' }, readObject));
    EXPECT_EQ(CArchiveException::badIndex, causeOf({ 0x05, 0x00 }, readObject));
    EXPECT_EQ(CArchiveException::badIndex, causeOf({ 0x05, 0x80 }, readObject));
    EXPECT_EQ(CArchiveException::badClass, causeOf({ 0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'T', 'e', 's', 't', 'O', 't', 'h', 'e', 'r' },
                                                   [](CArchive& ar) { CTestShape* p = nullptr; ar >> p; }));
    // A class name longer than a class name can be.
    std::vector<BYTE> longName = { 0xFF, 0xFF, 0x01, 0x00, 0x50, 0x00 };
    longName.resize(longName.size() + 0x50, 'x');
    EXPECT_EQ(CArchiveException::badClass, causeOf(longName, readObject));
}

TEST(CArchive, CollectionsRoundTrip)
{
    CStringArray strings;
    strings.Add(L"one");
    strings.Add(L"\uD55C");
    CDWordArray numbers;
    for (DWORD i = 0; i < 70000; ++i)
        numbers.Add(i * 3);
    std::vector<BYTE> bytes = Store([&](CArchive& ar) { strings.Serialize(ar); numbers.Serialize(ar); });
    EXPECT_EQ((std::vector<BYTE>{ 0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 'o', 0 }), Prefix(bytes, 8));

    CStringArray s2;
    CDWordArray n2;
    Load(bytes, [&](CArchive& ar) { s2.Serialize(ar); n2.Serialize(ar); });
    ASSERT_EQ(2, s2.GetSize());
    EXPECT_STREQ(L"\uD55C", s2[1]);
    ASSERT_EQ(70000, n2.GetSize());
    EXPECT_EQ(69999u * 3, n2[69999]);

    // A count far beyond the data ends with an exception, not with a huge allocation.
    std::vector<BYTE> lie = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0 };
    try
    {
        Load(lie, [&](CArchive& ar) { n2.Serialize(ar); });
        FAIL();
    }
    catch (CArchiveException* e)
    {
        EXPECT_EQ(CArchiveException::endOfFile, e->m_cause);
        e->Delete();
    }
}

TEST(CFile, RealFileWriteReadAndErrors)
{
    wchar_t szTemp[MAX_PATH];
    GetTempPathW(MAX_PATH, szTemp);
    CString path = CString(szTemp) + L"ormix_mfc_file_test.bin";
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString(L"\uD55C\uAE00") << (int)12345;
    }
    {
        CFile file;
        CFileException error;
        ASSERT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error));
        EXPECT_EQ(4u + 4u + 4u, file.GetLength());
        EXPECT_STREQ(L"ormix_mfc_file_test.bin", file.GetFileName());
        EXPECT_STREQ(L"ormix_mfc_file_test", file.GetFileTitle());
        CArchive ar(&file, CArchive::load);
        CString s;
        int n = 0;
        ar >> s >> n;
        EXPECT_STREQ(L"\uD55C\uAE00", s);
        EXPECT_EQ(12345, n);
        ar.Close();
        EXPECT_EQ(12u, file.GetPosition());
    }
    CFile::Remove(path);

    CFile missing;
    CFileException error;
    EXPECT_FALSE(missing.Open(path, CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    wchar_t szMessage[512];
    EXPECT_TRUE(error.GetErrorMessage(szMessage, 512));
    EXPECT_NE(nullptr, wcsstr(szMessage, L"ormix_mfc_file_test.bin"));
    try
    {
        CFile thrown(path, CFile::modeRead);
        FAIL();
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        EXPECT_STREQ("CFileException", e->GetRuntimeClass()->m_lpszClassName);
        e->Delete();
    }
    try
    {
        CFile::Remove(path);
        FAIL();
    }
    catch (CFileException* e)
    {
        e->Delete();
    }
}
