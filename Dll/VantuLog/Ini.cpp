#include "Ini.h"

#include <afxwin.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <wctype.h>
#include <vector>

#include "Loggable.h"
#include "VantuLogInternal.h"

using namespace VantuLogInternal;

namespace {

bool HasDriveLetter(const CString& path)
{
    return path.GetLength() >= 2 && path[1] == L':';
}

bool IsUncPath(const CString& path)
{
    return path.GetLength() >= 2 && path[0] == L'\\' && path[1] == L'\\';
}

CString FormatInt(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

CString FormatUInt(unsigned n)
{
    CString s;
    s.Format(L"%u", n);
    return s;
}

CString FormatReal(double f)
{
    CString s;
    s.Format(L"%g", f);
    return s;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

CIni::CIni(BOOL bModulPath)
    : m_bModulPath(bModulPath)
{
    m_chBuffer[0] = 0;
    m_strFileName = GetDefaultIniFile(bModulPath);
    m_strSection = GetDefaultSection();
}

CIni::CIni(const CString& fileName, BOOL bModulPath)
    : m_bModulPath(bModulPath)
{
    m_chBuffer[0] = 0;
    if (fileName.IsEmpty()) {
        m_strFileName = GetDefaultIniFile(bModulPath);
    } else {
        m_strFileName = fileName;
        AddModulPath(m_strFileName, bModulPath);
    }
    m_strSection = GetDefaultSection();
}

CIni::CIni(const CString& fileName, const CString& section, BOOL bModulPath)
    : m_bModulPath(bModulPath)
{
    m_chBuffer[0] = 0;
    if (fileName.IsEmpty()) {
        m_strFileName = GetDefaultIniFile(bModulPath);
    } else {
        m_strFileName = fileName;
        AddModulPath(m_strFileName, bModulPath);
    }
    m_strSection = section.IsEmpty() ? GetDefaultSection() : section;
}

CIni::CIni(const CIni& other, BOOL /*bModulPath*/)
    : m_bModulPath(other.m_bModulPath),
      m_strFileName(other.m_strFileName),
      m_strSection(other.m_strSection)
{
    m_chBuffer[0] = 0;
}

CIni& CIni::operator=(const CIni& other)
{
    if (this != &other) {
        m_bModulPath = other.m_bModulPath;
        m_strFileName = other.m_strFileName;
        m_strSection = other.m_strSection;
        m_chBuffer[0] = 0;
    }
    return *this;
}

CIni::~CIni()
{
}

void CIni::SetFileName(const CString& fileName)
{
    m_strFileName = fileName;
    AddModulPath(m_strFileName, TRUE);
}

void CIni::SetSection(const CString& section)
{
    m_strSection = section;
}

void CIni::UseSection(LPCWSTR section)
{
    if (section != nullptr)
        m_strSection = section;
}

// ---------------------------------------------------------------------------
// Raw access

const wchar_t* CIni::ReadToBuffer(LPCWSTR key, LPCWSTR strDefault)
{
    if (strDefault == nullptr)
        strDefault = L"";
    if (key == nullptr) {
        // A null key would list the section's keys instead of reading one.
        lstrcpynW(m_chBuffer, strDefault, READ_BUFFER_SIZE);
        return m_chBuffer;
    }
    ::GetPrivateProfileStringW(m_strSection, key, strDefault, m_chBuffer, READ_BUFFER_SIZE, m_strFileName);
    m_chBuffer[READ_BUFFER_SIZE - 1] = 0;
    return m_chBuffer;
}

BOOL CIni::WriteText(LPCWSTR key, LPCWSTR value)
{
    if (key == nullptr)
        return FALSE;   // a null key would delete the whole section
    return ::WritePrivateProfileStringW(m_strSection, key, value ? value : L"", m_strFileName) ? TRUE : FALSE;
}

CString CIni::Read(LPCWSTR fileName, LPCWSTR section, LPCWSTR key, LPCWSTR strDefault)
{
    wchar_t buffer[READ_BUFFER_SIZE] = {0};
    if (key == nullptr)
        return CString(strDefault ? strDefault : L"");
    ::GetPrivateProfileStringW(section, key, strDefault ? strDefault : L"", buffer, READ_BUFFER_SIZE, fileName);
    buffer[READ_BUFFER_SIZE - 1] = 0;
    return CString(buffer);
}

BOOL CIni::Write(LPCWSTR fileName, LPCWSTR section, LPCWSTR key, LPCWSTR value)
{
    if (key == nullptr)
        return FALSE;
    return ::WritePrivateProfileStringW(section, key, value ? value : L"", fileName) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Getters

int CIni::GetInt(LPCWSTR key, int nDefault, LPCWSTR section)
{
    UseSection(section);
    return _wtoi(ReadToBuffer(key, FormatInt(nDefault)));
}

WORD CIni::GetWORD(LPCWSTR key, WORD nDefault, LPCWSTR section)
{
    UseSection(section);
    return (WORD)_wtoi(ReadToBuffer(key, FormatUInt(nDefault)));
}

BOOL CIni::GetBool(LPCWSTR key, BOOL bDefault, LPCWSTR section)
{
    UseSection(section);
    const wchar_t* text = ReadToBuffer(key, FormatInt(bDefault));
    if (_wcsicmp(text, L"YES") == 0 || _wcsicmp(text, L"Y") == 0 || _wcsicmp(text, L"TRUE") == 0)
        return TRUE;
    return _wtoi(text);
}

double CIni::GetDouble(LPCWSTR key, double fDefault, LPCWSTR section)
{
    UseSection(section);
    return wcstod(ReadToBuffer(key, FormatReal(fDefault)), nullptr);
}

float CIni::GetFloat(LPCWSTR key, float fDefault, LPCWSTR section)
{
    UseSection(section);
    return (float)wcstod(ReadToBuffer(key, FormatReal(fDefault)), nullptr);
}

COLORREF CIni::GetColRef(LPCWSTR key, COLORREF crDefault, LPCWSTR section)
{
    UseSection(section);
    int r = GetRValue(crDefault), g = GetGValue(crDefault), b = GetBValue(crDefault);
    CString def;
    def.Format(L"RGB(%hd,%hd,%hd)", (short)r, (short)g, (short)b);
    swscanf(ReadToBuffer(key, def), L"RGB(%d,%d,%d)", &r, &g, &b);
    return RGB((BYTE)r, (BYTE)g, (BYTE)b);
}

CPoint CIni::GetPoint(LPCWSTR key, CPoint ptDefault, LPCWSTR section)
{
    UseSection(section);
    int x = ptDefault.x, y = ptDefault.y;
    CString def;
    def.Format(L"(%d,%d)", x, y);
    swscanf(ReadToBuffer(key, def), L"(%d,%d)", &x, &y);
    return CPoint(x, y);
}

CRect CIni::GetRect(LPCWSTR key, CRect rcDefault, LPCWSTR section)
{
    UseSection(section);
    int v[4] = {rcDefault.left, rcDefault.top, rcDefault.right, rcDefault.bottom};
    CString def;
    def.Format(L"%d,%d,%d,%d", v[0], v[1], v[2], v[3]);
    const wchar_t* text = ReadToBuffer(key, def);
    while (iswspace(*text))
        ++text;
    if (*text == L'(')
        swscanf(text, L"(%d,%d,%d,%d)", &v[0], &v[1], &v[2], &v[3]);
    else
        swscanf(text, L"%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
    return CRect(v[0], v[1], v[2], v[3]);
}

CString CIni::GetString(LPCWSTR key, LPCWSTR strDefault, LPCWSTR section)
{
    UseSection(section);
    return CString(ReadToBuffer(key, strDefault ? strDefault : L""));
}

BOOL CIni::GetBinary(LPCWSTR key, BYTE** ppData, UINT* pSize, LPCWSTR section)
{
    if (ppData != nullptr)
        *ppData = nullptr;
    if (pSize != nullptr)
        *pSize = 0;
    UseSection(section);
    if (ppData == nullptr || pSize == nullptr)
        return FALSE;

    const wchar_t* text = ReadToBuffer(key, L"");
    size_t length = wcslen(text);
    UINT count = (UINT)(length / 2);   // an odd final letter is ignored
    if (count == 0)
        return FALSE;
    for (UINT i = 0; i < count * 2; ++i) {
        if (text[i] < L'A' || text[i] > L'P') {
            CLoggable::AddLogLine(4, 0, L"CIni::GetBinary - key %s in [%s] of %s is not a byte text; ignored",
                                  key ? key : L"", (LPCWSTR)m_strSection, (LPCWSTR)m_strFileName);
            return FALSE;
        }
    }
    BYTE* data = new BYTE[count];
    for (UINT i = 0; i < count; ++i)
        data[i] = (BYTE)((text[2 * i] - L'A') | ((text[2 * i + 1] - L'A') << 4));
    *ppData = data;
    *pSize = count;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Setters

BOOL CIni::WriteInt(LPCWSTR key, int nValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, FormatInt(nValue));
}

BOOL CIni::WriteWORD(LPCWSTR key, WORD nValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, FormatUInt(nValue));
}

BOOL CIni::WriteBool(LPCWSTR key, BOOL bValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, bValue ? L"TRUE" : L"FALSE");
}

BOOL CIni::WriteDouble(LPCWSTR key, double fValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, FormatReal(fValue));
}

BOOL CIni::WriteFloat(LPCWSTR key, float fValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, FormatReal(fValue));
}

BOOL CIni::WriteColRef(LPCWSTR key, COLORREF crValue, LPCWSTR section)
{
    UseSection(section);
    CString text;
    text.Format(L"RGB(%d,%d,%d)", (int)GetRValue(crValue), (int)GetGValue(crValue), (int)GetBValue(crValue));
    return WriteText(key, text);
}

BOOL CIni::WritePoint(LPCWSTR key, CPoint ptValue, LPCWSTR section)
{
    UseSection(section);
    CString text;
    text.Format(L"(%d,%d)", (int)ptValue.x, (int)ptValue.y);
    return WriteText(key, text);
}

BOOL CIni::WriteRect(LPCWSTR key, CRect rcValue, LPCWSTR section)
{
    UseSection(section);
    CString text;
    text.Format(L"(%d,%d,%d,%d)", (int)rcValue.left, (int)rcValue.top, (int)rcValue.right, (int)rcValue.bottom);
    return WriteText(key, text);
}

BOOL CIni::WriteString(LPCWSTR key, LPCWSTR strValue, LPCWSTR section)
{
    UseSection(section);
    return WriteText(key, strValue ? strValue : L"");
}

BOOL CIni::WriteBinary(LPCWSTR key, const BYTE* pData, UINT nSize, LPCWSTR section)
{
    UseSection(section);
    if (pData == nullptr)
        nSize = 0;
    std::vector<wchar_t> text((size_t)nSize * 2 + 1);
    for (UINT i = 0; i < nSize; ++i) {
        text[2 * i] = (wchar_t)(L'A' + (pData[i] & 0x0F));
        text[2 * i + 1] = (wchar_t)(L'A' + (pData[i] >> 4));
    }
    text[(size_t)nSize * 2] = 0;
    return WriteText(key, text.data());
}

// ---------------------------------------------------------------------------
// Read-or-write of single variables

template <class T, class D, class V>
void CIni::SerGetWith(BOOL bGet, T& value, LPCWSTR key, LPCWSTR section, D def,
                      T (CIni::*get)(LPCWSTR, D, LPCWSTR), BOOL (CIni::*write)(LPCWSTR, V, LPCWSTR))
{
    if (bGet)
        value = (this->*get)(key, def, section);
    else
        (this->*write)(key, value, section);
}

void CIni::SerGetBool(BOOL bGet, BOOL& value, LPCWSTR key, LPCWSTR section, BOOL bDefault)
{
    SerGetWith(bGet, value, key, section, bDefault, &CIni::GetBool, &CIni::WriteBool);
}

void CIni::SerGetInt(BOOL bGet, int& value, LPCWSTR key, LPCWSTR section, int nDefault)
{
    SerGetWith(bGet, value, key, section, nDefault, &CIni::GetInt, &CIni::WriteInt);
}

void CIni::SerGetDWORD(BOOL bGet, DWORD& value, LPCWSTR key, LPCWSTR section, DWORD nDefault)
{
    if (bGet)
        value = (DWORD)GetInt(key, (int)nDefault, section);
    else
        WriteInt(key, (int)value, section);
}

void CIni::SerGetDouble(BOOL bGet, double& value, LPCWSTR key, LPCWSTR section, double fDefault)
{
    SerGetWith(bGet, value, key, section, fDefault, &CIni::GetDouble, &CIni::WriteDouble);
}

void CIni::SerGetFloat(BOOL bGet, float& value, LPCWSTR key, LPCWSTR section, float fDefault)
{
    SerGetWith(bGet, value, key, section, fDefault, &CIni::GetFloat, &CIni::WriteFloat);
}

void CIni::SerGetColRef(BOOL bGet, COLORREF& value, LPCWSTR key, LPCWSTR section, COLORREF crDefault)
{
    SerGetWith(bGet, value, key, section, crDefault, &CIni::GetColRef, &CIni::WriteColRef);
}

void CIni::SerGetPoint(BOOL bGet, CPoint& value, LPCWSTR key, LPCWSTR section, CPoint ptDefault)
{
    SerGetWith(bGet, value, key, section, ptDefault, &CIni::GetPoint, &CIni::WritePoint);
}

void CIni::SerGetRect(BOOL bGet, CRect& value, LPCWSTR key, LPCWSTR section, CRect rcDefault)
{
    SerGetWith(bGet, value, key, section, rcDefault, &CIni::GetRect, &CIni::WriteRect);
}

void CIni::SerGetString(BOOL bGet, CString& value, LPCWSTR key, LPCWSTR section, LPCWSTR strDefault)
{
    SerGetWith(bGet, value, key, section, strDefault, &CIni::GetString, &CIni::WriteString);
}

void CIni::SerGet(BOOL bGet, short& value, LPCWSTR key, LPCWSTR section, short nDefault)
{
    if (bGet)
        value = (short)GetInt(key, nDefault, section);
    else
        WriteInt(key, value, section);
}

void CIni::SerGet(BOOL bGet, WORD& value, LPCWSTR key, LPCWSTR section, WORD nDefault)
{
    if (bGet)
        value = (WORD)GetInt(key, nDefault, section);
    else
        WriteInt(key, value, section);
}

void CIni::SerGet(BOOL bGet, int& value, LPCWSTR key, LPCWSTR section, int nDefault)
{
    SerGetInt(bGet, value, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, DWORD& value, LPCWSTR key, LPCWSTR section, DWORD nDefault)
{
    SerGetDWORD(bGet, value, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, float& value, LPCWSTR key, LPCWSTR section, float fDefault)
{
    SerGetFloat(bGet, value, key, section, fDefault);
}

void CIni::SerGet(BOOL bGet, double& value, LPCWSTR key, LPCWSTR section, double fDefault)
{
    SerGetDouble(bGet, value, key, section, fDefault);
}

void CIni::SerGet(BOOL bGet, CString& value, LPCWSTR key, LPCWSTR section, LPCWSTR strDefault)
{
    SerGetString(bGet, value, key, section, strDefault);
}

void CIni::SerGet(BOOL bGet, CPoint& value, LPCWSTR key, LPCWSTR section, CPoint ptDefault)
{
    SerGetPoint(bGet, value, key, section, ptDefault);
}

void CIni::SerGet(BOOL bGet, CRect& value, LPCWSTR key, LPCWSTR section, CRect rcDefault)
{
    SerGetRect(bGet, value, key, section, rcDefault);
}

// ---------------------------------------------------------------------------
// Arrays

template <class T, class ReadElement, class WriteElement>
void CIni::SerGetList(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, ReadElement parse, WriteElement format)
{
    if (pArray == nullptr || nCount < 1)
        return;
    UseSection(section);
    if (bGet) {
        CString text(ReadToBuffer(key, L""));
        CString element;
        int position = 0;
        for (int i = 0; i < nCount; ++i) {
            position = Parse(text, position, element);
            pArray[i] = parse(element);
        }
    } else {
        CString text;
        for (int i = 0; i < nCount; ++i) {
            if (i > 0)
                text += L",";
            text += format(pArray[i]);
        }
        WriteText(key, text);
    }
}

template <class T>
void CIni::SerGetIntArray(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T nDefault)
{
    SerGetList(bGet, pArray, nCount, key, section,
               [nDefault](const CString& element) { return element.IsEmpty() ? nDefault : (T)_wtoi(element); },
               [](T value) { return FormatInt((int)value); });
}

template <class T>
void CIni::SerGetRealArray(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T fDefault)
{
    SerGetList(bGet, pArray, nCount, key, section,
               [fDefault](const CString& element) { return element.IsEmpty() ? fDefault : (T)wcstod(element, nullptr); },
               [](T value) { return FormatReal((double)value); });
}

void CIni::SerGet(BOOL bGet, BYTE* pArray, int nCount, LPCWSTR key, LPCWSTR section, BYTE nDefault)
{
    SerGetIntArray(bGet, pArray, nCount, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, short* pArray, int nCount, LPCWSTR key, LPCWSTR section, short nDefault)
{
    SerGetIntArray(bGet, pArray, nCount, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, WORD* pArray, int nCount, LPCWSTR key, LPCWSTR section, WORD nDefault)
{
    SerGetIntArray(bGet, pArray, nCount, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, int* pArray, int nCount, LPCWSTR key, LPCWSTR section, int nDefault)
{
    SerGetIntArray(bGet, pArray, nCount, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, DWORD* pArray, int nCount, LPCWSTR key, LPCWSTR section, DWORD nDefault)
{
    SerGetIntArray(bGet, pArray, nCount, key, section, nDefault);
}

void CIni::SerGet(BOOL bGet, float* pArray, int nCount, LPCWSTR key, LPCWSTR section, float fDefault)
{
    SerGetRealArray(bGet, pArray, nCount, key, section, fDefault);
}

void CIni::SerGet(BOOL bGet, double* pArray, int nCount, LPCWSTR key, LPCWSTR section, double fDefault)
{
    SerGetRealArray(bGet, pArray, nCount, key, section, fDefault);
}

void CIni::SerGet(BOOL bGet, CString* pArray, int nCount, LPCWSTR key, LPCWSTR section, LPCWSTR strDefault)
{
    const CString fallback(strDefault ? strDefault : L"");
    SerGetList(bGet, pArray, nCount, key, section,
               [&fallback](const CString& element) { return element.IsEmpty() ? fallback : element; },
               [](const CString& value) { return value; });
}

template <class T>
void CIni::SerGetKeyed(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T def,
                       void (CIni::*serGet)(BOOL, T&, LPCWSTR, LPCWSTR, T))
{
    if (pArray == nullptr || nCount < 1 || key == nullptr)
        return;
    UseSection(section);
    for (int i = 0; i < nCount; ++i) {
        CString elementKey;
        elementKey.Format(L"%s_%i", key, i);
        (this->*serGet)(bGet, pArray[i], elementKey, nullptr, def);
    }
}

void CIni::SerGet(BOOL bGet, CPoint* pArray, int nCount, LPCWSTR key, LPCWSTR section, CPoint ptDefault)
{
    SerGetKeyed(bGet, pArray, nCount, key, section, ptDefault, &CIni::SerGetPoint);
}

void CIni::SerGet(BOOL bGet, CRect* pArray, int nCount, LPCWSTR key, LPCWSTR section, CRect rcDefault)
{
    SerGetKeyed(bGet, pArray, nCount, key, section, rcDefault, &CIni::SerGetRect);
}

// ---------------------------------------------------------------------------
// Static helpers

void CIni::AddModulPath(CString& path, BOOL bModulPath)
{
    if (HasDriveLetter(path) || IsUncPath(path))
        return;
    CString folder = bModulPath ? GetProgramFolder() : GetCurrentFolder();
    // The folder of a drive root is "C:" after its separator is removed.
    CString name = path;
    while (!name.IsEmpty() && (name[0] == L'\\' || name[0] == L'/'))
        name = name.Mid(1);
    path = folder + L"\\" + name;
}

int CIni::Parse(const CString& text, int position, CString& element)
{
    element.Empty();
    const int length = text.GetLength();
    if (position < 0)
        position = 0;
    if (position >= length)
        return position;
    if (position != 0 && text[position] == L',')
        ++position;
    while (position < length && iswspace(text[position]))
        ++position;
    if (position >= length)
        return position;
    int start = position;
    ++position;   // the first character is taken whatever it is
    while (position < length && text[position] != L',')
        ++position;
    element = text.Mid(start, position - start);
    element.Trim();
    return position;
}

CString CIni::GetDefaultIniFile(BOOL bModulPath)
{
    CString program = GetProgramPath();
    int sep = -1;
    for (int i = 0; i < program.GetLength(); ++i) {
        if (program[i] == L'\\' || program[i] == L'/')
            sep = i;
    }
    CString name = program.Mid(sep + 1);
    int dot = name.ReverseFind(L'.');
    if (dot >= 0)
        name = name.Left(dot);
    CString folder = bModulPath ? GetProgramFolder() : GetCurrentFolder();
    return folder + L"\\" + name + L".ini";
}

CString CIni::GetDefaultSection()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pszAppName != nullptr && *app->m_pszAppName != 0)
        return CString(app->m_pszAppName);
    // Without an application object the program's own name stands in for it.
    CString program = GetProgramPath();
    int sep = -1;
    for (int i = 0; i < program.GetLength(); ++i) {
        if (program[i] == L'\\' || program[i] == L'/')
            sep = i;
    }
    CString name = program.Mid(sep + 1);
    int dot = name.ReverseFind(L'.');
    return dot >= 0 ? name.Left(dot) : name;
}
