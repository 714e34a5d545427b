#include "DeviceFiles.h"

#include <afx.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <exception>
#include <map>
#include <set>

#include "AppServices.h"
#include "DottedQuad.h"
#include "JsonArchive.h"
#include "StaleTempFiles.h"
#include "Loggable.h"
#include "VantuUtil.h"

const wchar_t DEVICE_ELEMENT_FILE[] = L"device_element.qdn";
const wchar_t DEVICE_INSTANCE_FILE[] = L"device_instance.qdn";
const wchar_t DEVICE_CONTEXT_FILE[] = L"device_context.qdn";
const wchar_t DEVICE_GROUP_FILE[] = L"device_group.qdn";

namespace
{
    // Far above any real device file; a larger one is refused, not read.
    const LONGLONG MAX_DEVICE_FILE_SIZE = 16 * 1024 * 1024;

    enum ReadStatus
    {
        READ_OK,            // opened and read
        READ_MISSING,       // the file (or its folder) does not exist
        READ_UNOPENABLE,    // it exists but could not be opened
        READ_FAILED,        // opened, but reading it failed
    };

    DWORD g_writeFault = ERROR_SUCCESS;

    // Files that could not be loaded whole in this run, by full path (lower
    // case), with the reason.
    std::map<std::wstring, std::wstring>& KeptFiles()
    {
        static std::map<std::wstring, std::wstring> kept;
        return kept;
    }

    std::wstring FullPath(LPCWSTR fileName)
    {
        std::wstring path(static_cast<LPCWSTR>(GetConfigFolder()));
        if (!path.empty() && path.back() != L'\\' && path.back() != L'/')
            path += L'\\';
        path += fileName;
        return path;
    }

    std::wstring PathKey(LPCWSTR fileName)
    {
        std::wstring key = FullPath(fileName);
        for (wchar_t& c : key)
            c = static_cast<wchar_t>(std::towlower(c));
        return key;
    }

