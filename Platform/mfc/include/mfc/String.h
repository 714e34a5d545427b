// CStringT: the framework's string, wide (CString, CStringW) and narrow (CStringA).
// Header-only; narrow strings are in the system ANSI code page and are walked character by
// character (double-byte aware) wherever a search or trim could otherwise split a character.
#pragma once
#include "AfxCore.h"
#include <string>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Formatting and conversion helpers, compiled once in the layer so that every module gets the
// Windows printf conventions (in a wide format %s is a wide string, %S a narrow one).
AFX_CORE_API int AFXAPI AfxStringFormatV(std::wstring& out, const wchar_t* lpszFormat, va_list args);
AFX_CORE_API int AFXAPI AfxStringFormatV(std::string& out, const char* lpszFormat, va_list args);
AFX_CORE_API void AFXAPI AfxStringConvert(std::wstring& out, const char* psz, int nLength, UINT nCodePage = CP_ACP);
AFX_CORE_API void AFXAPI AfxStringConvert(std::string& out, const wchar_t* psz, int nLength, UINT nCodePage = CP_ACP);
// Copies string nID of module hInst (the resource chain when hInst is NULL); FALSE if absent.
AFX_CORE_API BOOL AFXAPI AfxLoadStringResource(HINSTANCE hInst, UINT nID, std::wstring& out);
AFX_CORE_API int AFXAPI AfxStringCompareNoCase(const char* a, const char* b);
AFX_CORE_API void AFXAPI AfxStringFormatMessageV(std::wstring& out, const wchar_t* lpszFormat, va_list* args);
AFX_CORE_API void AFXAPI AfxStringFormatMessageV(std::string& out, const char* lpszFormat, va_list* args);

template<typename T> struct AfxChTraits;

template<> struct AfxChTraits<wchar_t>
{
    typedef wchar_t XCHAR;
    typedef char YCHAR;
    static int Length(const wchar_t* p) { return p ? (int)wcslen(p) : 0; }
    static int CharSize(const wchar_t*) { return 1; }
    static void Convert(std::wstring& out, const char* p, int n) { AfxStringConvert(out, p, n); }
    static int FormatV(std::wstring& out, const wchar_t* f, va_list a) { return AfxStringFormatV(out, f, a); }
    static int Compare(const wchar_t* a, const wchar_t* b) { return wcscmp(a, b); }
    static int CompareNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
    static int Collate(const wchar_t* a, const wchar_t* b) { return wcscoll(a, b); }
    static int CollateNoCase(const wchar_t* a, const wchar_t* b) { return _wcsicoll(a, b); }
    static void MakeUpper(std::wstring& s) { if (!s.empty()) ::CharUpperBuffW(&s[0], (DWORD)s.size()); }
    static void MakeLower(std::wstring& s) { if (!s.empty()) ::CharLowerBuffW(&s[0], (DWORD)s.size()); }
    static bool IsSpace(const wchar_t* p) { return iswspace(*p) != 0; }
    static BOOL Load(HINSTANCE h, UINT nID, std::wstring& out) { return AfxLoadStringResource(h, nID, out); }
    static void FormatMessageV(std::wstring& out, const wchar_t* f, va_list* a) { AfxStringFormatMessageV(out, f, a); }
};

template<> struct AfxChTraits<char>
{
    typedef char XCHAR;
    typedef wchar_t YCHAR;
    static int Length(const char* p) { return p ? (int)strlen(p) : 0; }
    static int CharSize(const char* p) { return (::IsDBCSLeadByte((BYTE)*p) && p[1] != 0) ? 2 : 1; }
    static void Convert(std::string& out, const wchar_t* p, int n) { AfxStringConvert(out, p, n); }
    static int FormatV(std::string& out, const char* f, va_list a) { return AfxStringFormatV(out, f, a); }
    static int Compare(const char* a, const char* b) { return strcmp(a, b); }
    static int CompareNoCase(const char* a, const char* b) { return AfxStringCompareNoCase(a, b); }
    static int Collate(const char* a, const char* b) { return strcoll(a, b); }
    static int CollateNoCase(const char* a, const char* b) { return _stricoll(a, b); }
    static void MakeUpper(std::string& s) { if (!s.empty()) ::CharUpperBuffA(&s[0], (DWORD)s.size()); }
    static void MakeLower(std::string& s) { if (!s.empty()) ::CharLowerBuffA(&s[0], (DWORD)s.size()); }
    static bool IsSpace(const char* p) { return (BYTE)*p < 0x80 && isspace((BYTE)*p) != 0; }
    static BOOL Load(HINSTANCE h, UINT nID, std::string& out)
    {
        std::wstring w;
        if (!AfxLoadStringResource(h, nID, w))
            return FALSE;
        AfxStringConvert(out, w.c_str(), (int)w.size());
        return TRUE;
    }
    static void FormatMessageV(std::string& out, const char* f, va_list* a) { AfxStringFormatMessageV(out, f, a); }
};

