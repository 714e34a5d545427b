// The editor's device-instance file: the committed fixtures through the real dialog and
// back byte for byte, the text form it writes, files it cannot read (reported, never lost)
// and files it cannot write (reported, left whole).
#include "EditorTestSupport.h"

#include <json/json.h>

#include "DeviceInstanceFile.h"
#include "JsonArchive.h"
#include "TestFiles.h"


using Grid_ = CUIObjectPropertyGrid;

class InstanceFile : public EditorTest
{
};

// The committed fixture is written by hand (its keys are not in the writer's order and its
// USB numbers are run-time values the save resets): the first save puts it in the
// writer's form with the same records; from then on open and OK change no byte.
TEST_F(InstanceFile, FixtureOpensAndSavesByteForByte)
{
    const std::string fixture = Fixture(L"device_instance.qdn");
    ASSERT_FALSE(fixture.empty());
    WriteInstanceFile(fixture);
    OpenEditor();
    EXPECT_EQ(DeviceItems().size(), GetInstanceList().size());
    EXPECT_FALSE(GetInstanceList().empty());
    ClickButton(Dlg(), IDOK);
    const std::string saved = ReadInstanceFile();

    Json::Value before, after;
    ASSERT_TRUE(CJsonArchive::ParseText(fixture, before, NULL));
    ASSERT_TRUE(CJsonArchive::ParseText(saved, after, NULL));
    for (Json::Value& record : before["DeviceInstance"])
    {
        record["Usb"]["UsbPort"] = -1;
        record["Usb"]["DeviceIndex"] = -1;
    }
    EXPECT_EQ(after, before);

    Dlg().DestroyWindow();
    ResetDeviceInstanceFileState();
    OpenEditor();
    ClickButton(Dlg(), IDOK);
    EXPECT_EQ(ReadInstanceFile(), saved);
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
    EXPECT_EQ(ConfigFiles(), std::vector<std::wstring>{ L"device_instance.qdn" });
}

TEST_F(InstanceFile, SaveRenumbersResetsRunTimeStateAndWritesTheStyledCrLfForm)
{
    WriteInstanceFile(InstanceDocument({ InstanceRecord(5, "ZYR-QT", "QT7658TK", UUID_A), InstanceRecord(2, "DigitalAmp", "YO7787", NIL_UUID),
                                 InstanceRecord(9, "ZYR-QV", "QV6636TK", NIL_UUID) }));
    OpenEditor();
    ClickButton(Dlg(), IDOK);

    const std::string bytes = ReadInstanceFile();
    ASSERT_FALSE(bytes.empty());
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    EXPECT_EQ(bytes.substr(0, 25), "{\r\n   \"DeviceInstance\" : ");
    Json::Value root;
    ASSERT_TRUE(CJsonArchive::ParseText(bytes, root, NULL));
    const Json::Value& records = root["DeviceInstance"];
    ASSERT_EQ(records.size(), 3u);
    const char* families[] = { "ZYR-QT", "DigitalAmp", "ZYR-QV" };
    for (Json::ArrayIndex i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i]["Instance"].asInt(), (int)i);
        EXPECT_EQ(records[i]["DeviceName"].asString(), families[i]);
        EXPECT_EQ(records[i]["ConnectionState"].asInt(), 0);
        for (const char* transport : { "Serial", "Usb", "Udp", "Tcp" })
            EXPECT_FALSE(records[i][transport]["Connection"].asBool()) << transport;
        EXPECT_EQ(records[i]["Usb"]["UsbPort"].asInt(), -1);
        EXPECT_EQ(records[i]["Usb"]["DeviceIndex"].asInt(), -1);
        // Everything else as it was read.
        EXPECT_TRUE(records[i]["Serial"]["Usage"].asBool());
        EXPECT_EQ(records[i]["Udp"]["Address"].asString(), "127.0.0.21");
        EXPECT_EQ(records[i]["Rect"]["Rect1"].asString(), "(5.000000, 6.000000, 7.000000, 8.000000)");
    }
    EXPECT_EQ(records[0]["Uuid"]["Uuid"].asString(), UUID_A);
}

