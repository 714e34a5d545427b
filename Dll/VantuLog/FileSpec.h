// A file path held as drive, folder, file name and extension.
#pragma once

#include <afx.h>
#include "VantuLogExport.h"

class VANTULOG_API CFileSpec
{
public:
    CFileSpec();
    CFileSpec(const wchar_t* path);
    CFileSpec(const CFileSpec& other);
    CFileSpec& operator=(const CFileSpec& other);
    ~CFileSpec();

    const wchar_t* GetDrive() const { return m_strDrive; }
    const wchar_t* GetDir() const { return m_strDir; }
    const wchar_t* GetFName() const { return m_strFName; }
    const wchar_t* GetExt() const { return m_strExt; }

    // The joined forms live in one scratch text of the object: a pointer stays
    // valid until the next joining getter or setter call on the same object.
    const wchar_t* GetFileName();
    const wchar_t* GetFullDir();
    const wchar_t* GetFullPath();

    void SetDrive(const wchar_t* drive);
    void SetDir(const wchar_t* dir);
    void SetFName(const wchar_t* fname);
    void SetExt(const wchar_t* ext);
    void SetFileName(const wchar_t* name);
    void SetFullPath(const wchar_t* path);

    int SetPathCanonicalize(const wchar_t* path);
    int PathCanonicalizeW();
    int PathFileExistsW();
    int PathFileExistsW(const wchar_t* path);

private:
    void Split(const wchar_t* path);

    CString m_strScratch;
    CString m_strDrive;
    CString m_strDir;
    CString m_strFName;
    CString m_strExt;
};