template<typename T> class CStringT;

// Arguments of Format: a string object stands for its characters, everything else is passed on.
template<typename U> inline const U& AfxFormatArg(const U& u) { return u; }
template<typename C> inline const C* AfxFormatArg(const CStringT<C>& s) { return s.GetString(); }

template<typename T>
class CStringT;

// TRACE with the conversions of Format.
template<typename... Args> inline void AfxTraceArgs(LPCTSTR lpszFormat, const Args&... args)
{
    ::AfxTrace(lpszFormat, AfxFormatArg(args)...);
}

template<typename T>
class CStringT
{
public:
    typedef T XCHAR;
    typedef T* PXSTR;
    typedef const T* PCXSTR;
    typedef typename AfxChTraits<T>::YCHAR YCHAR;
    typedef YCHAR* PYSTR;
    typedef const YCHAR* PCYSTR;
    typedef AfxChTraits<T> Traits;
    typedef std::basic_string<T> StdString;

    CStringT() {}
    CStringT(const CStringT& s) : m_str(s.m_str) {}
    CStringT(CStringT&& s) noexcept : m_str(std::move(s.m_str)) {}
    CStringT(const CStringT<YCHAR>& s) { Traits::Convert(m_str, s.GetString(), s.GetLength()); }
    CStringT(PCXSTR psz) { AssignOrLoad(psz); }
    CStringT(PCYSTR psz) { if (psz) Traits::Convert(m_str, psz, AfxChTraits<YCHAR>::Length(psz)); }
    CStringT(const unsigned char* psz) : CStringT(reinterpret_cast<const char*>(psz)) {}
    CStringT(PCXSTR p, int nLength) { if (p && nLength > 0) m_str.assign(p, (size_t)nLength); }
    CStringT(PCYSTR p, int nLength) { if (p && nLength > 0) Traits::Convert(m_str, p, nLength); }
    explicit CStringT(XCHAR ch, int nRepeat = 1) { if (nRepeat > 0) m_str.assign((size_t)nRepeat, ch); }
    explicit CStringT(const StdString& s) : m_str(s) {}
    ~CStringT() {}

    CStringT& operator=(const CStringT& s) { if (this != &s) m_str = s.m_str; return *this; }
    CStringT& operator=(CStringT&& s) noexcept { m_str = std::move(s.m_str); return *this; }
    CStringT& operator=(const CStringT<YCHAR>& s) { Traits::Convert(m_str, s.GetString(), s.GetLength()); return *this; }
    CStringT& operator=(PCXSTR psz) { SetString(psz); return *this; }
    CStringT& operator=(PCYSTR psz) { m_str.clear(); if (psz) Traits::Convert(m_str, psz, AfxChTraits<YCHAR>::Length(psz)); return *this; }
    CStringT& operator=(const unsigned char* psz) { return operator=(reinterpret_cast<const char*>(psz)); }
    CStringT& operator=(XCHAR ch) { m_str.assign(1, ch); return *this; }

    CStringT& operator+=(const CStringT& s) { m_str += s.m_str; return *this; }
    CStringT& operator+=(const CStringT<YCHAR>& s) { return operator+=(CStringT(s)); }
    CStringT& operator+=(PCXSTR psz) { if (psz) m_str += psz; return *this; }
    CStringT& operator+=(PCYSTR psz) { return operator+=(CStringT(psz)); }
    CStringT& operator+=(XCHAR ch) { m_str += ch; return *this; }