TEST_F(InstanceFile, TextFormsThatLoadTheSame)
{
    const std::string plain = InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) });
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        { "LF line ends", plain },
        { "CR LF line ends", InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) }, "\r\n") },
        { "bytes after a zero byte", plain + std::string("\0{ garbage ]]", 13) },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceInstanceFileState();
        WriteInstanceFile(c.bytes);
        EXPECT_TRUE(LoadDeviceInstanceFile());
        ASSERT_EQ(GetInstanceList().size(), 1u);
        EXPECT_EQ(GetInstanceList()[0].DeviceType, "QT7658TK");
        EXPECT_EQ(GetInstanceList()[0].EditState, 0);
        EXPECT_FALSE(IsDeviceInstanceFileUnread());
    }
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
}

TEST_F(InstanceFile, MissingFileGivesAnEmptyTreeAndOkWritesNothing)
{
    OpenEditor();
    EXPECT_TRUE(DeviceItems().empty());
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), CString(L"Device Instance"));
    ClickButton(Dlg(), IDOK);
    EXPECT_FALSE(InstanceFileExists());
    EXPECT_TRUE(ConfigFiles().empty());
    EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
}

TEST_F(InstanceFile, CancelLeavesTheFileAsItWas)
{
    const std::string original = InstanceDocument({ InstanceRecord(3, "ZYR-QT", "QT7658TK", UUID_A) });
    WriteInstanceFile(original);
    OpenEditor();
    ShowItem(DeviceItems().at(0));
    TypeValue(Grid(), CUIObjectPropertyGrid::PROP_NICK_NAME, L"Changed");
    ClickButton(Dlg(), IDC_APPLY);
    ClickButton(Dlg(), IDCANCEL);
    EXPECT_EQ(ReadInstanceFile(), original);
}

// Files the editor cannot take whole are reported when it starts and remembered; a
// member it cannot read is reported too, but kept in the file as it is.
TEST_F(InstanceFile, UnreadableFilesAreReported)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool reported;
        size_t instances;   // what the editor still shows of it
        bool unread;        // saving would lose some of it
    };
    const Case cases[] = {
        { "not JSON", "{ \"DeviceInstance\" : [ { \"Instance\" : 0,", true, 0, true },
        { "root is not an object", "[ 1, 2 ]\n", true, 0, true },
        { "no instance array", "{ \"DeviceInstance\" : 7 }\n", true, 0, true },
        { "other member", "{ \"Devices\" : [] }\n", true, 0, true },
        { "member of the wrong kind",
          InstanceDocument({ "{ \"Instance\" : 0, \"DeviceName\" : \"ZYR-QT\", \"DeviceType\" : \"QT7658TK\", \"Rect\" : \"wide\" }" }), true, 1, false },
        { "entry that is no instance",
          InstanceDocument({ "5", InstanceRecord(1, "ZYR-QT", "QT7658TK", UUID_A) }), true, 1, true },
        { "empty file", "", false, 0, false },
        { "blank file", " \r\n\t", false, 0, false },
        { "empty document", "{}", false, 0, false },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceInstanceFileState();
        WriteInstanceFile(c.bytes);
        m_answerer->boxes.clear();
        LoadDeviceInstanceFile();
        EXPECT_EQ(GetInstanceList().size(), c.instances);
        EXPECT_EQ(IsDeviceInstanceFileUnread() != FALSE, c.unread);
        ASSERT_EQ(m_answerer->boxes.size(), c.reported ? 1u : 0u) << m_answerer->Describe();
        if (c.reported)
        {
            EXPECT_EQ(m_answerer->boxes[0].caption, L"Warning!!");
            EXPECT_NE(m_answerer->boxes[0].text.find(L"device_instance.qdn"), std::wstring::npos);
        }
    }
}