    CString Widen(const std::string& text)
    {
        if (text.empty())
            return CString();
        const int size = MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        if (size <= 0)
            return CString();
        std::wstring wide(static_cast<size_t>(size), L'\0');
        MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], size);
        return CString(wide.c_str());
    }

    CString ErrorText(DWORD code)
    {
        CString text = GetErrorMessage(code, 0);
        if (text.GetLength() > 260)
            text = text.Left(260);
        return text;
    }

    void KeepFile(LPCWSTR fileName, const CString& reason)
    {
        KeptFiles()[PathKey(fileName)] = static_cast<LPCWSTR>(reason);
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0,
                              L"[DeviceFile] %s could not be loaded (%s); it is kept as it is and not written this run",
                              fileName, static_cast<LPCWSTR>(reason));
    }

    void ReleaseFile(LPCWSTR fileName)
    {
        KeptFiles().erase(PathKey(fileName));
    }

    // The device files' failure box: logged, then shown through the program's
    // message box once the application has one.
    void ReportDeviceFileWarning(const CString& message)
    {
        CString line(message);
        line.Replace(L"\n\n", L" - ");
        line.Replace(L"\n", L" ");
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"%s", static_cast<LPCWSTR>(line));
        ShowLayeredMessageBox(L"Warning", message, 255, NULL);
    }

    void ReportReadError(LPCWSTR fileName, DWORD code)
    {
        CString message;
        message.Format(L"파일(%s) 읽기중 오류가 발생하였습니다.\n\n%s", fileName, static_cast<LPCWSTR>(ErrorText(code)));
        ReportDeviceFileWarning(message);
    }

    void ReportWriteFailure(LPCWSTR fileName, const CString& reason)
    {
        CString message;
        message.Format(L"파일(%s) 쓰기중 오류가 발생하였습니다.\n\n%s", fileName, static_cast<LPCWSTR>(reason));
        ReportDeviceFileWarning(message);
    }

    void ReportWriteError(LPCWSTR fileName, DWORD code)
    {
        ReportWriteFailure(fileName, ErrorText(code));
    }

    ReadStatus ReadDeviceFile(LPCWSTR fileName, std::string& text, DWORD& error)
    {
        error = ERROR_SUCCESS;
        const std::wstring path = FullPath(fileName);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
        {
            error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                return READ_MISSING;
            return READ_UNOPENABLE;
        }

        std::string buffer;
        LARGE_INTEGER size;
        if (!GetFileSizeEx(file, &size))
        {
            error = GetLastError();
        }
        else if (size.QuadPart > MAX_DEVICE_FILE_SIZE)
        {
            error = ERROR_FILE_TOO_LARGE;
        }
        else
        {
            buffer.resize(static_cast<size_t>(size.QuadPart));
            size_t done = 0;
            while (done < buffer.size())
            {
                DWORD got = 0;
                const DWORD want = static_cast<DWORD>(std::min<size_t>(buffer.size() - done, 1 << 20));
                if (!ReadFile(file, &buffer[done], want, &got, nullptr))
                {
                    error = GetLastError();
                    break;
                }
                if (got == 0)
                {
                    error = ERROR_HANDLE_EOF;   // the file shrank while it was read
                    break;
                }
                done += got;
            }
        }
        CloseHandle(file);

        if (error != ERROR_SUCCESS)
        {
            ReportReadError(fileName, error);
            return READ_FAILED;
        }

        // The text ends at its first zero byte; CR LF becomes LF.
        text = CJsonArchive::FromFileBytes(std::move(buffer));
        return READ_OK;
    }

    bool IsBlank(const std::string& text)
    {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    }

    // Reads and parses one device file. FALSE when there is no document; a
    // file that exists but could not be read or parsed is kept.
    BOOL LoadDocument(LPCWSTR fileName, Json::Value& root)
    {
        ReleaseFile(fileName);
        std::string text;
        DWORD error = ERROR_SUCCESS;
        switch (ReadDeviceFile(fileName, text, error))
        {
        case READ_MISSING:
            return FALSE;
        case READ_UNOPENABLE:
            KeepFile(fileName, CString(L"cannot be opened: ") + ErrorText(error));
            return FALSE;
        case READ_FAILED:
            KeepFile(fileName, CString(L"read error: ") + ErrorText(error));
            return FALSE;
        case READ_OK:
            break;
        }
        if (IsBlank(text))
        {
            // Nothing in it to lose: treated like a missing file.
            CLoggable::AddLogLine(LOG_LEVEL_NOTICE, 0, L"[DeviceFile] %s is empty", fileName);
            return FALSE;
        }
        std::string parseError;
        if (!CJsonArchive::ParseText(text, root, &parseError))
        {
            parseError.erase(std::remove(parseError.begin(), parseError.end(), '\n'), parseError.end());
            KeepFile(fileName, CString(L"not JSON: ") + Widen(parseError));
            return FALSE;
        }
        return TRUE;
    }

    // The array member of a device file's root object. NULL (and the file
    // kept) when the document is not of that shape; an object without the
    // member holds no records.
    const Json::Value* RecordArray(LPCWSTR fileName, const Json::Value& root, const char* member)
    {
        static const Json::Value empty(Json::arrayValue);
        if (!root.isObject())
        {
            KeepFile(fileName, L"the document is not an object");
            return nullptr;
        }
        const Json::Value* records = root.find(member, member + strlen(member));
        if (!records || records->isNull())
        {
            if (!root.empty())
            {
                KeepFile(fileName, CString(L"no member ") + CString(member));
                return nullptr;
            }
            return &empty;
        }
        if (!records->isArray())
        {
            KeepFile(fileName, CString(member) + L" is not an array");
            return nullptr;
        }
        return records;
    }

    void ReportProblems(LPCWSTR fileName, Json::ArrayIndex entry, const std::vector<std::string>& problems)
    {
        for (const std::string& problem : problems)
        {
            CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"[DeviceFile] %s entry %u: %s - the default is used",
                                  fileName, static_cast<unsigned>(entry), static_cast<LPCWSTR>(Widen(problem)));
        }
    }

    // Reads every entry of a record file's array into a fresh record: an
    // entry that is no object is skipped and one with members that could not
    // be read is reported; either leaves whole false. read fills the record
    // from its entry, take keeps it. False when the file or its array could
    // not be loaded.
    template <class Record, class Read, class Take>
    bool ReadRecords(LPCWSTR fileName, const char* member, bool& whole, Read read, Take take)
    {
        Json::Value root;
        if (!LoadDocument(fileName, root))
            return false;
        const Json::Value* records = RecordArray(fileName, root, member);
        if (!records)
            return false;

        whole = true;
        for (Json::ArrayIndex i = 0; i < records->size(); ++i)
        {
            const Json::Value& entry = (*records)[i];
            if (!entry.isObject())
            {
                CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"[DeviceFile] %s entry %u is not an object - skipped",
                                      fileName, static_cast<unsigned>(i));
                whole = false;
                continue;
            }
            // A fresh record per entry: nothing of one entry leaks into the next.
            Record record;
            CJsonArchive archive(entry, false);
            read(record, archive, entry);
            if (!archive.GetProblems().empty())
            {
                ReportProblems(fileName, i, archive.GetProblems());
                whole = false;
            }
            take(record, i);
        }
        return true;
    }

    // An address that is no dotted quad of decimal numbers is not used (every
    // reader of it refuses it, so the device is not reached there); the text
    // itself stays in the record, and so in the file.
    void ReportAddress(LPCWSTR fileName, Json::ArrayIndex entry, const char* key, const std::string& text)
    {
        if (text.empty() || ParseDottedQuad(text))
            return;
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0,
                              L"[DeviceFile] %s entry %u: %s \"%s\" is not an IPv4 address (four decimal numbers "
                              L"0-255) - no address is used",
                              fileName, static_cast<unsigned>(entry), static_cast<LPCWSTR>(CString(key)),
                              static_cast<LPCWSTR>(Widen(text)));
    }

    void ReportAddresses(Json::ArrayIndex entry, const CDeviceInstanceEx& instance)
    {
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Udp.Address", instance.Udp.Address);
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Udp.SubnetMask", instance.Udp.SubnetMask);
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Udp.Gateway", instance.Udp.Gateway);
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Tcp.Address", instance.Tcp.Address);
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Tcp.SubnetMask", instance.Tcp.SubnetMask);
        ReportAddress(DEVICE_INSTANCE_FILE, entry, "Tcp.Gateway", instance.Tcp.Gateway);
    }

    bool IsNilGuid(const GUID& uuid)
    {
        static const GUID nil = GUID();
        return memcmp(&uuid, &nil, sizeof(GUID)) == 0;
    }

    // Writes a document built in memory; a kept file is left alone.
    BOOL WriteDocument(LPCWSTR fileName, const Json::Value& root)
    {
        if (IsDeviceFileKept(fileName))
        {
            CLoggable::AddLogLine(LOG_LEVEL_NOTICE, 0,
                                  L"[DeviceFile] %s is not written: it could not be loaded at start-up", fileName);
            return FALSE;
        }
        return WriteJsonFile(fileName, CJsonArchive::ToStyledText(root));
    }
}

