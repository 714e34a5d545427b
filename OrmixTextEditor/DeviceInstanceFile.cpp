#include "DeviceInstanceFile.h"

#include <shlwapi.h>

#include <algorithm>

#include "FileSpec.h"
#include "JsonArchive.h"
#include "ProgramFolders.h"
#include "VantuUtil.h"

namespace
{
const wchar_t INSTANCE_FILE_NAME[] = L"device_instance.qdn";
const wchar_t BACKUP_SUFFIX[] = L".bak";
const wchar_t WARNING_CAPTION[] = L"Warning!!";
const wchar_t READ_ERROR_FORMAT[] = L"파일(%s) 읽기중 오류가 발생하였습니다.\n\n%s";
const wchar_t WRITE_ERROR_FORMAT[] = L"파일(%s) 쓰기중 오류가 발생하였습니다.\n\n%s";

struct FileState
{
    std::vector<CDeviceInstanceEx> list;
    BOOL unread = FALSE;
};

FileState& TheState()
{
    static FileState state;
    return state;
}

enum ReadResult
{
    READ_OK,
    READ_MISSING,   // there is no file: nothing to keep
    READ_FAILED,    // there is a file, but its text could not be read
};

CString FileNameOf(const CString& path)
{
    CFileSpec spec(path);
    return CString(spec.GetFileName());
}

CString ErrorText(DWORD code)
{
    CString text = GetErrorMessage(code, 0);
    text.Trim();
    if (text.GetLength() > MAX_PATH)
        text = text.Left(MAX_PATH);
    return text;
}

CString ExceptionText(CException* e)
{
    wchar_t text[MAX_PATH + 1] = {};
    e->GetErrorMessage(text, MAX_PATH + 1);
    return CString(text);
}

void Warn(LPCWSTR format, const CString& reason)
{
    CString message;
    message.Format(format, static_cast<LPCWSTR>(FileNameOf(GetDeviceInstanceFilePath())), static_cast<LPCWSTR>(reason));
    EditorMessageBox(message, WARNING_CAPTION, MB_ICONWARNING | MB_OK);
}

ReadResult ReadText(std::string& text)
{
    const CString path = GetDeviceInstanceFilePath();
    CFile file;
    CFileException openError;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &openError))
    {
        if (openError.m_lOsError == ERROR_FILE_NOT_FOUND || openError.m_lOsError == ERROR_PATH_NOT_FOUND)
            return READ_MISSING;
        Warn(READ_ERROR_FORMAT, ErrorText((DWORD)openError.m_lOsError));
        return READ_FAILED;
    }
    try
    {
        const ULONGLONG length = file.GetLength();
        if (length > MAX_INSTANCE_FILE_SIZE)
        {
            file.Abort();
            Warn(READ_ERROR_FORMAT, L"16 MB보다 큰 파일은 읽지 않습니다.");
            return READ_FAILED;
        }
        std::string bytes((size_t)length, '\0');
        size_t done = 0;
        while (done < bytes.size())
        {
            const UINT got = file.Read(&bytes[done], (UINT)(bytes.size() - done));
            if (got == 0)
                break;
            done += got;
        }
        file.Close();
        // The text ends at the bytes actually read, and at the first zero byte.
        bytes.resize(done);
        text = CJsonArchive::FromFileBytes(std::move(bytes));
        return READ_OK;
    }
    catch (CException* e)
    {
        file.Abort();
        const CString reason = ExceptionText(e);
        e->Delete();
        Warn(READ_ERROR_FORMAT, reason);
        return READ_FAILED;
    }
}

BOOL FailWrite(const CString& temp, const CString& reason)
{
    if (!temp.IsEmpty())
        ::DeleteFileW(temp);
    Warn(WRITE_ERROR_FORMAT, reason);
    return FALSE;
}

// The first problems of a document the model could not take whole, one per line.
CString ProblemList(const std::vector<std::string>& problems)
{
    CString text;
    const size_t shown = std::min<size_t>(problems.size(), 5);
    for (size_t i = 0; i < shown; ++i)
        text += CString(problems[i].c_str()) + L"\n";
    if (problems.size() > shown)
        text.AppendFormat(L"... (%d)", (int)problems.size());
    return text;
}
}

std::vector<CDeviceInstanceEx>& GetInstanceList()
{
    return TheState().list;
}

CString GetDeviceInstanceFilePath()
{
    CFileSpec spec(GetEditorConfigFolder());
    spec.SetFileName(INSTANCE_FILE_NAME);
    return CString(spec.GetFullPath());
}

int EditorMessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    return ::MessageBoxW(NULL, text, caption, type);
}

BOOL ReadDeviceInstanceText(std::string& text)
{
    return ReadText(text) == READ_OK;
}