// OK asks before replacing or deleting a file the editor could not read, keeps a copy on
// Yes, and on No leaves the file exactly as it was with the editor still open.
TEST_F(InstanceFile, OkNeverLosesAFileItCouldNotRead)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool fileAfterYes;   // saved over (instances were read) or deleted (none were)
    };
    const Case cases[] = {
        { "not JSON, nothing read", "{ \"DeviceInstance\" : [ { \"Instance\" : 0,", false },
        { "partly read", InstanceDocument({ "[ 0 ]", "{ \"Instance\" : 0, \"DeviceName\" : \"ZYR-QT\" }" }), true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceInstanceFileState();
        ::DeleteFileW((InstancePath() + L".bak").c_str());
        WriteInstanceFile(c.bytes);
        m_answerer->boxes.clear();
        OpenEditor(true);
        ASSERT_EQ(m_answerer->boxes.size(), 1u) << "the broken file is reported" << m_answerer->Describe();

        m_answerer->Answer(IDNO);
        ClickButton(Dlg(), IDOK);
        ASSERT_EQ(m_answerer->boxes.size(), 2u) << "OK asks first" << m_answerer->Describe();
        EXPECT_EQ(ReadInstanceFile(), c.bytes);
        EXPECT_TRUE(Dlg().IsWindowVisible()) << "the editor stays open";

        m_answerer->Answer(IDYES);
        ClickButton(Dlg(), IDOK);
        EXPECT_EQ(ReadFileText(InstancePath() + L".bak"), c.bytes);
        EXPECT_EQ(InstanceFileExists(), c.fileAfterYes);
        EXPECT_FALSE(Dlg().IsWindowVisible()) << "the editor ended";
        Dlg().DestroyWindow();
    }
}

TEST_F(InstanceFile, FilesOverSixteenMegabytesAreRefused)
{
    std::string big = InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) });
    big.resize((size_t)MAX_INSTANCE_FILE_SIZE + 1, ' ');
    WriteInstanceFile(big);
    EXPECT_FALSE(LoadDeviceInstanceFile());
    EXPECT_TRUE(GetInstanceList().empty());
    EXPECT_TRUE(IsDeviceInstanceFileUnread());
    ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
    EXPECT_NE(m_answerer->boxes[0].text.find(L"16 MB"), std::wstring::npos);
}

TEST_F(InstanceFile, AWriteFailureIsReportedAndTheOldFileStaysWhole)
{
    const std::string original = InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A) });
    WriteInstanceFile(original);
    ASSERT_TRUE(::SetFileAttributesW(InstancePath().c_str(), FILE_ATTRIBUTE_READONLY));
    OpenEditor();
    ClickButton(Dlg(), IDOK);
    ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
    EXPECT_NE(m_answerer->boxes[0].text.find(L"쓰기중 오류"), std::wstring::npos);
    EXPECT_EQ(ReadInstanceFile(), original);
    EXPECT_EQ(ConfigFiles(), std::vector<std::wstring>{ L"device_instance.qdn" }) << "no temporary file stays";
    EXPECT_FALSE(SaveDeviceInstanceFile());
    EXPECT_FALSE(WriteDeviceInstanceText(std::string()));
    ::SetFileAttributesW(InstancePath().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// OK after a save or delete that failed: the user is told why, naming the file, and the
// editor stays open with the edits, which the next OK writes once the file can be written.
TEST_F(InstanceFile, OkAfterAFailedWriteKeepsTheEditorOpenWithTheEdits)
{
    const std::string original = InstanceDocument({ InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A, "Stage") });
    struct Case
    {
        const char* name;
        bool deleteAll;             // All Delete first: OK deletes the file
        const wchar_t* reported;
    };
    const Case cases[] = {
        { "save over a read-only file", false, L"쓰기중 오류" },
        { "delete of a file held open", true, L"삭제중 오류" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetDeviceInstanceFileState();
        WriteInstanceFile(original);
        m_answerer->boxes.clear();
        OpenEditor(true);
        ShowItem(DeviceItems()[0]);
        TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"Left");
        if (c.deleteAll)
        {
            m_answerer->Answer(IDYES);
            RightClick(DeviceItems()[0], { VK_DOWN, VK_DOWN, VK_RETURN });
            m_answerer->boxes.clear();
        }
        // Kept from being written: read-only for the save, open without delete sharing for the delete.
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.deleteAll)
            held = ::CreateFileW(InstancePath().c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        else
            ASSERT_TRUE(::SetFileAttributesW(InstancePath().c_str(), FILE_ATTRIBUTE_READONLY));

        ClickButton(Dlg(), IDOK);
        ASSERT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
        EXPECT_NE(m_answerer->boxes[0].text.find(L"device_instance.qdn"), std::wstring::npos);
        EXPECT_NE(m_answerer->boxes[0].text.find(c.reported), std::wstring::npos) << m_answerer->Describe();
        EXPECT_TRUE(Dlg().IsWindowVisible()) << "the editor stays open";
        EXPECT_EQ(ReadInstanceFile(), original);
        if (!c.deleteAll)
        {
            ASSERT_EQ(GetInstanceList().size(), 1u);
            EXPECT_EQ(GetInstanceList()[0].NickName, "Left") << "the edit is kept";
        }

        if (held != INVALID_HANDLE_VALUE)
            ::CloseHandle(held);
        ::SetFileAttributesW(InstancePath().c_str(), FILE_ATTRIBUTE_NORMAL);
        ClickButton(Dlg(), IDOK);
        EXPECT_EQ(m_answerer->boxes.size(), 1u) << m_answerer->Describe();
        EXPECT_FALSE(Dlg().IsWindowVisible()) << "the editor ended";
        if (c.deleteAll)
            EXPECT_FALSE(InstanceFileExists());
        else
            EXPECT_NE(ReadInstanceFile().find("\"NickName\" : \"Left\""), std::string::npos) << ReadInstanceFile();
        Dlg().DestroyWindow();
    }
}