BOOL IsDeviceFileKept(LPCWSTR fileName)
{
    return KeptFiles().count(PathKey(fileName)) ? TRUE : FALSE;
}

void SetDeviceFileWriteFault(DWORD error)
{
    g_writeFault = error;
}

void ResetDeviceFileStates()
{
    KeptFiles().clear();
}

BOOL ReadJsonFile(LPCWSTR fileName, std::string& text)
{
    DWORD error = ERROR_SUCCESS;
    const ReadStatus status = ReadDeviceFile(fileName, text, error);
    return status == READ_OK || status == READ_FAILED;
}

BOOL WriteJsonFile(LPCWSTR fileName, const std::string& text)
{
    if (text.empty())
        return FALSE;

    const std::wstring path = FullPath(fileName);
    CString readOnly;
    if (IsReadOnlyFile(path.c_str(), &readOnly))
    {
        ReportWriteFailure(fileName, readOnly);
        return FALSE;
    }
    const std::wstring folder = path.substr(0, path.find_last_of(L"\\/") + 1);
    wchar_t temp[MAX_PATH + 16] = { 0 };
    if (folder.size() >= MAX_PATH - 14 || !GetTempFileNameW(folder.empty() ? L"." : folder.c_str(), DEVICE_FILE_TEMP_PREFIX, 0, temp))
    {
        const DWORD error = GetLastError();
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"[DeviceFile] %s cannot be created: %s", fileName,
                              static_cast<LPCWSTR>(ErrorText(error)));
        return FALSE;
    }

    HANDLE file = CreateFileW(temp, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
    {
        const DWORD error = GetLastError();
        DeleteFileW(temp);
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"[DeviceFile] %s cannot be created: %s", fileName,
                              static_cast<LPCWSTR>(ErrorText(error)));
        return FALSE;
    }

    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }

    DWORD error = ERROR_SUCCESS;
    size_t done = 0;
    while (done < out.size())
    {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(out.size() - done, 1 << 20));
        // The test fault lets half of the first chunk through, then fails.
        if (g_writeFault != ERROR_SUCCESS && done > 0)
        {
            error = g_writeFault;
            g_writeFault = ERROR_SUCCESS;
            break;
        }
        const DWORD chunk = g_writeFault != ERROR_SUCCESS ? std::max<DWORD>(1, want / 2) : want;
        if (!WriteFile(file, out.data() + done, chunk, &put, nullptr) || put == 0)
        {
            error = GetLastError();
            if (error == ERROR_SUCCESS)
                error = ERROR_WRITE_FAULT;
            break;
        }
        done += put;
    }
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();

    if (error != ERROR_SUCCESS)
    {
        DeleteFileW(temp);
        ReportWriteError(fileName, error);
        return FALSE;
    }
    if (!MoveFileExW(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        error = GetLastError();
        DeleteFileW(temp);
        ReportWriteError(fileName, error);
        return FALSE;
    }
    return TRUE;
}