BOOL WriteDeviceInstanceText(const std::string& text)
{
    if (text.empty())
        return FALSE;
    const CString path = GetDeviceInstanceFilePath();
    const DWORD attributes = ::GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return FailWrite(CString(), ErrorText(ERROR_ACCESS_DENIED));

    CFileSpec spec(path);
    const CString folder(spec.GetFullDir());
    wchar_t temp[MAX_PATH + 16] = {};
    if (folder.GetLength() >= MAX_PATH - 14 || !::GetTempFileNameW(folder, L"qdn", 0, temp))
        return FailWrite(CString(), ErrorText(::GetLastError()));

    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text)
    {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }

    CFile file;
    CFileException openError;
    if (!file.Open(temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary, &openError))
        return FailWrite(temp, ErrorText((DWORD)openError.m_lOsError));
    try
    {
        file.Write(bytes.data(), (UINT)bytes.size());
        file.Flush();
        file.Close();
    }
    catch (CException* e)
    {
        file.Abort();
        const CString reason = ExceptionText(e);
        e->Delete();
        return FailWrite(temp, reason);
    }
    if (!::MoveFileExW(temp, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FailWrite(temp, ErrorText(::GetLastError()));
    return TRUE;
}

BOOL LoadDeviceInstanceFile()
{
    FileState& state = TheState();
    state.unread = FALSE;
    std::string text;
    const ReadResult read = ReadText(text);
    if (read == READ_MISSING)
        return FALSE;
    if (read == READ_FAILED)
    {
        state.unread = TRUE;
        return FALSE;
    }

    // An empty or blank file, or an empty document, holds nothing that could be lost.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return FALSE;
    Json::Value root;
    std::string error;
    const bool parsed = CJsonArchive::ParseText(text, root, &error);
    if (parsed && root.isObject() && root.empty())
        return TRUE;
    if (!parsed || !root.isObject() || !root.isMember("DeviceInstance") || !root["DeviceInstance"].isArray())
    {
        state.unread = TRUE;
        CString reason = parsed ? CString(L"\"DeviceInstance\" 목록이 없습니다.") : CString(error.c_str());
        CString message;
        message.Format(L"파일(%s)은 Device Instance 파일 형식이 아닙니다.\n\n%s",
                       static_cast<LPCWSTR>(FileNameOf(GetDeviceInstanceFilePath())), static_cast<LPCWSTR>(reason.Trim()));
        EditorMessageBox(message, WARNING_CAPTION, MB_ICONWARNING | MB_OK);
        return parsed ? TRUE : FALSE;
    }

    std::vector<std::string> problems;
    const Json::Value& records = root["DeviceInstance"];
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
    {
        const std::string where = "DeviceInstance[" + std::to_string(i) + "]";
        if (!records[i].isObject())
        {
            problems.push_back(where + ": not an object");
            continue;
        }
        CJsonArchive archive(records[i], false);
        CDeviceInstanceEx instance;
        instance.Serialize(archive);
        for (const std::string& problem : archive.GetProblems())
            problems.push_back(where + "." + problem);
        state.list.push_back(instance);
    }
    if (!problems.empty())
    {
        // What could not be read would be lost by saving: the file counts as unread.
        state.unread = TRUE;
        CString message;
        message.Format(L"파일(%s)의 일부 값을 읽지 못했습니다.\n\n%s",
                       static_cast<LPCWSTR>(FileNameOf(GetDeviceInstanceFilePath())),
                       static_cast<LPCWSTR>(ProblemList(problems)));
        EditorMessageBox(message, WARNING_CAPTION, MB_ICONWARNING | MB_OK);
    }
    return TRUE;
}

BOOL SaveDeviceInstanceFile()
{
    std::vector<CDeviceInstanceEx>& list = TheState().list;
    if (list.empty())
        return FALSE;
    if (!WriteDeviceInstanceText(CJsonArchive::ToStyledText(CDeviceInstanceEx::MakeFileDocument(list))))
        return FALSE;
    TheState().unread = FALSE;
    return TRUE;
}

BOOL IsDeviceInstanceFileUnread()
{
    return TheState().unread;
}

BOOL PrepareToReplaceFile()
{
    FileState& state = TheState();
    const CString path = GetDeviceInstanceFilePath();
    if (!state.unread || !::PathFileExistsW(path))
        return TRUE;
    const CString backup = path + BACKUP_SUFFIX;
    CString question;
    question.Format(L"파일(%s)을 읽지 못했습니다. 이 파일을 바꾸면 읽지 못한 내용이 없어집니다.\n"
                    L"기존 파일을 %s 로 보관하고 계속하시겠습니까?",
                    static_cast<LPCWSTR>(FileNameOf(path)), static_cast<LPCWSTR>(FileNameOf(backup)));
    if (EditorMessageBox(question, WARNING_CAPTION, MB_ICONWARNING | MB_YESNO) != IDYES)
        return FALSE;
    if (!::CopyFileW(path, backup, FALSE))
    {
        CString message;
        message.Format(L"파일(%s) 보관중 오류가 발생하였습니다.\n\n%s", static_cast<LPCWSTR>(FileNameOf(backup)),
                       static_cast<LPCWSTR>(ErrorText(::GetLastError())));
        EditorMessageBox(message, WARNING_CAPTION, MB_ICONWARNING | MB_OK);
        return FALSE;
    }
    state.unread = FALSE;
    return TRUE;
}

void ResetDeviceInstanceFileState()
{
    TheState().list.clear();
    TheState().unread = FALSE;
}
