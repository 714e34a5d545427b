// The four device files against real files in a temporary configuration
// folder: the committed fixtures, round trips, the save form and bad files.

#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AppServices.h"
#include "DeviceFiles.h"
#include "InstanceExpect.h"
#include "JsonArchive.h"
#include "StaleTempFiles.h"

namespace
{
    const char kUuidA[] = "6b29fc40-ca47-1067-b31d-00dd010662da";
    const char kNil[] = "00000000-0000-0000-0000-000000000000";
    // "무대 왼쪽" and "앰프" in code page 949.
    const char kHangul[] = "\xB9\xAB\xB4\xEB \xBF\xDE\xC2\xCA";
    const char kHangul2[] = "\xBE\xDA\xC7\xC1";

    struct Box
    {
        std::wstring kind;
        std::wstring message;
    };
    std::vector<Box> g_boxes;

    INT_PTR CaptureBox(LPCWSTR kind, LPCWSTR message, BYTE, CWnd*)
    {
        g_boxes.push_back({ kind ? kind : L"", message ? message : L"" });
        return 1;
    }

    GUID ParseGuid(const char* text)
    {
        GUID g = GUID();
        UuidFromStringA(reinterpret_cast<RPC_CSTR>(const_cast<char*>(text)), &g);
        return g;
    }

    std::wstring EnvPath(const wchar_t* name)
    {
        wchar_t buffer[MAX_PATH * 2] = { 0 };
        GetEnvironmentVariableW(name, buffer, MAX_PATH * 2);
        return buffer;
    }

    // Every member away from its default; the UDP address ends in n.
    CDeviceInstanceEx MakeInstance(int n, const std::string& uuid)
    {
        CDeviceInstanceEx d;
        d.Instance = 40 + n;
        d.Deleted = 1;
        d.DeviceType = "QT-76" + std::to_string(n);
        d.DeviceName = n % 2 ? "ZYR-QT" : "XE/XU7x9";
        d.NickName = n % 2 ? kHangul : std::string("Nick \"") + kHangul2 + "\" \\ end";
        d.ConnectionState = 15;
        d.Uuid = ParseGuid(uuid.c_str());
        d.Rect.Counts = 3 + n;
        d.Rect.Active = 2;
        for (int i = 0; i < 8; ++i)
            d.Rect.Rects[i] = Gdiplus::RectF(1.5f * i + n, 2.25f + i, 64.0f, 48.0f - i);
        d.Serial.Usage = true;
        d.Serial.Connection = true;
        d.Serial.Name = "serial " + std::to_string(n);
        d.Serial.PortName = "COM" + std::to_string(10 + n);
        d.Serial.BaudRate = 115200 + n;
        d.Serial.Parity = 2;
        d.Serial.ByteSize = 7;
        d.Serial.StopBits = 1;
        d.Usb.Usage = true;
        d.Usb.Connection = true;
        d.Usb.Name = "usb";
        d.Usb.UsbPort = 5;
        d.Usb.DeviceIndex = 3;
        d.Udp.Usage = true;
        d.Udp.Connection = true;
        d.Udp.Name = "udp";
        d.Udp.Address = "127.0.0." + std::to_string(20 + n);
        d.Udp.SubnetMask = "255.0.0.0";
        d.Udp.Gateway = "127.0.0.1";
        d.Udp.Port = 30000 + n;
        d.Tcp.Usage = true;
        d.Tcp.Connection = true;
        d.Tcp.Name = "tcp";
        d.Tcp.Address = "127.0.0." + std::to_string(60 + n);
        d.Tcp.SubnetMask = "255.255.0.0";
        d.Tcp.Gateway = "127.0.0.2";
        d.Tcp.Port = 4000000000u;
        return d;
    }

    void ExpectSameInstance(const CDeviceInstanceEx& a, const CDeviceInstanceEx& b)
    {
        ExpectSameStoredFields(a, b);
        EXPECT_EQ(a.GetUuidString(), b.GetUuidString());
    }