TEST_F(InstanceFile, TileCountsAreClampedOnLoad)
{
    const struct
    {
        const char* counts;
        int expected;
    } cases[] = { { "12", 8 }, { "-3", 0 }, { "5", 5 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.counts);
        ResetDeviceInstanceFileState();
        std::string record = InstanceRecord(0, "ZYR-QT", "QT7658TK", UUID_A);
        record.replace(record.find("\"Counts\" : 2"), 12, std::string("\"Counts\" : ") + c.counts);
        WriteInstanceFile(InstanceDocument({ record }));
        ASSERT_TRUE(LoadDeviceInstanceFile());
        ASSERT_EQ(GetInstanceList().size(), 1u);
        EXPECT_EQ(GetInstanceList()[0].Rect.Counts, c.expected);
        EXPECT_LE(GetInstanceList()[0].Rect.Rects.size(), 8u);
    }
}

// The edit state is the instance's own field: copies carry it, the file never holds it
// and reading an instance clears it; the UUID text is taken only when it is one.
TEST_F(InstanceFile, EditStateAndUuidTextOfTheModel)
{
    CDeviceInstanceEx instance;
    EXPECT_EQ(instance.EditState, 0);
    instance.EditState = 3;
    EXPECT_EQ(instance.DataManager, (CDeviceDataManager*)NULL);
    const CDeviceInstanceEx copy(instance);
    CDeviceInstanceEx assigned;
    assigned = instance;
    EXPECT_EQ(copy.EditState, 3);
    EXPECT_EQ(assigned.EditState, 3);

    CJsonArchive stored(true);
    assigned.Serialize(stored);
    EXPECT_FALSE(stored.node.isMember("EditState"));
    CJsonArchive loading(stored.node, false);
    assigned.Serialize(loading);
    EXPECT_EQ(assigned.EditState, 0);

    instance.SetUuidString(UUID_A);
    EXPECT_EQ(instance.GetUuidString(), UUID_A);
    for (const char* text : { "not a uuid", "6f1c0a4e-2b7d-4c1a-9e55-0123456789", "\xB9\xAB\xB4\xEB" })
    {
        instance.SetUuidString(text);
        EXPECT_EQ(instance.GetUuidString(), UUID_A) << text;
    }
    instance.SetUuidString(NIL_UUID);
    EXPECT_EQ(instance.GetUuidString(), NIL_UUID);
}