BOOL LoadDeviceElements(Json::Value& elements)
{
    Json::Value root;
    if (!LoadDocument(DEVICE_ELEMENT_FILE, root))
        return FALSE;
    elements = root;
    return elements.empty() ? FALSE : TRUE;
}

BOOL LoadDeviceInstances(std::vector<CDeviceInstanceEx>& list)
{
    bool whole = true;
    const bool loaded = ReadRecords<CDeviceInstanceEx>(
        DEVICE_INSTANCE_FILE, "DeviceInstance", whole,
        [](CDeviceInstanceEx& instance, CJsonArchive& archive, const Json::Value&) { instance.Serialize(archive); },
        [&list](CDeviceInstanceEx& instance, Json::ArrayIndex i) {
            ReportAddresses(i, instance);
            // An identity belongs to one device only; a repeated one is dropped
            // so that detection gives that instance an identity of its own.
            if (!IsNilGuid(instance.Uuid))
            {
                const bool taken = std::any_of(list.begin(), list.end(), [&instance](const CDeviceInstanceEx& other) {
                    return memcmp(&other.Uuid, &instance.Uuid, sizeof(GUID)) == 0;
                });
                if (taken)
                {
                    CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0,
                                          L"[DeviceFile] %s entry %u repeats the identity {%s} - it is cleared",
                                          DEVICE_INSTANCE_FILE, static_cast<unsigned>(i),
                                          static_cast<LPCWSTR>(Widen(instance.GetUuidString())));
                    instance.Uuid = GUID();
                }
            }
            list.push_back(instance);
        });
    if (!loaded)
        return FALSE;
    if (!whole)
        KeepFile(DEVICE_INSTANCE_FILE, L"some entries or members could not be read");
    return TRUE;
}

BOOL LoadDeviceContexts(std::vector<CDeviceContextEx>& list)
{
    bool whole = true;
    const bool loaded = ReadRecords<CDeviceContextEx>(
        DEVICE_CONTEXT_FILE, "DeviceContext", whole,
        [](CDeviceContextEx& context, CJsonArchive& archive, const Json::Value& entry) {
            archive.SerializeString("DeviceType", context.DeviceType);
            context.DeviceList = entry["DeviceList"];
        },
        [&list](CDeviceContextEx& context, Json::ArrayIndex) { list.push_back(context); });
    if (!loaded)
        return FALSE;
    if (!whole)
        KeepFile(DEVICE_CONTEXT_FILE, L"some entries or members could not be read");
    return TRUE;
}