    class DeviceFiles : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            wchar_t temp[MAX_PATH] = { 0 };
            GetTempPathW(MAX_PATH, temp);
            static int counter = 0;
            m_folder = std::wstring(temp) + L"ormix_device_files_" + std::to_wstring(GetCurrentProcessId()) + L"_"
                     + std::to_wstring(++counter) + L"\\";
            ASSERT_TRUE(CreateDirectoryW(m_folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
            RemoveAllFiles();
            m_savedFolder = gConfigFolder;
            gConfigFolder = m_folder.c_str();
            ResetDeviceFileStates();
            g_boxes.clear();
            SetLayeredMessageBoxHandler(&CaptureBox);
        }

        void TearDown() override
        {
            SetLayeredMessageBoxHandler(nullptr);
            ResetDeviceFileStates();
            gConfigFolder = m_savedFolder;
            RemoveAllFiles();
            RemoveDirectoryW(m_folder.c_str());
        }

        std::vector<std::wstring> FilesInFolder() const
        {
            std::vector<std::wstring> names;
            WIN32_FIND_DATAW data;
            HANDLE find = FindFirstFileW((m_folder + L"*").c_str(), &data);
            if (find == INVALID_HANDLE_VALUE)
                return names;
            do
            {
                if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    names.push_back(data.cFileName);
            } while (FindNextFileW(find, &data));
            FindClose(find);
            std::sort(names.begin(), names.end());
            return names;
        }

        void RemoveAllFiles() const
        {
            for (const std::wstring& name : FilesInFolder())
            {
                SetFileAttributesW((m_folder + name).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW((m_folder + name).c_str());
            }
        }

        std::wstring PathOf(const wchar_t* name) const { return m_folder + name; }

        void WriteBytes(const wchar_t* name, const std::string& bytes) const
        {
            HANDLE f = CreateFileW(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(f, INVALID_HANDLE_VALUE);
            DWORD put = 0;
            if (!bytes.empty())
                WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
            CloseHandle(f);
            ASSERT_EQ(put, bytes.size());
        }

        static std::string ReadPath(const std::wstring& path)
        {
            std::string bytes;
            HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
            if (f == INVALID_HANDLE_VALUE)
                return "<missing>";
            char buffer[65536];
            DWORD got = 0;
            while (ReadFile(f, buffer, sizeof(buffer), &got, nullptr) && got)
                bytes.append(buffer, got);
            CloseHandle(f);
            return bytes;
        }

        std::string ReadBytes(const wchar_t* name) const { return ReadPath(PathOf(name)); }
        bool Exists(const wchar_t* name) const { return GetFileAttributesW(PathOf(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

        std::string Fixture(const wchar_t* name) const
        {
            const std::string bytes = ReadPath(EnvPath(L"ORMIX_SOURCE_DIR") + L"\\tests\\device\\model\\fixtures\\" + name);
            EXPECT_NE(bytes, "<missing>") << "fixture missing";
            return bytes;
        }

        void CopyFixture(const wchar_t* name) const { WriteBytes(name, Fixture(name)); }

        // Every line ends with CR LF, the last one too.
        static void ExpectCrLfDocument(const std::string& bytes)
        {
            ASSERT_FALSE(bytes.empty());
            for (size_t i = 0; i < bytes.size(); ++i)
            {
                if (bytes[i] == '\n')
                {
                    ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
                }
                if (bytes[i] == '\r')
                {
                    ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
                }
            }
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        }

        Json::Value ParseFile(const wchar_t* name) const
        {
            Json::Value root;
            std::string error;
            EXPECT_TRUE(CJsonArchive::ParseText(ReadBytes(name), root, &error)) << error;
            return root;
        }

        std::wstring m_folder;
        CString m_savedFolder;
    };
}

TEST_F(DeviceFiles, FixturesLoadToTheExpectedRecords)
{
    CopyFixture(DEVICE_ELEMENT_FILE);
    CopyFixture(DEVICE_INSTANCE_FILE);
    CopyFixture(DEVICE_CONTEXT_FILE);
    CopyFixture(DEVICE_GROUP_FILE);

    Json::Value elements;
    ASSERT_TRUE(LoadDeviceElements(elements));
    ASSERT_TRUE(elements["DeviceElement"].isArray());
    EXPECT_EQ(elements["DeviceElement"][1]["DeviceName"].asString(), "XE/XU9x9");
    EXPECT_EQ(elements["DeviceElement"][1]["Count"].asInt(), 8);
    EXPECT_EQ(elements["Version"].asInt(), 3);

    std::vector<CDeviceInstanceEx> instances;
    ASSERT_TRUE(LoadDeviceInstances(instances));
    ASSERT_EQ(instances.size(), 2u);
    const CDeviceInstanceEx& a = instances[0];
    EXPECT_EQ(a.Instance, 0);
    EXPECT_EQ(a.Deleted, 0);
    EXPECT_EQ(a.DeviceName, "ZYR-QT");
    EXPECT_EQ(a.DeviceType, "QT-7658");
    EXPECT_EQ(a.NickName, "Stage Left");
    EXPECT_EQ(a.GetUuidString(), kUuidA);
    EXPECT_EQ(a.Rect.Counts, 4);
    EXPECT_TRUE(a.IsRectActive());
    EXPECT_FLOAT_EQ(a.GetRect(0).X, 10.0f);
    EXPECT_FLOAT_EQ(a.GetRect(3).X, 202.5f);
    EXPECT_FLOAT_EQ(a.GetRect(3).Y, 20.25f);
    EXPECT_FLOAT_EQ(a.GetRect(3).Height, 48.0f);
    EXPECT_TRUE(a.Serial.Usage);
    EXPECT_EQ(a.Serial.PortName, "COM3");
    EXPECT_EQ(a.Serial.BaudRate, 115200u);
    EXPECT_EQ(a.Udp.Address, "127.0.0.11");
    EXPECT_EQ(a.Udp.Name, "front");
    EXPECT_EQ(a.Udp.Gateway, "127.0.0.1");
    EXPECT_EQ(a.Udp.SubnetMask, "255.0.0.0");
    EXPECT_TRUE(a.Udp.Usage);
    EXPECT_EQ(a.Usb.UsbPort, -1);
    EXPECT_EQ(a.Usb.DeviceIndex, -1);
    EXPECT_EQ(a.DataManager, nullptr);

    const CDeviceInstanceEx& b = instances[1];
    EXPECT_EQ(b.Instance, 1);
    EXPECT_EQ(b.Deleted, 1);
    EXPECT_EQ(b.DeviceName, "DigitalAmp");
    EXPECT_EQ(b.NickName, "Amp Rack 2");
    EXPECT_EQ(b.GetUuidString(), kNil);
    EXPECT_EQ(b.GetRectCount(), 2);
    EXPECT_FALSE(b.IsRectActive());
    EXPECT_FLOAT_EQ(b.GetRect(1).X, -16.0f);
    EXPECT_FLOAT_EQ(b.GetRect(1).Y, 8.5f);
    EXPECT_FLOAT_EQ(b.GetRect(2).X, 0.0f);
    EXPECT_EQ(b.Serial.PortName, "COM12");
    EXPECT_EQ(b.Serial.Name, "rs232");
    EXPECT_EQ(b.Serial.ByteSize, 7);
    EXPECT_EQ(b.Serial.Parity, 2);
    EXPECT_EQ(b.Serial.StopBits, 1);
    EXPECT_FALSE(b.Serial.Usage);
    EXPECT_TRUE(b.Tcp.Usage);
    EXPECT_EQ(b.Tcp.Address, "127.0.0.12");
    EXPECT_EQ(b.Tcp.Port, 5000u);
    EXPECT_EQ(b.Tcp.SubnetMask, "255.255.255.0");
    EXPECT_EQ(b.Udp.Port, 30361u);
    EXPECT_TRUE(b.Usb.Usage);
    EXPECT_EQ(b.Usb.UsbPort, 4);
    EXPECT_EQ(b.Usb.DeviceIndex, 1);
    EXPECT_EQ(b.Usb.Name, "usb");

    std::vector<CDeviceContextEx> contexts;
    ASSERT_TRUE(LoadDeviceContexts(contexts));
    ASSERT_EQ(contexts.size(), 3u);
    EXPECT_EQ(contexts[0].DeviceType, "Speaker");
    ASSERT_TRUE(contexts[0].DeviceList.isArray());
    EXPECT_EQ(contexts[0].DeviceList[0]["DeviceName"].asString(), "ZYR-QT");
    EXPECT_DOUBLE_EQ(contexts[0].DeviceList[0]["Options"]["Limits"][1].asDouble(), 12.5);
    EXPECT_EQ(contexts[1].DeviceList.asString(), "kept as it is");
    EXPECT_EQ(contexts[2].DeviceType, "Empty");
    EXPECT_TRUE(contexts[2].DeviceList.isNull());

    // Hall / Group 1 by member uuid, then Hall / Group 2; Foyer matches no
    // instance. One record matches by UDP address only.
    std::vector<CDeviceGroupEx> groups;
    ASSERT_TRUE(LoadDeviceGroups(groups, instances));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].GroupName, "Hall");
    EXPECT_EQ(groups[0].GroupAlias, "Group 1");
    EXPECT_EQ(groups[0].GroupMember.Uuid, "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(groups[0].GroupMember.UdpIP, "127.0.0.12");
    EXPECT_EQ(groups[0].GroupMember.CCount, 3);
    EXPECT_EQ(groups[0].GroupMember.Channels[0], 0);
    EXPECT_EQ(groups[0].GroupMember.Channels[1], 1);
    EXPECT_EQ(groups[0].GroupMember.Channels[2], 7);
    EXPECT_EQ(groups[1].GroupAlias, "Group 1");
    EXPECT_EQ(groups[1].GroupMember.Uuid, kUuidA);
    EXPECT_EQ(groups[1].GroupMember.Channels[1], 6);
    EXPECT_EQ(groups[2].GroupAlias, "Group 2");
    EXPECT_EQ(groups[2].GroupMember.CCount, 1);
    EXPECT_EQ(groups[2].GroupMember.Channels[0], 4);

    const wchar_t* files[] = { DEVICE_ELEMENT_FILE, DEVICE_INSTANCE_FILE, DEVICE_CONTEXT_FILE, DEVICE_GROUP_FILE };
    for (const wchar_t* name : files)
        EXPECT_FALSE(IsDeviceFileKept(name)) << name;
    EXPECT_TRUE(g_boxes.empty());

    // Written back: the element document with its comments, the context
    // lists as equivalent JSON.
    ASSERT_TRUE(SaveDeviceElements(elements));
    ASSERT_TRUE(SaveDeviceContexts(contexts));
    const std::string elementText = ReadBytes(DEVICE_ELEMENT_FILE);
    ExpectCrLfDocument(elementText);
    EXPECT_NE(elementText.find("// Families the program offers"), std::string::npos);
    EXPECT_NE(elementText.find("// the 4-in/4-out family"), std::string::npos);
    Json::Value fixtureElements;
    ASSERT_TRUE(CJsonArchive::ParseText(Fixture(DEVICE_ELEMENT_FILE), fixtureElements, nullptr));
    EXPECT_EQ(ParseFile(DEVICE_ELEMENT_FILE), fixtureElements);
    Json::Value fixtureContexts;
    ASSERT_TRUE(CJsonArchive::ParseText(Fixture(DEVICE_CONTEXT_FILE), fixtureContexts, nullptr));
    Json::Value savedContexts = ParseFile(DEVICE_CONTEXT_FILE);
    // The entry without a list comes back with a null one.
    fixtureContexts["DeviceContext"][2]["DeviceList"] = Json::Value();
    EXPECT_EQ(savedContexts, fixtureContexts);
}

TEST_F(DeviceFiles, RoundTripOfEveryMember)
{
    std::vector<CDeviceInstanceEx> saved = { MakeInstance(1, kUuidA), MakeInstance(2, "11111111-2222-3333-4444-555555555555"),
                                             MakeInstance(3, kNil) };
    ASSERT_TRUE(SaveDeviceInstances(saved));
    // Saving prepared the list itself for the file.
    for (size_t i = 0; i < saved.size(); ++i)
    {
        EXPECT_EQ(saved[i].Instance, static_cast<int>(i));
        EXPECT_EQ(saved[i].ConnectionState, 0);
        EXPECT_FALSE(saved[i].Udp.Connection);
        EXPECT_EQ(saved[i].Usb.UsbPort, -1);
        EXPECT_EQ(saved[i].Usb.DeviceIndex, -1);
    }
    std::vector<CDeviceInstanceEx> loaded;
    ASSERT_TRUE(LoadDeviceInstances(loaded));
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
        ExpectSameInstance(loaded[i], saved[i]);
    EXPECT_EQ(loaded[0].NickName, kHangul);
    ExpectCrLfDocument(ReadBytes(DEVICE_INSTANCE_FILE));
    EXPECT_NE(ReadBytes(DEVICE_INSTANCE_FILE).find(kHangul), std::string::npos) << "ANSI bytes written as they are";

    std::vector<CDeviceGroupEx> groups(2);
    groups[0].GroupName = std::string("Hall ") + kHangul2;
    groups[0].GroupAlias = "Group 1";
    groups[0].GroupMember.Uuid = kUuidA;
    groups[0].GroupMember.UdpIP = "127.0.0.21";
    groups[0].GroupMember.CCount = 8;
    for (int i = 0; i < 8; ++i)
        groups[0].GroupMember.Channels[i] = 7 - i;
    groups[1].GroupName = std::string("Hall ") + kHangul2;
    groups[1].GroupAlias = "Group 2";
    groups[1].GroupMember.Uuid = "";
    groups[1].GroupMember.UdpIP = "127.0.0.22";
    groups[1].GroupMember.CCount = 1;
    groups[1].GroupMember.Channels[0] = 3;
    ASSERT_TRUE(SaveDeviceGroups(groups));
    std::vector<CDeviceGroupEx> loadedGroups;
    ASSERT_TRUE(LoadDeviceGroups(loadedGroups, loaded));
    ASSERT_EQ(loadedGroups.size(), 2u);
    for (size_t g = 0; g < 2; ++g)
    {
        EXPECT_EQ(loadedGroups[g].GroupName, groups[g].GroupName);
        EXPECT_EQ(loadedGroups[g].GroupAlias, groups[g].GroupAlias);
        EXPECT_EQ(loadedGroups[g].GroupMember.Uuid, groups[g].GroupMember.Uuid);
        EXPECT_EQ(loadedGroups[g].GroupMember.UdpIP, groups[g].GroupMember.UdpIP);
        EXPECT_EQ(loadedGroups[g].GroupMember.CCount, groups[g].GroupMember.CCount);
        for (int i = 0; i < groups[g].GroupMember.CCount; ++i)
            EXPECT_EQ(loadedGroups[g].GroupMember.Channels[i], groups[g].GroupMember.Channels[i]);
    }
    ExpectCrLfDocument(ReadBytes(DEVICE_GROUP_FILE));

    std::vector<CDeviceContextEx> contexts(2);
    contexts[0].DeviceType = kHangul2;
    Json::Value list(Json::arrayValue);
    list.append(Json::Value(Json::objectValue));
    list[0]["DeviceName"] = "ZYR-QV";
    list[0]["Count"] = 1;
    list[0]["Gains"] = Json::Value(Json::arrayValue);
    list[0]["Gains"].append(-80.5);
    // Above the 32-bit range the reader gives an unsigned number.
    list[0]["Gains"].append(Json::Value(Json::UInt64(1) << 40));
    list.append(true);
    list.append(Json::Value());
    contexts[0].DeviceList = list;
    contexts[1].DeviceType = "Other";
    contexts[1].DeviceList = Json::Value(Json::objectValue);
    ASSERT_TRUE(SaveDeviceContexts(contexts));
    std::vector<CDeviceContextEx> loadedContexts;
    ASSERT_TRUE(LoadDeviceContexts(loadedContexts));
    ASSERT_EQ(loadedContexts.size(), 2u);
    EXPECT_EQ(loadedContexts[0].DeviceType, kHangul2);
    EXPECT_EQ(loadedContexts[0].DeviceList, list);
    EXPECT_EQ(loadedContexts[1].DeviceList, Json::Value(Json::objectValue));

    Json::Value elements(Json::objectValue);
    elements["DeviceElement"] = Json::Value(Json::arrayValue);
    elements["DeviceElement"].append(Json::Value(Json::objectValue));
    elements["DeviceElement"][0]["DeviceName"] = kHangul;
    elements["DeviceElement"][0]["Count"] = 6;
    ASSERT_TRUE(SaveDeviceElements(elements));
    Json::Value loadedElements;
    ASSERT_TRUE(LoadDeviceElements(loadedElements));
    EXPECT_EQ(loadedElements, elements);

    // A second save of what was loaded gives the same bytes.
    const std::string first = ReadBytes(DEVICE_INSTANCE_FILE);
    ASSERT_TRUE(SaveDeviceInstances(loaded));
    EXPECT_EQ(ReadBytes(DEVICE_INSTANCE_FILE), first);
    // No temporary file stays behind.
    const std::vector<std::wstring> expected = { DEVICE_CONTEXT_FILE, DEVICE_ELEMENT_FILE, DEVICE_GROUP_FILE, DEVICE_INSTANCE_FILE };
    EXPECT_EQ(FilesInFolder(), expected);
}

TEST_F(DeviceFiles, SavedInstancesCarryNoRunTimeState)
{
    std::vector<CDeviceInstanceEx> list = { MakeInstance(5, kUuidA), MakeInstance(2, kNil), MakeInstance(9, kNil) };
    list[0].Instance = 5;
    list[1].Instance = 2;
    list[2].Instance = 9;
    ASSERT_TRUE(SaveDeviceInstances(list));
    const std::string text = ReadBytes(DEVICE_INSTANCE_FILE);
    EXPECT_EQ(text.substr(0, 28), "{\r\n   \"DeviceInstance\" : [\r\n");
    const Json::Value root = ParseFile(DEVICE_INSTANCE_FILE);
    ASSERT_EQ(root["DeviceInstance"].size(), 3u);
    for (Json::ArrayIndex i = 0; i < 3; ++i)
    {
        const Json::Value& e = root["DeviceInstance"][i];
        EXPECT_EQ(e["Instance"].asInt(), static_cast<int>(i));
        EXPECT_EQ(e["ConnectionState"].asInt(), 0);
        EXPECT_EQ(e["Usb"]["UsbPort"].asInt(), -1);
        EXPECT_EQ(e["Usb"]["DeviceIndex"].asInt(), -1);
        const char* transports[] = { "Serial", "Usb", "Udp", "Tcp" };
        for (const char* t : transports)
        {
            EXPECT_TRUE(e[t]["Connection"].isBool());
            EXPECT_FALSE(e[t]["Connection"].asBool()) << t;
            EXPECT_TRUE(e[t]["Usage"].asBool()) << t;
        }
    }
}

TEST_F(DeviceFiles, LineEndsAndZeroBytes)
{
    std::string crlf = Fixture(DEVICE_INSTANCE_FILE);
    std::string lf;
    for (char c : crlf)
    {
        if (c != '\r')
            lf += c;
    }
    std::vector<CDeviceInstanceEx> fromCrLf, fromLf, withTail;
    WriteBytes(DEVICE_INSTANCE_FILE, crlf);
    ASSERT_TRUE(LoadDeviceInstances(fromCrLf));
    WriteBytes(DEVICE_INSTANCE_FILE, lf);
    ASSERT_TRUE(LoadDeviceInstances(fromLf));
    ASSERT_EQ(fromLf.size(), 2u);
    ASSERT_EQ(fromCrLf.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        ExpectSameInstance(fromLf[i], fromCrLf[i]);

    std::string text;
    ASSERT_TRUE(ReadJsonFile(DEVICE_INSTANCE_FILE, text));
    EXPECT_EQ(text, lf);

    // Whatever follows a zero byte is not part of the document.
    WriteBytes(DEVICE_INSTANCE_FILE, lf + std::string(1, '\0') + "garbage {{{");
    ASSERT_TRUE(LoadDeviceInstances(withTail));
    EXPECT_EQ(withTail.size(), 2u);
    EXPECT_FALSE(IsDeviceFileKept(DEVICE_INSTANCE_FILE));

    EXPECT_FALSE(WriteJsonFile(L"empty.qdn", ""));
    EXPECT_FALSE(Exists(L"empty.qdn"));
    ASSERT_TRUE(WriteJsonFile(L"lines.qdn", "a\nb\r\nc\n"));
    EXPECT_EQ(ReadBytes(L"lines.qdn"), "a\r\nb\r\nc\r\n");
    DeleteFileW(PathOf(L"lines.qdn").c_str());
}

TEST_F(DeviceFiles, GroupFileCreationAndRemoval)
{
    std::vector<CDeviceInstanceEx> instances = { MakeInstance(1, kUuidA) };
    instances[0].Udp.Address = "";

    // Missing file: no groups, no message; an empty list creates nothing.
    std::vector<CDeviceGroupEx> groups;
    EXPECT_FALSE(LoadDeviceGroups(groups, instances));
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_FALSE(SaveDeviceGroups(groups));
    EXPECT_FALSE(Exists(DEVICE_GROUP_FILE));

    // A member with an empty address stays while an instance has none.
    groups.resize(2);
    groups[0].GroupName = "G";
    groups[0].GroupMember.Uuid = "no such uuid";
    groups[1].GroupName = "G";
    groups[1].GroupMember.Uuid = "other";
    groups[1].GroupMember.UdpIP = "127.0.0.77";
    ASSERT_TRUE(SaveDeviceGroups(groups));
    std::vector<CDeviceGroupEx> loaded;
    ASSERT_TRUE(LoadDeviceGroups(loaded, instances));
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].GroupMember.Uuid, "no such uuid");

    // Saving no groups removes the file, so removed groups stay removed.
    EXPECT_FALSE(SaveDeviceGroups(std::vector<CDeviceGroupEx>()));
    EXPECT_FALSE(Exists(DEVICE_GROUP_FILE));

    // Nothing is written for empty lists.
    instances.clear();
    EXPECT_FALSE(SaveDeviceInstances(instances));
    EXPECT_FALSE(SaveDeviceContexts({}));
    EXPECT_FALSE(SaveDeviceElements(Json::Value()));
    EXPECT_FALSE(SaveDeviceElements(Json::Value(Json::objectValue)));
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(DeviceFiles, BadInstanceFiles)
{
    const std::string good = "{\"Instance\": 3, \"DeviceName\": \"ZYR-QV\", \"Uuid\": {\"Uuid\": \"" + std::string(kUuidA) + "\"}}";
    const std::string fixture = Fixture(DEVICE_INSTANCE_FILE);
    struct Case
    {
        const char* name;
        std::string bytes;
        BOOL result;
        size_t count;
        bool kept;
        std::function<void(const std::vector<CDeviceInstanceEx>&)> check;
    };
    const Case cases[] = {
        { "empty", "", FALSE, 0, false, nullptr },
        { "blank", " \r\n\t\r\n", FALSE, 0, false, nullptr },
        { "truncated", fixture.substr(0, fixture.size() / 2), FALSE, 0, true, nullptr },
        { "not JSON", "device list:\r\n  stage\r\n", FALSE, 0, true, nullptr },
        { "array root", "[1, 2]", FALSE, 0, true, nullptr },
        { "string root", "\"DeviceInstance\"", FALSE, 0, true, nullptr },
        { "member not an array", "{\"DeviceInstance\": {\"Instance\": 1}}", FALSE, 0, true, nullptr },
        { "other member", "{\"Devices\": []}", FALSE, 0, true, nullptr },
        { "empty object", "{}", TRUE, 0, false, nullptr },
        { "nested too deep", std::string(20000, '['), FALSE, 0, true, nullptr },
        { "wrong types", "{\"DeviceInstance\": [" + good + ", {\"Instance\": \"x\", \"NickName\": {}, \"Serial\": {\"BaudRate\": \"fast\"}, \"DeviceName\": \"DigitalAmp\"}]}",
          TRUE, 2, true,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[1].DeviceName, "DigitalAmp");
              EXPECT_EQ(l[1].NickName, "");
              EXPECT_EQ(l[1].Serial.BaudRate, 9600u);
          } },
        { "entry not an object", "{\"DeviceInstance\": [5, " + good + ", \"x\"]}", TRUE, 1, true,
          [](const std::vector<CDeviceInstanceEx>& l) { EXPECT_EQ(l[0].DeviceName, "ZYR-QV"); } },
        { "huge numbers", "{\"DeviceInstance\": [{\"Instance\": 1e300, \"ConnectionState\": 123456789012345678901234567890, "
                          "\"Serial\": {\"BaudRate\": 1e20, \"Parity\": 70000}, \"Udp\": {\"Port\": -1}, "
                          "\"Rect\": {\"Counts\": 2147483647, \"Rect0\": \"(1e30, 1e38, 3, 4)\"}}]}",
          TRUE, 1, true,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].Instance, 0);
              EXPECT_EQ(l[0].ConnectionState, 0);
              EXPECT_EQ(l[0].Serial.BaudRate, 9600u);
              EXPECT_EQ(l[0].Serial.Parity, 0);
              EXPECT_EQ(l[0].Udp.Port, 9090u);
              EXPECT_EQ(l[0].Rect.Counts, 8);
              EXPECT_FLOAT_EQ(l[0].GetRect(0).Y, 1e38f);
          } },
        { "missing members", "{\"DeviceInstance\": [{\"DeviceName\": \"ZYR-QV\"}, {}]}", TRUE, 2, false,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].Serial.PortName, "COM1");
              EXPECT_EQ(l[0].Serial.BaudRate, 9600u);
              EXPECT_EQ(l[0].Serial.ByteSize, 8);
              EXPECT_EQ(l[0].Udp.Port, 9090u);
              EXPECT_EQ(l[0].Usb.UsbPort, 1);
              EXPECT_EQ(l[0].Rect.Counts, 4);
              EXPECT_EQ(l[1].DeviceName, "");
          } },
        { "duplicate uuids", "{\"DeviceInstance\": [" + good + ", " + good + ", {\"Uuid\": {\"Uuid\": \"11111111-2222-3333-4444-555555555555\"}}, " + good + "]}",
          TRUE, 4, false,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].GetUuidString(), kUuidA);
              EXPECT_EQ(l[1].GetUuidString(), kNil);
              EXPECT_EQ(l[2].GetUuidString(), "11111111-2222-3333-4444-555555555555");
              EXPECT_EQ(l[3].GetUuidString(), kNil);
          } },
        { "bad uuid after a good one", "{\"DeviceInstance\": [" + good + ", {\"Uuid\": {\"Uuid\": \"{zzz}\"}}, {\"Rect\": {\"Counts\": 1}}]}",
          TRUE, 3, true,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[1].GetUuidString(), kNil);
              EXPECT_EQ(l[2].GetUuidString(), kNil);
              EXPECT_EQ(l[2].Rect.Counts, 1);
              EXPECT_EQ(l[1].Rect.Counts, 4);
          } },
        // Kinds the model would have to convert: kept as they are, never retyped by a save.
        { "coerced kinds", "{\"DeviceInstance\": [{\"DeviceName\": \"ZYR-QV\", \"DeviceType\": 6636, \"Deleted\": 0.5, "
                           "\"Udp\": {\"Usage\": 1}, \"Rect\": {\"Counts\": 1, \"Rect0\": \"(138, 20, 00, 64, 48)\"}}]}",
          TRUE, 1, true,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].DeviceName, "ZYR-QV");
              EXPECT_EQ(l[0].DeviceType, "");
              EXPECT_EQ(l[0].Deleted, 0);
              EXPECT_FALSE(l[0].Udp.Usage);
              EXPECT_EQ(l[0].GetRect(0).X, 0.0f);
          } },
        // An address that is no dotted quad is read (and saved) as it stands, but never used.
        { "addresses with leading zeros", "{\"DeviceInstance\": [{\"DeviceName\": \"ZYR-QV\", "
                                          "\"Udp\": {\"Address\": \"0127.0.0.1\", \"Gateway\": \"192.068.0.1\"}}]}",
          TRUE, 1, false,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].Udp.Address, "0127.0.0.1");
              EXPECT_EQ(l[0].Udp.Gateway, "192.068.0.1");
          } },
        { "names in code page 949", std::string("{\"DeviceInstance\": [{\"NickName\": \"") + kHangul + "\", \"DeviceType\": \"" + kHangul2 + "\"}]}",
          TRUE, 1, false,
          [](const std::vector<CDeviceInstanceEx>& l) {
              EXPECT_EQ(l[0].NickName, kHangul);
              EXPECT_EQ(l[0].DeviceType, kHangul2);
          } },
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceFileStates();
        WriteBytes(DEVICE_INSTANCE_FILE, c.bytes);
        std::vector<CDeviceInstanceEx> list;
        EXPECT_EQ(LoadDeviceInstances(list), c.result);
        ASSERT_EQ(list.size(), c.count);
        if (c.check)
            c.check(list);
        EXPECT_EQ(IsDeviceFileKept(DEVICE_INSTANCE_FILE) != FALSE, c.kept);

        // A later save keeps a file that could not be loaded whole and
        // writes over one that held nothing to lose.
        std::vector<CDeviceInstanceEx> later = list;
        later.push_back(MakeInstance(7, kNil));
        const BOOL saved = SaveDeviceInstances(later);
        if (c.kept)
        {
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadBytes(DEVICE_INSTANCE_FILE), c.bytes);
        }
        else
        {
            EXPECT_TRUE(saved);
            std::vector<CDeviceInstanceEx> again;
            ResetDeviceFileStates();
            EXPECT_TRUE(LoadDeviceInstances(again));
            EXPECT_EQ(again.size(), later.size());
        }
    }
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DeviceFiles, BadGroupContextAndElementFiles)
{
    std::vector<CDeviceInstanceEx> instances = { MakeInstance(1, kUuidA) };
    const std::string groupText = "{\"DeviceGroup\": [{\"GroupName\": \"G\", \"GroupAlias\": \"Group 1\", "
                                  "\"GroupMember\": {\"Uuid\": \"" + std::string(kUuidA) + "\", \"CCount\": 1, \"Channel0\": \"2\"}}]}";

    // A broken group file is neither removed nor written over.
    WriteBytes(DEVICE_GROUP_FILE, "{\"DeviceGroup\": [");
    std::vector<CDeviceGroupEx> groups;
    EXPECT_FALSE(LoadDeviceGroups(groups, instances));
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_GROUP_FILE));
    EXPECT_FALSE(SaveDeviceGroups(groups));
    EXPECT_TRUE(Exists(DEVICE_GROUP_FILE));
    groups.resize(1);
    EXPECT_FALSE(SaveDeviceGroups(groups));
    EXPECT_EQ(ReadBytes(DEVICE_GROUP_FILE), "{\"DeviceGroup\": [");

    // A member of the wrong kind: the record loads, the file is kept.
    ResetDeviceFileStates();
    WriteBytes(DEVICE_GROUP_FILE, "{\"DeviceGroup\": [{\"GroupName\": \"G\", \"GroupMember\": {\"Uuid\": \"" + std::string(kUuidA)
                                  + "\", \"CCount\": 2, \"Channel0\": \"x\", \"Channel1\": [3]}}]}");
    groups.clear();
    EXPECT_TRUE(LoadDeviceGroups(groups, instances));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].GroupMember.CCount, 2);
    EXPECT_EQ(groups[0].GroupMember.Channels[0], 0);
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_GROUP_FILE));

    // A good group file is kept too while the instance file could not be
    // loaded whole: its records would be filtered against a partial list.
    ResetDeviceFileStates();
    WriteBytes(DEVICE_INSTANCE_FILE, "not json");
    WriteBytes(DEVICE_GROUP_FILE, groupText);
    std::vector<CDeviceInstanceEx> none;
    EXPECT_FALSE(LoadDeviceInstances(none));
    groups.clear();
    EXPECT_TRUE(LoadDeviceGroups(groups, none));
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_GROUP_FILE));
    EXPECT_FALSE(SaveDeviceGroups(groups));
    EXPECT_EQ(ReadBytes(DEVICE_GROUP_FILE), groupText);

    // Contexts: a type of the wrong kind is noted, the list kept whole.
    ResetDeviceFileStates();
    WriteBytes(DEVICE_CONTEXT_FILE, "{\"DeviceContext\": [{\"DeviceType\": [1], \"DeviceList\": [1]}, 7, {\"DeviceType\": 12}]}");
    std::vector<CDeviceContextEx> contexts;
    EXPECT_TRUE(LoadDeviceContexts(contexts));
    ASSERT_EQ(contexts.size(), 2u);
    EXPECT_EQ(contexts[0].DeviceType, "");
    EXPECT_EQ(contexts[0].DeviceList.size(), 1u);
    EXPECT_EQ(contexts[1].DeviceType, "") << "a number is no model code text";
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_CONTEXT_FILE));
    EXPECT_FALSE(SaveDeviceContexts(contexts));

    // Elements: a document that does not parse is not replaced.
    WriteBytes(DEVICE_ELEMENT_FILE, "{\"DeviceElement\": [ {\"DeviceName\": \"ZYR-QT\" ");
    Json::Value elements;
    EXPECT_FALSE(LoadDeviceElements(elements));
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_ELEMENT_FILE));
    Json::Value replacement(Json::objectValue);
    replacement["DeviceElement"] = Json::Value(Json::arrayValue);
    replacement["DeviceElement"].append(1);
    EXPECT_FALSE(SaveDeviceElements(replacement));
    EXPECT_EQ(ReadBytes(DEVICE_ELEMENT_FILE), "{\"DeviceElement\": [ {\"DeviceName\": \"ZYR-QT\" ");
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DeviceFiles, UnreadableFilesAreReportedAndKept)
{
    const std::string fixture = Fixture(DEVICE_INSTANCE_FILE);

    // Too large to be a device file: opened, but refused as a read error.
    WriteBytes(DEVICE_INSTANCE_FILE, std::string(17 * 1024 * 1024, ' '));
    std::vector<CDeviceInstanceEx> list;
    EXPECT_FALSE(LoadDeviceInstances(list));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].kind, L"Warning");
    const std::wstring head = L"파일(device_instance.qdn) 읽기중 오류가 발생하였습니다.\n\n";
    EXPECT_EQ(g_boxes[0].message.substr(0, head.size()), head);
    EXPECT_GT(g_boxes[0].message.size(), head.size());
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_INSTANCE_FILE));
    std::vector<CDeviceInstanceEx> later = { MakeInstance(1, kNil) };
    EXPECT_FALSE(SaveDeviceInstances(later));
    EXPECT_EQ(ReadBytes(DEVICE_INSTANCE_FILE).size(), 17u * 1024 * 1024);

    // Held open without sharing: it cannot be opened; no box, but kept.
    g_boxes.clear();
    ResetDeviceFileStates();
    WriteBytes(DEVICE_INSTANCE_FILE, fixture);
    {
        HANDLE holder = CreateFileW(PathOf(DEVICE_INSTANCE_FILE).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        std::vector<CDeviceInstanceEx> list;
        EXPECT_FALSE(LoadDeviceInstances(list));
        CloseHandle(holder);
    }
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(IsDeviceFileKept(DEVICE_INSTANCE_FILE));
    EXPECT_FALSE(SaveDeviceInstances(later));
    EXPECT_EQ(ReadBytes(DEVICE_INSTANCE_FILE), fixture);
}

