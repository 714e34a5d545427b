// The editor's save changes a file it read only where the editor changed a value:
// the committed device files and files with unknown members, odd kinds and hand
// layout go through the real dialog with a few edits, and what was saved is what
// was read with exactly those members changed (and the run-time members the save
// always resets, where they were readable).
#include "EditorTestSupport.h"

#include <json/json.h>

#include <functional>
#include <set>

#include "DeviceInstanceFile.h"
#include "EditorText.h"
#include "JsonArchive.h"
#include "TestFiles.h"

namespace
{
using Grid_ = CUIObjectPropertyGrid;

std::string EditorFixture(const wchar_t* name)
{
    wchar_t source[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"ORMIX_SOURCE_DIR", source, MAX_PATH);
    std::wstring folder = source;
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    const std::string text = ReadFileText(folder + L"tests\\editor\\fixtures\\" + name);
    EXPECT_FALSE(text.empty()) << "fixture missing";
    return text;
}

std::string DemoFixture()
{
    wchar_t source[MAX_PATH] = {};
    ::GetEnvironmentVariableW(L"ORMIX_SOURCE_DIR", source, MAX_PATH);
    std::wstring folder = source;
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return ReadFileText(folder + L"tools\\demo\\device_instance.qdn");
}

// What the save always does to an entry it read: numbered by its place, no
// connection state, no USB port; a member of another kind than the field's is left.
void ExpectResets(Json::Value& entry, int position)
{
    auto reset = [](Json::Value& object, const char* key, const Json::Value& value, bool (Json::Value::*kind)() const) {
        if (object.isObject() && object.isMember(key) && (object[key].*kind)() &&
            object[key].type() != Json::realValue)
            object[key] = value;
    };
    reset(entry, "Instance", Json::Value(position), &Json::Value::isInt);
    reset(entry, "ConnectionState", Json::Value(0), &Json::Value::isInt);
    for (const char* transport : { "Serial", "Usb", "Udp", "Tcp" })
        reset(entry[transport], "Connection", Json::Value(false), &Json::Value::isBool);
    reset(entry["Usb"], "UsbPort", Json::Value(-1), &Json::Value::isInt);
    reset(entry["Usb"], "DeviceIndex", Json::Value(-1), &Json::Value::isInt);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text)
    {
        if (c == '\r')
            continue;
        if (c == '\n')
        {
            lines.push_back(line);
            line.clear();
            continue;
        }
        line += c;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// One edit through the grid, and what it does to the document as read.
struct Edit
{
    int instance;
    std::function<void(CUIObjectPropertyGrid&)> make;
    std::function<void(Json::Value&)> expect;   // on the entry
    std::vector<std::string> keys;              // the keys of the lines it changes
};

Edit Nick(int instance, const wchar_t* nick, const char* narrow)
{
    return { instance, [=](CUIObjectPropertyGrid& g) { TypeValue(g, Grid_::PROP_NICK_NAME, nick); },
             [=](Json::Value& e) { e["NickName"] = narrow; }, { "\"NickName\"" } };
}

Edit Address(int instance, const wchar_t* address, const char* narrow)
{
    // UDP empties Serial, which the grid writes as the port name.
    return { instance, [=](CUIObjectPropertyGrid& g) { TypeValue(g, Grid_::PROP_UDP, address); },
             [=](Json::Value& e) {
                 e["Udp"]["Address"] = narrow;
                 e["Serial"]["PortName"] = "";
             },
             { "\"Address\"", "\"PortName\"" } };
}
}  // namespace

class RoundTrip : public EditorTest
{
};

TEST_F(RoundTrip, ASavedFileDiffersFromWhatWasReadOnlyInTheMembersEdited)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<Edit> edits;
    };
    const Case cases[] = {
        { "committed fixture, untouched", Fixture(L"device_instance.qdn"), {} },
        { "committed fixture", Fixture(L"device_instance.qdn"), { Nick(0, L"Stage Right", "Stage Right"), Address(1, L"127.0.0.77", "127.0.0.77") } },
        { "demo installation", DemoFixture(), { Nick(2, L"Renamed", "Renamed") } },
        { "unknown members", EditorFixture(L"unknown_members.qdn"),
          { Nick(0, L"Hall B", "Hall B"),
            { 1, [](CUIObjectPropertyGrid& g) { ChooseOption(g, Grid_::PROP_DEVICE_TYPE, L"YO7787"); ChooseOption(g, Grid_::PROP_RECT, L"4"); },
              [](Json::Value& e) {
                  e["Rect"]["Counts"] = 4;
                  e["Rect"]["Active"] = 0;
                  e["Rect"]["Rect2"] = "(0.000000, 0.000000, 0.000000, 0.000000)";
                  e["Rect"]["Rect3"] = "(0.000000, 0.000000, 0.000000, 0.000000)";
              },
              {} } } },
        { "odd kinds", EditorFixture(L"odd_kinds.qdn"),
          { Nick(0, L"Kept odd", "Kept odd"),
            // An unreadable model code is the user's once chosen.
            { 1, [](CUIObjectPropertyGrid& g) { ChooseOption(g, Grid_::PROP_DEVICE_TYPE, L"QV6606TK"); },
              [](Json::Value& e) { e["DeviceType"] = "QV6606TK"; }, { "\"DeviceType\"" } },
            { 2, [](CUIObjectPropertyGrid& g) { ChooseOption(g, Grid_::PROP_RECT, L"2"); }, [](Json::Value&) {}, {} } } },
        { "hand written", EditorFixture(L"hand_written.qdn"), { Nick(0, L"Pillar 4", "Pillar 4") } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        ResetDeviceInstanceFileState();
        WriteInstanceFile(c.bytes);
        OpenEditor();
        for (const Edit& edit : c.edits)
        {
            ShowItem(DeviceItems().at((size_t)edit.instance));
            edit.make(Grid());
            ClickButton(Dlg(), IDC_APPLY);
        }
        m_answerer->boxes.clear();
        ClickButton(Dlg(), IDOK);
        EXPECT_TRUE(m_answerer->boxes.empty()) << m_answerer->Describe();
        const std::string saved = ReadInstanceFile();
        Dlg().DestroyWindow();

        Json::Value before, after;
        const std::string read = CJsonArchive::FromFileBytes(c.bytes);
        ASSERT_TRUE(CJsonArchive::ParseText(read, before, NULL));
        ASSERT_TRUE(CJsonArchive::ParseText(saved, after, NULL));
        Json::Value expected = before;
        Json::Value& entries = expected["DeviceInstance"];
        for (Json::ArrayIndex i = 0; i < entries.size(); ++i)
            ExpectResets(entries[i], (int)i);
        std::set<std::string> keys;
        for (const Edit& edit : c.edits)
        {
            edit.expect(entries[(Json::ArrayIndex)edit.instance]);
            keys.insert(edit.keys.begin(), edit.keys.end());
        }
        EXPECT_EQ(expected.toStyledString(), after.toStyledString());

        // A file in the writer's own form comes back line for line but the edited ones.
        Json::Value reset = before;
        for (Json::ArrayIndex i = 0; i < reset["DeviceInstance"].size(); ++i)
            ExpectResets(reset["DeviceInstance"][i], (int)i);
        if (read == CJsonArchive::ToStyledText(reset))
        {
            const std::vector<std::string> was = Lines(read), now = Lines(saved);
            if (was.size() == now.size())
            {
                for (size_t l = 0; l < was.size(); ++l)
                {
                    if (was[l] == now[l])
                        continue;
                    const bool edited = std::any_of(keys.begin(), keys.end(),
                                                    [&](const std::string& k) { return now[l].find(k) != std::string::npos; });
                    EXPECT_TRUE(edited) << "line " << l << " changed: " << was[l] << " -> " << now[l];
                }
            }
        }
        if (read.find("//") != std::string::npos) {
            EXPECT_NE(saved.find("// Written by hand on site"), std::string::npos) << "the comment went";
        }
    }
}

