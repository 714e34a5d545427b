#include "FileSpec.h"

#include <shlwapi.h>
#include <stdlib.h>
#include <wchar.h>

CFileSpec::CFileSpec()
{
}

CFileSpec::CFileSpec(const wchar_t* path)
{
    Split(path);
}

CFileSpec::CFileSpec(const CFileSpec& other)
    : m_strScratch(other.m_strScratch),
      m_strDrive(other.m_strDrive),
      m_strDir(other.m_strDir),
      m_strFName(other.m_strFName),
      m_strExt(other.m_strExt)
{
}

CFileSpec& CFileSpec::operator=(const CFileSpec& other)
{
    if (this != &other) {
        m_strScratch = other.m_strScratch;
        m_strDrive = other.m_strDrive;
        m_strDir = other.m_strDir;
        m_strFName = other.m_strFName;
        m_strExt = other.m_strExt;
    }
    return *this;
}

CFileSpec::~CFileSpec()
{
}

void CFileSpec::Split(const wchar_t* path)
{
    // _wsplitpath's part limits follow MAX_PATH; longer paths are split by hand
    // so that no part is silently cut.
    m_strDrive.Empty();
    m_strDir.Empty();
    m_strFName.Empty();
    m_strExt.Empty();
    if (path == nullptr || *path == 0)
        return;

    CString rest(path);
    if (rest.GetLength() >= 2 && rest[1] == L':') {
        m_strDrive = rest.Left(2);
        rest = rest.Mid(2);
    }
    int lastSep = -1;
    for (int i = 0; i < rest.GetLength(); ++i) {
        if (rest[i] == L'\\' || rest[i] == L'/')
            lastSep = i;
    }
    if (lastSep >= 0) {
        m_strDir = rest.Left(lastSep + 1);
        rest = rest.Mid(lastSep + 1);
    }
    int dot = rest.ReverseFind(L'.');
    if (dot >= 0) {
        m_strFName = rest.Left(dot);
        m_strExt = rest.Mid(dot);
    } else {
        m_strFName = rest;
    }
}

const wchar_t* CFileSpec::GetFileName()
{
    m_strScratch = m_strFName + m_strExt;
    return m_strScratch;
}

const wchar_t* CFileSpec::GetFullDir()
{
    m_strScratch = m_strDrive + m_strDir;
    return m_strScratch;
}

const wchar_t* CFileSpec::GetFullPath()
{
    m_strScratch = m_strDrive + m_strDir + m_strFName + m_strExt;
    return m_strScratch;
}

void CFileSpec::SetDrive(const wchar_t* drive)
{
    m_strScratch = drive ? drive : L"";
    if (m_strScratch.IsEmpty() || m_strScratch[m_strScratch.GetLength() - 1] != L':')
        m_strScratch += L":";
    m_strDrive = m_strScratch;
}

void CFileSpec::SetDir(const wchar_t* dir)
{
    m_strScratch = dir ? dir : L"";
    if (m_strScratch.IsEmpty() || m_strScratch[m_strScratch.GetLength() - 1] != L'\\')
        m_strScratch += L"\\";
    m_strDir = m_strScratch;
}

void CFileSpec::SetFName(const wchar_t* fname)
{
    m_strFName = fname ? fname : L"";
}

void CFileSpec::SetExt(const wchar_t* ext)
{
    m_strScratch = ext ? ext : L"";
    if (m_strScratch.IsEmpty() || m_strScratch[0] != L'.')
        m_strScratch = L"." + m_strScratch;
    m_strExt = m_strScratch;
}

void CFileSpec::SetFileName(const wchar_t* name)
{
    m_strScratch = name ? name : L"";
    int dot = m_strScratch.ReverseFind(L'.');
    if (dot < 0)
        return;
    m_strFName = m_strScratch.Left(dot);
    m_strExt = m_strScratch.Mid(dot);
}

void CFileSpec::SetFullPath(const wchar_t* path)
{
    Split(path);
}

int CFileSpec::SetPathCanonicalize(const wchar_t* path)
{
    if (path == nullptr || wcslen(path) >= MAX_PATH)
        return FALSE;
    wchar_t result[MAX_PATH + 1] = {0};
    int ok = ::PathCanonicalizeW(result, path) ? TRUE : FALSE;
    if (ok)
        Split(result);
    return ok;
}

int CFileSpec::PathCanonicalizeW()
{
    CString full = m_strDrive + m_strDir + m_strFName + m_strExt;
    if (full.GetLength() >= MAX_PATH)
        return FALSE;
    wchar_t result[MAX_PATH + 1] = {0};
    return ::PathCanonicalizeW(result, full) ? TRUE : FALSE;
}

int CFileSpec::PathFileExistsW()
{
    CString full = m_strDrive + m_strDir + m_strFName + m_strExt;
    return ::PathFileExistsW(full) ? TRUE : FALSE;
}

int CFileSpec::PathFileExistsW(const wchar_t* path)
{
    if (path == nullptr)
        return FALSE;
    return ::PathFileExistsW(path) ? TRUE : FALSE;
}