TEST_F(DeviceFiles, FailedWriteLeavesTheOldFileWhole)
{
    const std::string old = Fixture(DEVICE_INSTANCE_FILE);
    WriteBytes(DEVICE_INSTANCE_FILE, old);
    std::vector<CDeviceInstanceEx> list = { MakeInstance(1, kUuidA) };

    // The write breaks off half-way: the box says so, the save fails, the
    // old file stays whole and no temporary file is left behind.
    SetDeviceFileWriteFault(ERROR_DISK_FULL);
    EXPECT_FALSE(SaveDeviceInstances(list));
    SetDeviceFileWriteFault(ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(DEVICE_INSTANCE_FILE), old);
    const std::vector<std::wstring> only = { DEVICE_INSTANCE_FILE };
    EXPECT_EQ(FilesInFolder(), only);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].kind, L"Warning");
    const std::wstring head = L"파일(device_instance.qdn) 쓰기중 오류가 발생하였습니다.\n\n";
    EXPECT_EQ(g_boxes[0].message.substr(0, head.size()), head);

    // A folder in the file's place cannot be replaced: reported as failed.
    ASSERT_TRUE(CreateDirectoryW(PathOf(DEVICE_GROUP_FILE).c_str(), nullptr));
    std::vector<CDeviceGroupEx> groups(1);
    EXPECT_FALSE(SaveDeviceGroups(groups));
    RemoveDirectoryW(PathOf(DEVICE_GROUP_FILE).c_str());
    EXPECT_EQ(FilesInFolder(), only);

    // Without the fault the same save succeeds.
    EXPECT_TRUE(SaveDeviceInstances(list));
    EXPECT_NE(ReadBytes(DEVICE_INSTANCE_FILE), old);

    // A configuration folder that does not exist: nothing is written.
    gConfigFolder = (m_folder + L"missing\\").c_str();
    EXPECT_FALSE(SaveDeviceInstances(list));
    EXPECT_FALSE(WriteJsonFile(DEVICE_GROUP_FILE, "{}\n"));
    gConfigFolder = m_folder.c_str();
}

