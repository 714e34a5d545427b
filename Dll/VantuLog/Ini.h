// Typed access to one Windows profile (ini) file. The text forms written and
// read here are those of every settings file and of the DSP data module files.
#pragma once

#include <afx.h>
#include "VantuLogExport.h"

class VANTULOG_API CIni
{
public:
    enum { READ_BUFFER_SIZE = 512 };

    CIni(BOOL bModulPath = TRUE);
    CIni(const CString& fileName, BOOL bModulPath = TRUE);
    CIni(const CString& fileName, const CString& section, BOOL bModulPath = TRUE);
    CIni(const CIni& other, BOOL bModulPath = TRUE);
    CIni& operator=(const CIni& other);
    virtual ~CIni();

    const CString& GetFileName() const { return m_strFileName; }
    const CString& GetSection() const { return m_strSection; }
    void SetFileName(const CString& fileName);
    void SetSection(const CString& section);

    // Getters: a section given (not null) becomes the current section.
    int GetInt(LPCWSTR key, int nDefault, LPCWSTR section = nullptr);
    WORD GetWORD(LPCWSTR key, WORD nDefault, LPCWSTR section = nullptr);
    BOOL GetBool(LPCWSTR key, BOOL bDefault, LPCWSTR section = nullptr);
    double GetDouble(LPCWSTR key, double fDefault, LPCWSTR section = nullptr);
    float GetFloat(LPCWSTR key, float fDefault, LPCWSTR section = nullptr);
    COLORREF GetColRef(LPCWSTR key, COLORREF crDefault, LPCWSTR section = nullptr);
    CPoint GetPoint(LPCWSTR key, CPoint ptDefault, LPCWSTR section = nullptr);
    CRect GetRect(LPCWSTR key, CRect rcDefault, LPCWSTR section = nullptr);
    CString GetString(LPCWSTR key, LPCWSTR strDefault = nullptr, LPCWSTR section = nullptr);
    // A new array (delete[] by the caller) of the stored bytes; FALSE and both
    // outputs cleared when the value is missing, empty or not in the byte form.
    BOOL GetBinary(LPCWSTR key, BYTE** ppData, UINT* pSize, LPCWSTR section = nullptr);

    // Setters: non-zero when the profile write succeeded.
    BOOL WriteInt(LPCWSTR key, int nValue, LPCWSTR section = nullptr);
    BOOL WriteWORD(LPCWSTR key, WORD nValue, LPCWSTR section = nullptr);
    BOOL WriteBool(LPCWSTR key, BOOL bValue, LPCWSTR section = nullptr);
    BOOL WriteDouble(LPCWSTR key, double fValue, LPCWSTR section = nullptr);
    BOOL WriteFloat(LPCWSTR key, float fValue, LPCWSTR section = nullptr);
    BOOL WriteColRef(LPCWSTR key, COLORREF crValue, LPCWSTR section = nullptr);
    BOOL WritePoint(LPCWSTR key, CPoint ptValue, LPCWSTR section = nullptr);
    BOOL WriteRect(LPCWSTR key, CRect rcValue, LPCWSTR section = nullptr);
    BOOL WriteString(LPCWSTR key, LPCWSTR strValue, LPCWSTR section = nullptr);
    BOOL WriteBinary(LPCWSTR key, const BYTE* pData, UINT nSize, LPCWSTR section = nullptr);

    // Read-or-write: bGet non-zero reads the variable, zero writes it.
    void SerGetBool(BOOL bGet, BOOL& value, LPCWSTR key, LPCWSTR section = nullptr, BOOL bDefault = FALSE);
    void SerGetInt(BOOL bGet, int& value, LPCWSTR key, LPCWSTR section = nullptr, int nDefault = 0);
    void SerGetDWORD(BOOL bGet, DWORD& value, LPCWSTR key, LPCWSTR section = nullptr, DWORD nDefault = 0);
    void SerGetDouble(BOOL bGet, double& value, LPCWSTR key, LPCWSTR section = nullptr, double fDefault = 0.0);
    void SerGetFloat(BOOL bGet, float& value, LPCWSTR key, LPCWSTR section = nullptr, float fDefault = 0.0f);
    void SerGetColRef(BOOL bGet, COLORREF& value, LPCWSTR key, LPCWSTR section = nullptr, COLORREF crDefault = 0);
    void SerGetPoint(BOOL bGet, CPoint& value, LPCWSTR key, LPCWSTR section = nullptr, CPoint ptDefault = CPoint(0, 0));
    void SerGetRect(BOOL bGet, CRect& value, LPCWSTR key, LPCWSTR section = nullptr, CRect rcDefault = CRect(0, 0, 0, 0));
    void SerGetString(BOOL bGet, CString& value, LPCWSTR key, LPCWSTR section = nullptr, LPCWSTR strDefault = nullptr);

