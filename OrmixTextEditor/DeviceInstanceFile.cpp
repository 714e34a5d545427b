#include "DeviceInstanceFile.h"

#include <shlwapi.h>

#include <algorithm>
#include <set>

#include "DottedQuad.h"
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
const wchar_t DELETE_ERROR_FORMAT[] = L"파일(%s) 삭제중 오류가 발생하였습니다.\n\n%s";

// One entry of the file as it was read: saving writes it back with only the
// members the model's values changed, so every member the editor does not
// edit stays exactly as it was (unknown members, their kinds, their texts).
struct ReadEntry
{
    Json::Value json;                   // the entry as read
    CDeviceInstanceEx model;            // what the model made of it
    std::set<std::string> unreadable;   // members it could not take ("Rect.Rect3")
    std::set<std::string> edited;       // members the user has given a value since
};

struct FileState
{
    std::vector<CDeviceInstanceEx> list;
    std::vector<ReadEntry> entries;
    Json::Value root;                   // the document as read: its other members stay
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

// TRUE when ancestor is path itself or one of its parents ("Rect" of "Rect.Rect3").
bool Covers(const std::string& ancestor, const std::string& path)
{
    return path.compare(0, ancestor.size(), ancestor) == 0
        && (path.size() == ancestor.size() || path[ancestor.size()] == '.');
}

// A member the editor could not read stays as it is until the user gives it
// (or a member below it) a value.
bool IsHeld(const ReadEntry& entry, const std::string& path)
{
    for (const std::string& unread : entry.unreadable)
    {
        if (!Covers(unread, path))
            continue;
        const bool released = std::any_of(entry.edited.begin(), entry.edited.end(),
                                          [&](const std::string& edited) { return Covers(unread, edited); });
        if (!released)
            return true;
    }
    return false;
}

// A member the user gave a value after it could not be read (or one above or below
// it) is written even where the model's value stayed the same.
bool IsReleased(const ReadEntry& entry, const std::string& path)
{
    for (const std::string& unread : entry.unreadable)
    {
        if (!Covers(unread, path) && !Covers(path, unread))
            continue;
        if (std::any_of(entry.edited.begin(), entry.edited.end(),
                        [&](const std::string& edited) { return Covers(unread, edited); }))
            return true;
    }
    return false;
}

// Puts into out what changed from before to after (two model forms of the same
// entry): members equal in both, and held ones, stay as out has them.
void WriteChanges(Json::Value& out, const Json::Value& before, const Json::Value& after, const ReadEntry& entry,
                  const std::string& prefix)
{
    std::set<std::string> keys;
    for (const std::string& key : before.getMemberNames())
        keys.insert(key);
    for (const std::string& key : after.getMemberNames())
        keys.insert(key);
    for (const std::string& key : keys)
    {
        const Json::Value* was = before.find(key.data(), key.data() + key.size());
        const Json::Value* now = after.find(key.data(), key.data() + key.size());
        const std::string path = prefix + key;
        if (was != NULL && now != NULL && *was == *now && !IsReleased(entry, path))
            continue;
        if (IsHeld(entry, path))
            continue;
        if (now == NULL)
        {
            out.removeMember(key);
            continue;
        }
        const Json::Value* current = out.find(key.data(), key.data() + key.size());
        if (now->isObject() && was != NULL && was->isObject() && (current == NULL || current->isObject()))
        {
            Json::Value& child = out[key];
            if (current == NULL)
                child = Json::Value(Json::objectValue);
            WriteChanges(child, *was, *now, entry, path + ".");
            continue;
        }
        // The new value takes the old one's comments with it.
        Json::Value value = *now;
        if (current != NULL)
        {
            for (Json::CommentPlacement place : { Json::commentBefore, Json::commentAfterOnSameLine, Json::commentAfter })
            {
                if (current->hasComment(place))
                    value.setComment(current->getComment(place), place);
            }
        }
        out[key] = value;
    }
}

// The model's own form of an instance.
Json::Value ModelForm(CDeviceInstanceEx instance)
{
    CJsonArchive archive(true);
    instance.Serialize(archive);
    return archive.node;
}

Json::Value EntryForFile(const CDeviceInstanceEx& instance)
{
    const std::vector<ReadEntry>& entries = TheState().entries;
    const Json::Value now = ModelForm(instance);
    if (instance.FileEntry < 0 || (size_t)instance.FileEntry >= entries.size())
        return now;
    const ReadEntry& entry = entries[(size_t)instance.FileEntry];
    Json::Value out = entry.json;
    WriteChanges(out, ModelForm(entry.model), now, entry, std::string());
    return out;
}

const ReadEntry* EntryOf(const CDeviceInstanceEx& instance)
{
    const std::vector<ReadEntry>& entries = TheState().entries;
    if (instance.FileEntry < 0 || (size_t)instance.FileEntry >= entries.size())
        return NULL;
    return &entries[(size_t)instance.FileEntry];
}

// The addresses of an entry: dotted quads of decimal numbers, or empty.
void CheckAddresses(const CDeviceInstanceEx& instance, std::set<std::string>& unreadable,
                    std::vector<std::string>& problems, const std::string& where)
{
    const struct
    {
        const char* path;
        const std::string& text;
    } addresses[] = {
        { "Udp.Address", instance.Udp.Address }, { "Udp.SubnetMask", instance.Udp.SubnetMask },
        { "Udp.Gateway", instance.Udp.Gateway }, { "Tcp.Address", instance.Tcp.Address },
        { "Tcp.SubnetMask", instance.Tcp.SubnetMask }, { "Tcp.Gateway", instance.Tcp.Gateway },
    };
    for (const auto& a : addresses)
    {
        if (a.text.empty() || ParseDottedQuad(a.text))
            continue;
        unreadable.insert(a.path);
        problems.push_back(where + "." + a.path + ": \"" + a.text + "\" is not an IPv4 address (four numbers 0-255)");
    }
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
    CString readOnly;
    if (IsReadOnlyFile(path, &readOnly))
        return FailWrite(CString(), readOnly);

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

    state.root = root;
    std::vector<std::string> problems;
    bool lost = false;   // entries that are no instance: saving would drop them
    const Json::Value& records = root["DeviceInstance"];
    for (Json::ArrayIndex i = 0; i < records.size(); ++i)
    {
        const std::string where = "DeviceInstance[" + std::to_string(i) + "]";
        if (!records[i].isObject())
        {
            problems.push_back(where + ": not an object");
            lost = true;
            continue;
        }
        CJsonArchive archive(records[i], false);
        ReadEntry entry;
        entry.json = records[i];
        entry.model.Serialize(archive);
        for (const std::string& problem : archive.GetProblems())
            problems.push_back(where + "." + problem);
        entry.unreadable.insert(archive.GetProblemKeys().begin(), archive.GetProblemKeys().end());
        CheckAddresses(entry.model, entry.unreadable, problems, where);
        CDeviceInstanceEx instance = entry.model;
        instance.FileEntry = (int)state.entries.size();
        state.entries.push_back(entry);
        state.list.push_back(instance);
    }
    if (!problems.empty())
    {
        // A member that could not be read is kept in the file as it is; an entry that
        // is no instance at all would be lost by saving: then the file counts as unread.
        if (lost)
            state.unread = TRUE;
        CString message;
        message.Format(lost ? L"파일(%s)의 일부 값을 읽지 못했습니다.\n\n%s"
                            : L"파일(%s)의 일부 값을 읽지 못했습니다. 읽지 못한 값은 고쳐 입력하기 전까지 "
                              L"파일에 있는 그대로 둡니다.\n\n%s",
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
    Json::Value root = TheState().root.isObject() ? TheState().root : Json::Value(Json::objectValue);
    Json::Value& records = root["DeviceInstance"];
    if (records.isArray())
        records.clear();   // emptied in place: its comments stay
    else
        records = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < list.size(); ++i)
    {
        list[i].PrepareForFile((int)i);
        records.append(EntryForFile(list[i]));
    }
    if (!WriteDeviceInstanceText(CJsonArchive::ToStyledText(root)))
        return FALSE;
    TheState().unread = FALSE;
    return TRUE;
}

BOOL DeleteDeviceInstanceFile()
{
    const CString path = GetDeviceInstanceFilePath();
    if (!::PathFileExistsW(path) || ::DeleteFileW(path))
        return TRUE;
    Warn(DELETE_ERROR_FORMAT, ErrorText(::GetLastError()));
    return FALSE;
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
    TheState().entries.clear();
    TheState().root = Json::Value();
    TheState().unread = FALSE;
}

BOOL GetUnreadMember(const CDeviceInstanceEx& instance, const std::string& path, std::string* asRead)
{
    const ReadEntry* entry = EntryOf(instance);
    if (entry == NULL || !IsHeld(*entry, path))
        return FALSE;
    if (asRead != NULL)
    {
        // The nearest member of the path that the entry holds, as compact JSON.
        const Json::Value* member = &entry->json;
        size_t start = 0;
        while (start <= path.size() && member->isObject())
        {
            const size_t dot = std::min(path.find('.', start), path.size());
            const std::string key = path.substr(start, dot - start);
            const Json::Value* next = member->find(key.data(), key.data() + key.size());
            if (next == NULL)
                break;
            member = next;
            start = dot + 1;
        }
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        *asRead = Json::writeString(builder, *member);
    }
    return TRUE;
}

BOOL IsEntryPartlyUnread(const CDeviceInstanceEx& instance, const std::string& below)
{
    const ReadEntry* entry = EntryOf(instance);
    if (entry == NULL)
        return FALSE;
    for (const std::string& unread : entry->unreadable)
    {
        if (Covers(below, unread) && IsHeld(*entry, unread))
            return TRUE;
    }
    return FALSE;
}

void ReleaseUnreadMember(const CDeviceInstanceEx& instance, const std::string& path)
{
    std::vector<ReadEntry>& entries = TheState().entries;
    if (instance.FileEntry >= 0 && (size_t)instance.FileEntry < entries.size())
        entries[(size_t)instance.FileEntry].edited.insert(path);
}