// A read-only device file is not replaced (Wine's move would replace it, Windows'
// refuses): each saver leaves it as it is and the box names the file and why.
TEST_F(DeviceFiles, AReadOnlyFileIsNotReplaced)
{
    const struct
    {
        const wchar_t* file;
        std::function<BOOL()> save;
    } savers[] = {
        { DEVICE_INSTANCE_FILE, [this] { std::vector<CDeviceInstanceEx> l = { MakeInstance(1, kUuidA) }; return SaveDeviceInstances(l); } },
        { DEVICE_GROUP_FILE, [] { return SaveDeviceGroups(std::vector<CDeviceGroupEx>(1)); } },
        { DEVICE_CONTEXT_FILE, [] { return SaveDeviceContexts(std::vector<CDeviceContextEx>(1)); } },
        { DEVICE_ELEMENT_FILE, [] { Json::Value e; e["DeviceElement"] = Json::Value(Json::arrayValue); return SaveDeviceElements(e); } },
    };
    for (const auto& s : savers)
    {
        SCOPED_TRACE(std::string(CStringA(s.file)));
        g_boxes.clear();
        WriteBytes(s.file, "{ \"mine\" : 1 }\r\n");
        ASSERT_TRUE(SetFileAttributesW(PathOf(s.file).c_str(), FILE_ATTRIBUTE_READONLY));
        EXPECT_FALSE(s.save());
        EXPECT_EQ(ReadBytes(s.file), "{ \"mine\" : 1 }\r\n");
        EXPECT_EQ(FilesInFolder(), std::vector<std::wstring>{ s.file }) << "no temporary file stays";
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_EQ(g_boxes[0].kind, L"Warning");
        EXPECT_EQ(g_boxes[0].message, std::wstring(L"파일(") + s.file + L") 쓰기중 오류가 발생하였습니다.\n\n읽기 전용 파일이므로 바꾸지 않았습니다.");
        SetFileAttributesW(PathOf(s.file).c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(PathOf(s.file).c_str());
    }
}

TEST(StaleTempFiles, TheProgramsOwnTemporaryNames)
{
    struct Case { const wchar_t* name; BOOL own; };
    const Case cases[] = {
        {L"qdn1.tmp", TRUE}, {L"qdn1a2b.tmp", TRUE}, {L"QDNFFFF.TMP", TRUE}, {L"qdm0.tmp", TRUE},
        {L"qdn.tmp", FALSE}, {L"qdn12345.tmp", FALSE}, {L"qdnxyz.tmp", FALSE}, {L"qdn12.tmp.bak", FALSE},
        {L"qdn12.tmpx", FALSE}, {L"abc12.tmp", FALSE}, {L"qdx12.tmp", FALSE}, {L"device_instance.qdn", FALSE},
        {L"qdn 12.tmp", FALSE}, {L"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.own, IsOwnTempFileName(c.name)) << c.name;
    EXPECT_FALSE(IsOwnTempFileName(nullptr));
}

// What an interrupted save leaves (the saver's own temporary names) goes from
// the configuration and data folders; anything else stays, and so does a
// temporary file that a running save still holds open.
TEST_F(DeviceFiles, StaleTemporaryFilesOfInterruptedSavesAreRemoved)
{
    const std::wstring data = m_folder + L"data\\";
    ASSERT_TRUE(CreateDirectoryW(data.c_str(), nullptr));
    const CString savedData = gDataFolder;
    gDataFolder = data.c_str();

    wchar_t deviceTemp[MAX_PATH] = {0};
    wchar_t moduleTemp[MAX_PATH] = {0};
    ASSERT_TRUE(GetTempFileNameW(m_folder.c_str(), DEVICE_FILE_TEMP_PREFIX, 0, deviceTemp));
    ASSERT_TRUE(GetTempFileNameW(data.c_str(), MODULE_FILE_TEMP_PREFIX, 0, moduleTemp));
    WriteBytes(L"QDN7F.TMP", std::string(4096, 'x'));
    const std::vector<const wchar_t*> kept = {L"qdn12345.tmp", L"qdnzz.tmp", L"other.tmp", L"qdn12.tmp.bak",
                                              DEVICE_INSTANCE_FILE};
    for (const wchar_t* name : kept)
        WriteBytes(name, "{}");
    WriteBytes(L"qdnbeef.tmp", "in use");
    HANDLE open = CreateFileW(PathOf(L"qdnbeef.tmp").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, open);
    ASSERT_TRUE(CreateDirectoryW(PathOf(L"qdn9999.tmp").c_str(), nullptr));

    EXPECT_EQ(3, RemoveStaleProgramTempFiles());
    CloseHandle(open);

    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(deviceTemp));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(moduleTemp));
    EXPECT_FALSE(Exists(L"QDN7F.TMP"));
    for (const wchar_t* name : kept)
        EXPECT_TRUE(Exists(name)) << name;
    EXPECT_TRUE(Exists(L"qdnbeef.tmp"));
    EXPECT_TRUE(GetFileAttributesW(PathOf(L"qdn9999.tmp").c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    RemoveDirectoryW(PathOf(L"qdn9999.tmp").c_str());
    RemoveDirectoryW(data.c_str());
    gDataFolder = savedData;
}