// Members the editor cannot read as their kind are shown as such, left alone by an
// Apply that does not touch them, and are the user's once edited.
TEST_F(RoundTrip, UnreadableMembersAreShownAndKeptUntilEdited)
{
    WriteInstanceFile(EditorFixture(L"odd_kinds.qdn"));
    OpenEditor(true);
    ASSERT_EQ(m_answerer->boxes.size(), 1u) << "the odd members are reported when the file opens";
    const std::wstring& report = m_answerer->boxes[0].text;
    for (const wchar_t* member : { L"DeviceInstance[0].Deleted", L"DeviceInstance[0].DeviceType", L"DeviceInstance[0].ConnectionState",
                                   L"DeviceInstance[0].Rect.Rect2", L"DeviceInstance[0].Serial.Usage" })
        EXPECT_NE(report.find(member), std::wstring::npos) << NarrowText(member);
    EXPECT_NE(report.find(L"그대로 둡니다"), std::wstring::npos);
    EXPECT_FALSE(IsDeviceInstanceFileUnread()) << "nothing of it is lost by saving";

    const struct
    {
        int instance;
        int property;
        const wchar_t* shown;
    } rows[] = {
        { 0, Grid_::PROP_DEVICE_TYPE, L"<읽을 수 없는 값: 7699>" },
        { 0, Grid_::PROP_UDP, L"<읽을 수 없는 값: \"0127.0.0.1\">" },
        { 0, Grid_::PROP_RECT, L"4 <읽을 수 없는 위치는 그대로 둡니다>" },
        { 0, Grid_::PROP_NICK_NAME, L"Odd kinds" },
        { 0, Grid_::PROP_UUID, L"6b29fc40-ca47-1067-b31d-00dd010662da" },
        { 1, Grid_::PROP_NICK_NAME, L"<읽을 수 없는 값: 5>" },
        { 1, Grid_::PROP_DEVICE_TYPE, L"<읽을 수 없는 값: 6636>" },
        { 1, Grid_::PROP_DEVICE_NAME, L"ZYR-QV" },
        { 2, Grid_::PROP_RECT, L"2" },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.instance << " " << row.property);
        ShowItem(DeviceItems().at((size_t)row.instance));
        EXPECT_EQ(ValueText(Grid(), row.property), CString(row.shown));
    }

    ShowItem(DeviceItems()[0]);
    Dlg().SetWindowPos(&CWnd::wndTop, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Dlg().RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT dialog;
    Dlg().GetWindowRect(&dialog);
    EXPECT_TRUE(SaveScreenArea(dialog, L"editor_unreadable_members.png"));

    // Apply without a change keeps the unreadable members out of the instance.
    ShowItem(DeviceItems()[1]);
    ClickButton(Dlg(), IDC_APPLY);
    EXPECT_EQ(GetInstanceList()[1].DeviceType, "");
    EXPECT_EQ(GetInstanceList()[1].NickName, "");
    // Edited, the member is the user's, written as its own kind.
    TypeValue(Grid(), Grid_::PROP_NICK_NAME, L"Now a text");
    ClickButton(Dlg(), IDC_APPLY);
    ClickButton(Dlg(), IDOK);
    Json::Value saved;
    ASSERT_TRUE(CJsonArchive::ParseText(ReadInstanceFile(), saved, NULL));
    EXPECT_EQ(saved["DeviceInstance"][1]["NickName"], Json::Value("Now a text"));
    EXPECT_EQ(saved["DeviceInstance"][1]["DeviceType"], Json::Value(6636));
    EXPECT_EQ(saved["DeviceInstance"][0]["Rect"]["Rect2"], Json::Value("(138, 20, 00, 64, 48)"));
    EXPECT_EQ(saved["DeviceInstance"][0]["Deleted"], Json::Value(0.5));
    EXPECT_EQ(saved["DeviceInstance"][0]["Udp"]["Address"], Json::Value("0127.0.0.1"));
}