BOOL LoadDeviceGroups(std::vector<CDeviceGroupEx>& groups, const std::vector<CDeviceInstanceEx>& instances)
{
    bool whole = true;
    const bool loaded = ReadRecords<CDeviceGroupEx>(
        DEVICE_GROUP_FILE, "DeviceGroup", whole,
        [](CDeviceGroupEx& group, CJsonArchive& archive, const Json::Value&) {
            archive.SerializeString("GroupAlias", group.GroupAlias);
            archive.SerializeGroup("GroupMember", group.GroupMember);
            archive.SerializeString("GroupName", group.GroupName);
        },
        [&groups](CDeviceGroupEx& group, Json::ArrayIndex i) {
            ReportAddress(DEVICE_GROUP_FILE, i, "GroupMember.UdpIP", group.GroupMember.UdpIP);
            groups.push_back(group);
        });
    if (!loaded)
        return FALSE;

    std::stable_sort(groups.begin(), groups.end(), DeviceGroupLess);

    // Only records of configured devices stay, matched by identity text or
    // by UDP address.
    std::vector<std::string> uuids;
    std::set<std::string> addresses;
    for (const CDeviceInstanceEx& instance : instances)
    {
        uuids.push_back(instance.GetUuidString());
        addresses.insert(instance.Udp.Address);
    }
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const CDeviceGroupEx& group) {
                                    const CPropertyGroup& member = group.GroupMember;
                                    return std::find(uuids.begin(), uuids.end(), member.Uuid) == uuids.end()
                                        && addresses.count(member.UdpIP) == 0;
                                }),
                 groups.end());

    // Filtered against an instance list that is not whole, the group list
    // would lose the groups of every device that failed to load.
    if (IsDeviceFileKept(DEVICE_INSTANCE_FILE))
    {
        whole = false;
        CLoggable::AddLogLine(LOG_LEVEL_WARNING, 0, L"[DeviceFile] %s is kept because %s could not be loaded whole",
                              DEVICE_GROUP_FILE, DEVICE_INSTANCE_FILE);
    }
    if (!whole)
        KeepFile(DEVICE_GROUP_FILE, L"some entries or members could not be read");
    return TRUE;
}

BOOL SaveDeviceElements(const Json::Value& elements)
{
    if (elements.empty())
        return FALSE;
    return WriteDocument(DEVICE_ELEMENT_FILE, elements);
}

BOOL SaveDeviceInstances(std::vector<CDeviceInstanceEx>& list)
{
    if (list.empty())
        return FALSE;
    // The file never carries run-time state.
    return WriteDocument(DEVICE_INSTANCE_FILE, CDeviceInstanceEx::MakeFileDocument(list));
}

BOOL SaveDeviceContexts(const std::vector<CDeviceContextEx>& list)
{
    if (list.empty())
        return FALSE;
    Json::Value root(Json::objectValue);
    Json::Value& records = root["DeviceContext"];
    records = Json::Value(Json::arrayValue);
    for (const CDeviceContextEx& context : list)
    {
        Json::Value entry(Json::objectValue);
        entry["DeviceType"] = Json::Value(context.DeviceType);
        entry["DeviceList"] = context.DeviceList;
        records.append(entry);
    }
    return WriteDocument(DEVICE_CONTEXT_FILE, root);
}

BOOL SaveDeviceGroups(const std::vector<CDeviceGroupEx>& groups)
{
    if (groups.empty())
    {
        // Removed groups must not come back at the next start.
        if (!IsDeviceFileKept(DEVICE_GROUP_FILE))
            DeleteFileW(FullPath(DEVICE_GROUP_FILE).c_str());
        return FALSE;
    }
    Json::Value root(Json::objectValue);
    Json::Value& records = root["DeviceGroup"];
    records = Json::Value(Json::arrayValue);
    for (const CDeviceGroupEx& source : groups)
    {
        CDeviceGroupEx group(source);
        CJsonArchive archive(true);
        archive.SerializeString("GroupAlias", group.GroupAlias);
        archive.SerializeGroup("GroupMember", group.GroupMember);
        archive.SerializeString("GroupName", group.GroupName);
        records.append(archive.node);
    }
    return WriteDocument(DEVICE_GROUP_FILE, root);
}