    // Length and access
    int GetLength() const { return (int)m_str.size(); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    PCXSTR GetString() const { return m_str.c_str(); }
    operator PCXSTR() const { return m_str.c_str(); }
    XCHAR GetAt(int i) const { CheckIndex(i); return m_str[(size_t)i]; }
    void SetAt(int i, XCHAR ch) { CheckIndex(i); m_str[(size_t)i] = ch; }
    // The terminating zero may be read through the index operator (not through GetAt).
    XCHAR operator[](int i) const
    {
        if (i < 0 || i > GetLength())
            AfxThrowInvalidArgException();
        return m_str.c_str()[i];
    }
    const StdString& GetStdString() const { return m_str; }

    // Buffers: the caller writes into the buffer and then calls ReleaseBuffer.
    PXSTR GetBuffer() { return &m_str[0]; }
    PXSTR GetBuffer(int nMinBufferLength)
    {
        if (nMinBufferLength > (int)m_str.size())
            m_str.resize((size_t)nMinBufferLength);
        return &m_str[0];
    }
    PXSTR GetBufferSetLength(int nLength) { m_str.resize(nLength > 0 ? (size_t)nLength : 0); return &m_str[0]; }
    void ReleaseBuffer(int nNewLength = -1)
    {
        if (nNewLength < 0)
            nNewLength = (int)std::char_traits<T>::length(m_str.c_str());
        if (nNewLength > (int)m_str.size())
            nNewLength = (int)m_str.size();
        m_str.resize((size_t)nNewLength);
    }
    void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
    PXSTR LockBuffer() { return &m_str[0]; }
    void UnlockBuffer() {}
    void FreeExtra() { m_str.shrink_to_fit(); }
    void Preallocate(int nLength) { if (nLength > 0) m_str.reserve((size_t)nLength); }
    int GetAllocLength() const { return (int)m_str.capacity(); }
    void Truncate(int nNewLength) { if (nNewLength >= 0 && nNewLength < GetLength()) m_str.resize((size_t)nNewLength); }

    void SetString(PCXSTR psz) { if (psz) m_str.assign(psz); else m_str.clear(); }
    void SetString(PCXSTR psz, int nLength) { if (psz && nLength > 0) m_str.assign(psz, (size_t)nLength); else m_str.clear(); }
    void Append(PCXSTR psz) { if (psz) m_str += psz; }
    void Append(PCXSTR psz, int nLength) { if (psz && nLength > 0) m_str.append(psz, (size_t)nLength); }
    void Append(const CStringT& s) { m_str += s.m_str; }
    void AppendChar(XCHAR ch) { m_str += ch; }

    // Comparison
    int Compare(PCXSTR psz) const { return Traits::Compare(GetString(), psz ? psz : EmptyText()); }
    int CompareNoCase(PCXSTR psz) const { return Traits::CompareNoCase(GetString(), psz ? psz : EmptyText()); }
    int Collate(PCXSTR psz) const { return Traits::Collate(GetString(), psz ? psz : EmptyText()); }
    int CollateNoCase(PCXSTR psz) const { return Traits::CollateNoCase(GetString(), psz ? psz : EmptyText()); }

    // Editing
    int Delete(int iIndex, int nCount = 1)
    {
        if (iIndex < 0)
            iIndex = 0;
        int nLength = GetLength();
        if (nCount > 0 && iIndex < nLength)
        {
            if (nCount > nLength - iIndex)
                nCount = nLength - iIndex;
            m_str.erase((size_t)iIndex, (size_t)nCount);
        }
        return GetLength();
    }
    int Insert(int iIndex, PCXSTR psz)
    {
        iIndex = ClampIndex(iIndex);
        if (psz)
            m_str.insert((size_t)iIndex, psz);
        return GetLength();
    }
    int Insert(int iIndex, XCHAR ch)
    {
        iIndex = ClampIndex(iIndex);
        m_str.insert((size_t)iIndex, 1, ch);
        return GetLength();
    }
    int Replace(XCHAR chOld, XCHAR chNew)
    {
        int nCount = 0;
        for (size_t i = 0; i < m_str.size(); i += (size_t)Traits::CharSize(m_str.c_str() + i))
        {
            if (m_str[i] == chOld && Traits::CharSize(m_str.c_str() + i) == 1)
            {
                m_str[i] = chNew;
                ++nCount;
            }
        }
        return nCount;
    }
    int Replace(PCXSTR pszOld, PCXSTR pszNew)
    {
        int nOld = Traits::Length(pszOld);
        if (nOld == 0)
            return 0;
        int nCount = 0;
        StdString result;
        result.reserve(m_str.size());
        size_t i = 0;
        while (i < m_str.size())
        {
            if (m_str.compare(i, (size_t)nOld, pszOld) == 0)
            {
                if (pszNew)
                    result += pszNew;
                i += (size_t)nOld;
                ++nCount;
            }
            else
            {
                size_t n = (size_t)Traits::CharSize(m_str.c_str() + i);
                result.append(m_str, i, n);
                i += n;
            }
        }
        if (nCount)
            m_str.swap(result);
        return nCount;
    }
    int Remove(XCHAR chRemove)
    {
        StdString result;
        result.reserve(m_str.size());
        int nCount = 0;
        for (size_t i = 0; i < m_str.size();)
        {
            size_t n = (size_t)Traits::CharSize(m_str.c_str() + i);
            if (n == 1 && m_str[i] == chRemove)
                ++nCount;
            else
                result.append(m_str, i, n);
            i += n;
        }
        if (nCount)
            m_str.swap(result);
        return nCount;
    }

    // Searching; positions are character-unit indexes, -1 when not found.
    int Find(XCHAR ch, int iStart = 0) const
    {
        if (iStart < 0 || iStart >= GetLength())
            return -1;
        for (size_t i = (size_t)iStart; i < m_str.size(); i += (size_t)Traits::CharSize(m_str.c_str() + i))
            if (m_str[i] == ch && Traits::CharSize(m_str.c_str() + i) == 1)
                return (int)i;
        return -1;
    }
    int Find(PCXSTR pszSub, int iStart = 0) const
    {
        if (!pszSub || iStart < 0 || iStart > GetLength())
            return -1;
        int nSub = Traits::Length(pszSub);
        if (nSub == 0)
            return iStart < GetLength() ? iStart : -1;
        for (size_t i = (size_t)iStart; i < m_str.size(); i += (size_t)Traits::CharSize(m_str.c_str() + i))
            if (m_str.compare(i, (size_t)nSub, pszSub) == 0)
                return (int)i;
        return -1;
    }
    int ReverseFind(XCHAR ch) const
    {
        int nFound = -1;
        for (size_t i = 0; i < m_str.size(); i += (size_t)Traits::CharSize(m_str.c_str() + i))
            if (m_str[i] == ch && Traits::CharSize(m_str.c_str() + i) == 1)
                nFound = (int)i;
        return nFound;
    }
    int FindOneOf(PCXSTR pszCharSet) const
    {
        if (!pszCharSet)
            return -1;
        for (size_t i = 0; i < m_str.size(); i += (size_t)Traits::CharSize(m_str.c_str() + i))
            if (InSet(m_str.c_str() + i, pszCharSet))
                return (int)i;
        return -1;
    }

    // Extraction
    CStringT Mid(int iFirst) const { return Mid(iFirst, GetLength()); }
    CStringT Mid(int iFirst, int nCount) const
    {
        if (iFirst < 0)
            iFirst = 0;
        if (nCount < 0)
            nCount = 0;
        int nLength = GetLength();
        if (iFirst >= nLength)
            return CStringT();
        if (nCount > nLength - iFirst)
            nCount = nLength - iFirst;
        return CStringT(m_str.substr((size_t)iFirst, (size_t)nCount));
    }
    CStringT Left(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        return CStringT(m_str.substr(0, (size_t)nCount));
    }
    CStringT Right(int nCount) const
    {
        if (nCount < 0)
            nCount = 0;
        int nLength = GetLength();
        if (nCount >= nLength)
            return *this;
        return CStringT(m_str.substr((size_t)(nLength - nCount)));
    }
    CStringT SpanIncluding(PCXSTR pszCharSet) const { return Left(SpanLength(GetString(), pszCharSet, true)); }
    CStringT SpanExcluding(PCXSTR pszCharSet) const { return Left(SpanLength(GetString(), pszCharSet, false)); }
    CStringT Tokenize(PCXSTR pszTokens, int& iStart) const
    {
        if (iStart < 0)
            AfxThrowInvalidArgException();
        if (pszTokens == NULL || *pszTokens == 0)
        {
            if (iStart < GetLength())
                return Mid(iStart);
        }
        else if (iStart < GetLength())
        {
            PCXSTR pszPlace = GetString() + iStart;
            int nIncluding = SpanLength(pszPlace, pszTokens, true);
            if (iStart + nIncluding < GetLength())
            {
                int nExcluding = SpanLength(pszPlace + nIncluding, pszTokens, false);
                int iFrom = iStart + nIncluding;
                iStart = iFrom + nExcluding + 1;
                return Mid(iFrom, nExcluding);
            }
        }
        iStart = -1;
        return CStringT();
    }

    // Case and order
    CStringT& MakeUpper() { Traits::MakeUpper(m_str); return *this; }
    CStringT& MakeLower() { Traits::MakeLower(m_str); return *this; }
    CStringT& MakeReverse()
    {
        std::vector<StdString> chars;
        for (size_t i = 0; i < m_str.size();)
        {
            size_t n = (size_t)Traits::CharSize(m_str.c_str() + i);
            chars.push_back(m_str.substr(i, n));
            i += n;
        }
        StdString result;
        result.reserve(m_str.size());
        for (auto it = chars.rbegin(); it != chars.rend(); ++it)
            result += *it;
        m_str.swap(result);
        return *this;
    }

    // Trimming (white space, one character, or a set of characters)
    CStringT& Trim() { return TrimRight().TrimLeft(); }
    CStringT& Trim(XCHAR ch) { return TrimRight(ch).TrimLeft(ch); }
    CStringT& Trim(PCXSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }
    CStringT& TrimLeft() { return TrimLeftIf([](PCXSTR p) { return Traits::IsSpace(p); }); }
    CStringT& TrimLeft(XCHAR ch) { return TrimLeftIf([ch](PCXSTR p) { return *p == ch && Traits::CharSize(p) == 1; }); }
    CStringT& TrimLeft(PCXSTR psz) { if (psz && *psz) TrimLeftIf([psz](PCXSTR p) { return InSet(p, psz); }); return *this; }
    CStringT& TrimRight() { return TrimRightIf([](PCXSTR p) { return Traits::IsSpace(p); }); }
    CStringT& TrimRight(XCHAR ch) { return TrimRightIf([ch](PCXSTR p) { return *p == ch && Traits::CharSize(p) == 1; }); }
    CStringT& TrimRight(PCXSTR psz) { if (psz && *psz) TrimRightIf([psz](PCXSTR p) { return InSet(p, psz); }); return *this; }

    // Formatting. Arguments that are string objects are passed as their characters.
    template<typename... Args> void Format(PCXSTR pszFormat, const Args&... args)
    {
        FormatArgs(pszFormat, AfxFormatArg(args)...);
    }
    template<typename... Args> void Format(UINT nFormatID, const Args&... args)
    {
        CStringT fmt;
        fmt.LoadString(nFormatID);
        FormatArgs(fmt.GetString(), AfxFormatArg(args)...);
    }
    template<typename... Args> void AppendFormat(PCXSTR pszFormat, const Args&... args)
    {
        AppendFormatArgs(pszFormat, AfxFormatArg(args)...);
    }
    template<typename... Args> void AppendFormat(UINT nFormatID, const Args&... args)
    {
        CStringT fmt;
        fmt.LoadString(nFormatID);
        AppendFormatArgs(fmt.GetString(), AfxFormatArg(args)...);
    }
    void FormatV(PCXSTR pszFormat, va_list args)
    {
        StdString out;
        Traits::FormatV(out, pszFormat ? pszFormat : EmptyText(), args);
        m_str.swap(out);
    }
    void AppendFormatV(PCXSTR pszFormat, va_list args)
    {
        StdString out;
        Traits::FormatV(out, pszFormat ? pszFormat : EmptyText(), args);
        m_str += out;
    }
    // FormatMessage inserts %1, %2... as the system's message formatter does.
    template<typename... Args> void FormatMessage(PCXSTR pszFormat, const Args&... args)
    {
        FormatMessageArgs(pszFormat, AfxFormatArg(args)...);
    }
    void FormatMessageV(PCXSTR pszFormat, va_list* pArgs)
    {
        StdString out;
        Traits::FormatMessageV(out, pszFormat, pArgs);
        m_str.swap(out);
    }

    // Resources: the string table of the module chain (AfxFindStringResourceHandle).
    BOOL LoadString(UINT nID) { return LoadString(NULL, nID); }
    BOOL LoadString(HINSTANCE hInstance, UINT nID)
    {
        StdString out;
        if (!Traits::Load(hInstance, nID, out))
            return FALSE;
        m_str.swap(out);
        return TRUE;
    }

    BSTR AllocSysString() const
    {
        CStringT<wchar_t> w(*this);
        return ::SysAllocStringLen(w.GetString(), (UINT)w.GetLength());
    }

    // Concatenation and comparison
    friend CStringT operator+(const CStringT& a, const CStringT& b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(const CStringT& a, PCXSTR b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(PCXSTR a, const CStringT& b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(const CStringT& a, XCHAR b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(XCHAR a, const CStringT& b) { CStringT r(a); r += b; return r; }
    friend CStringT operator+(CStringT&& a, const CStringT& b) { a += b; return std::move(a); }
    friend CStringT operator+(CStringT&& a, PCXSTR b) { a += b; return std::move(a); }
    friend CStringT operator+(CStringT&& a, XCHAR b) { a += b; return std::move(a); }

    friend bool operator==(const CStringT& a, const CStringT& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CStringT& a, PCXSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(PCXSTR a, const CStringT& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CStringT& a, const CStringT& b) { return a.m_str != b.m_str; }
    friend bool operator!=(const CStringT& a, PCXSTR b) { return a.Compare(b) != 0; }
    friend bool operator!=(PCXSTR a, const CStringT& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CStringT& a, const CStringT& b) { return a.Compare(b.GetString()) < 0; }
    friend bool operator<(const CStringT& a, PCXSTR b) { return a.Compare(b) < 0; }
    friend bool operator<(PCXSTR a, const CStringT& b) { return b.Compare(a) > 0; }
    friend bool operator>(const CStringT& a, const CStringT& b) { return a.Compare(b.GetString()) > 0; }
    friend bool operator>(const CStringT& a, PCXSTR b) { return a.Compare(b) > 0; }
    friend bool operator>(PCXSTR a, const CStringT& b) { return b.Compare(a) < 0; }
    friend bool operator<=(const CStringT& a, const CStringT& b) { return a.Compare(b.GetString()) <= 0; }
    friend bool operator<=(const CStringT& a, PCXSTR b) { return a.Compare(b) <= 0; }
    friend bool operator<=(PCXSTR a, const CStringT& b) { return b.Compare(a) >= 0; }
    friend bool operator>=(const CStringT& a, const CStringT& b) { return a.Compare(b.GetString()) >= 0; }
    friend bool operator>=(const CStringT& a, PCXSTR b) { return a.Compare(b) >= 0; }
    friend bool operator>=(PCXSTR a, const CStringT& b) { return b.Compare(a) <= 0; }

private:
    static PCXSTR EmptyText() { static const XCHAR empty[1] = { 0 }; return empty; }

    void AssignOrLoad(PCXSTR psz)
    {
        if (psz == NULL)
            return;
        if (IS_INTRESOURCE(psz))
            LoadString((UINT)(UINT_PTR)psz);
        else
            m_str.assign(psz);
    }
    void CheckIndex(int i) const
    {
        if (i < 0 || i >= GetLength())
            AfxThrowInvalidArgException();
    }
    int ClampIndex(int i) const
    {
        if (i < 0)
            return 0;
        return i > GetLength() ? GetLength() : i;
    }
    // TRUE when the character at p (one or two units) is one of the characters of pszSet.
    static bool InSet(PCXSTR p, PCXSTR pszSet)
    {
        int n = Traits::CharSize(p);
        for (PCXSTR q = pszSet; *q; q += Traits::CharSize(q))
            if (Traits::CharSize(q) == n && std::char_traits<T>::compare(p, q, (size_t)n) == 0)
                return true;
        return false;
    }
    static int SpanLength(PCXSTR psz, PCXSTR pszSet, bool bIncluding)
    {
        PCXSTR p = psz;
        if (!pszSet)
            pszSet = EmptyText();
        while (*p && InSet(p, pszSet) == bIncluding)
            p += Traits::CharSize(p);
        return (int)(p - psz);
    }
    template<typename Pred> CStringT& TrimLeftIf(Pred pred)
    {
        size_t i = 0;
        while (i < m_str.size() && pred(m_str.c_str() + i))
            i += (size_t)Traits::CharSize(m_str.c_str() + i);
        if (i)
            m_str.erase(0, i);
        return *this;
    }
    template<typename Pred> CStringT& TrimRightIf(Pred pred)
    {
        size_t nKeep = 0;
        for (size_t i = 0; i < m_str.size();)
        {
            size_t n = (size_t)Traits::CharSize(m_str.c_str() + i);
            if (!pred(m_str.c_str() + i))
                nKeep = i + n;
            i += n;
        }
        m_str.resize(nKeep);
        return *this;
    }
    void FormatArgs(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        FormatV(pszFormat, args);
        va_end(args);
    }
    void AppendFormatArgs(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        AppendFormatV(pszFormat, args);
        va_end(args);
    }
    void FormatMessageArgs(PCXSTR pszFormat, ...)
    {
        va_list args;
        va_start(args, pszFormat);
        FormatMessageV(pszFormat, &args);
        va_end(args);
    }

    StdString m_str;
};

typedef CStringT<wchar_t> CStringW;
typedef CStringT<char> CStringA;
typedef CStringW CString;

// Hash of a string in the framework's maps and for standard containers.
namespace std {
template<typename T> struct hash<CStringT<T>>
{
    size_t operator()(const CStringT<T>& s) const { return std::hash<std::basic_string<T>>()(s.GetStdString()); }
};
}

// Conversion helpers named as the usual classes; each holds its converted characters for the
// lifetime of the (usually temporary) object.
class CW2A
{
public:
    CW2A(LPCWSTR psz, UINT nCodePage = CP_ACP) : m_bNull(psz == NULL)
    {
        if (psz)
            AfxStringConvert(m_str, psz, (int)wcslen(psz), nCodePage);
    }
    operator LPSTR() const { return m_bNull ? NULL : const_cast<LPSTR>(m_str.c_str()); }
private:
    std::string m_str;
    bool m_bNull;
};

class CA2W
{
public:
    CA2W(LPCSTR psz, UINT nCodePage = CP_ACP) : m_bNull(psz == NULL)
    {
        if (psz)
            AfxStringConvert(m_str, psz, (int)strlen(psz), nCodePage);
    }
    operator LPWSTR() const { return m_bNull ? NULL : const_cast<LPWSTR>(m_str.c_str()); }
private:
    std::wstring m_str;
    bool m_bNull;
};

class CW2W
{
public:
    CW2W(LPCWSTR psz, UINT = CP_ACP) : m_psz(psz) {}
    operator LPWSTR() const { return const_cast<LPWSTR>(m_psz); }
private:
    LPCWSTR m_psz;
};

typedef CW2A CT2A;
typedef CW2A CT2CA;
typedef CW2A CW2CA;
typedef CA2W CA2T;
typedef CA2W CA2CT;
typedef CA2W CA2CW;
typedef CW2W CT2W;
typedef CW2W CT2CW;
typedef CW2W CW2T;
typedef CW2W CW2CT;