    void SerGet(BOOL bGet, short& value, LPCWSTR key, LPCWSTR section = nullptr, short nDefault = 0);
    void SerGet(BOOL bGet, WORD& value, LPCWSTR key, LPCWSTR section = nullptr, WORD nDefault = 0);
    void SerGet(BOOL bGet, int& value, LPCWSTR key, LPCWSTR section = nullptr, int nDefault = 0);
    void SerGet(BOOL bGet, DWORD& value, LPCWSTR key, LPCWSTR section = nullptr, DWORD nDefault = 0);
    void SerGet(BOOL bGet, float& value, LPCWSTR key, LPCWSTR section = nullptr, float fDefault = 0.0f);
    void SerGet(BOOL bGet, double& value, LPCWSTR key, LPCWSTR section = nullptr, double fDefault = 0.0);
    void SerGet(BOOL bGet, CString& value, LPCWSTR key, LPCWSTR section = nullptr, LPCWSTR strDefault = nullptr);
    void SerGet(BOOL bGet, CPoint& value, LPCWSTR key, LPCWSTR section = nullptr, CPoint ptDefault = CPoint(0, 0));
    void SerGet(BOOL bGet, CRect& value, LPCWSTR key, LPCWSTR section = nullptr, CRect rcDefault = CRect(0, 0, 0, 0));

    // Arrays: numbers and texts in one value separated by ","; points and
    // rectangles one key per element ("key_0", "key_1", ...).
    void SerGet(BOOL bGet, BYTE* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, BYTE nDefault = 0);
    void SerGet(BOOL bGet, short* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, short nDefault = 0);
    void SerGet(BOOL bGet, WORD* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, WORD nDefault = 0);
    void SerGet(BOOL bGet, int* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, int nDefault = 0);
    void SerGet(BOOL bGet, DWORD* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, DWORD nDefault = 0);
    void SerGet(BOOL bGet, float* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, float fDefault = 0.0f);
    void SerGet(BOOL bGet, double* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, double fDefault = 0.0);
    void SerGet(BOOL bGet, CString* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, LPCWSTR strDefault = nullptr);
    void SerGet(BOOL bGet, CPoint* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, CPoint ptDefault = CPoint(0, 0));
    void SerGet(BOOL bGet, CRect* pArray, int nCount, LPCWSTR key, LPCWSTR section = nullptr, CRect rcDefault = CRect(0, 0, 0, 0));

    static CString Read(LPCWSTR fileName, LPCWSTR section, LPCWSTR key, LPCWSTR strDefault);
    static BOOL Write(LPCWSTR fileName, LPCWSTR section, LPCWSTR key, LPCWSTR value);
    static void AddModulPath(CString& path, BOOL bModulPath = TRUE);
    static int Parse(const CString& text, int position, CString& element);
    static CString GetDefaultIniFile(BOOL bModulPath = TRUE);
    static CString GetDefaultSection();

private:
    void UseSection(LPCWSTR section);
    // Reads the key into the read buffer; the missing key gives strDefault.
    const wchar_t* ReadToBuffer(LPCWSTR key, LPCWSTR strDefault);
    BOOL WriteText(LPCWSTR key, LPCWSTR value);

    // Read-or-write of one variable through its typed getter and setter.
    template <class T, class D, class V>
    void SerGetWith(BOOL bGet, T& value, LPCWSTR key, LPCWSTR section, D def,
                    T (CIni::*get)(LPCWSTR, D, LPCWSTR), BOOL (CIni::*write)(LPCWSTR, V, LPCWSTR));
    // Elements in one value separated by ","; parse turns an element's text
    // (empty when missing) into the element, format the element into text.
    template <class T, class ReadElement, class WriteElement>
    void SerGetList(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, ReadElement parse, WriteElement format);
    // One key per element ("key_0", "key_1", ...).
    template <class T>
    void SerGetKeyed(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T def,
                     void (CIni::*serGet)(BOOL, T&, LPCWSTR, LPCWSTR, T));
    template <class T> void SerGetIntArray(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T nDefault);
    template <class T> void SerGetRealArray(BOOL bGet, T* pArray, int nCount, LPCWSTR key, LPCWSTR section, T fDefault);

    BOOL m_bModulPath;
    wchar_t m_chBuffer[READ_BUFFER_SIZE];
    CString m_strFileName;
    CString m_strSection;
};
