// The JSON archive: member forms, tolerant loading and the styled text.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceGroupEx.h"
#include "DeviceInstanceEx.h"
#include "JsonArchive.h"

namespace
{
    Json::Value Parse(const std::string& text)
    {
        Json::Value root;
        std::string error;
        EXPECT_TRUE(CJsonArchive::ParseText(text, root, &error)) << error << "\n" << text;
        return root;
    }

    // Loads one instance entry into a fresh record.
    CDeviceInstanceEx LoadInstance(const std::string& entry, size_t* problems = nullptr)
    {
        CDeviceInstanceEx d;
        CJsonArchive archive(Parse(entry), false);
        d.Serialize(archive);
        if (problems)
            *problems = archive.GetProblems().size();
        return d;
    }
}

TEST(JsonArchive, StoredForms)
{
    CDeviceInstanceEx d;
    d.Instance = 3;
    d.DeviceName = "ZYR-QV";
    d.Rect.Counts = 2;
    d.Rect.Active = 1;
    d.Rect.Rects[0] = Gdiplus::RectF(1.5f, 2.0f, -3.25f, 4.0f);
    d.Serial.Parity = 2;
    d.Udp.Port = 4000000000u;
    const GUID uuid = { 0x6b29fc40, 0xca47, 0x1067, { 0xb3, 0x1d, 0x00, 0xdd, 0x01, 0x06, 0x62, 0xda } };
    d.Uuid = uuid;
    CJsonArchive archive(true);
    d.Serialize(archive);
    const Json::Value& n = archive.node;

    EXPECT_TRUE(n["Instance"].isInt());
    EXPECT_EQ(n["Instance"].asInt(), 3);
    EXPECT_EQ(n["DeviceName"].asString(), "ZYR-QV");
    EXPECT_EQ(n["Uuid"]["Uuid"].asString(), "6b29fc40-ca47-1067-b31d-00dd010662da");
    EXPECT_EQ(n["Rect"]["Counts"].asInt(), 2);
    EXPECT_EQ(n["Rect"]["Active"].asInt(), 1);
    EXPECT_EQ(n["Rect"]["Rect0"].asString(), "(1.500000, 2.000000, -3.250000, 4.000000)");
    EXPECT_EQ(n["Rect"]["Rect1"].asString(), "(0.000000, 0.000000, 0.000000, 0.000000)");
    EXPECT_FALSE(n["Rect"].isMember("Rect2"));
    EXPECT_TRUE(n["Serial"]["BaudRate"].isUInt());
    EXPECT_EQ(n["Serial"]["Parity"].type(), Json::intValue);
    EXPECT_EQ(n["Serial"]["PortName"].asString(), "COM1");
    EXPECT_EQ(n["Udp"]["Port"].asUInt(), 4000000000u);
    EXPECT_EQ(n["Udp"]["Port"].type(), Json::uintValue);
    EXPECT_TRUE(n["Usb"]["Usage"].isBool());
    EXPECT_EQ(n.getMemberNames().size(), 12u);
    EXPECT_EQ(n["Serial"].getMemberNames().size(), 8u);
    EXPECT_EQ(n["Usb"].getMemberNames().size(), 5u);
    EXPECT_EQ(n["Tcp"].getMemberNames().size(), 7u);

    // Storing clamps the count in the object itself.
    CDeviceInstanceEx wide;
    wide.Rect.Counts = 11;
    CJsonArchive wideArchive(true);
    wide.Serialize(wideArchive);
    EXPECT_EQ(wide.Rect.Counts, 8);
    EXPECT_TRUE(wideArchive.node["Rect"].isMember("Rect7"));
    EXPECT_FALSE(wideArchive.node["Rect"].isMember("Rect8"));

    CPropertyGroup g;
    g.Uuid = "abc";
    g.UdpIP = "127.0.0.5";
    g.CCount = 3;
    g.Channels = { { 4, 5, 7, 1, 1, 1, 1, 1 } };
    CJsonArchive groupArchive(true);
    groupArchive.SerializeGroup("GroupMember", g);
    const Json::Value& m = groupArchive.node["GroupMember"];
    EXPECT_EQ(m["Uuid"].asString(), "abc");
    EXPECT_EQ(m["UdpIP"].asString(), "127.0.0.5");
    EXPECT_EQ(m["CCount"].asInt(), 3);
    EXPECT_EQ(m["Channel0"].asString(), "4");
    EXPECT_EQ(m["Channel2"].asString(), "7");
    EXPECT_FALSE(m.isMember("Channel3"));
}

TEST(JsonArchive, BadMembersKeepTheirDefaultsAndAreNoted)
{
    struct Case
    {
        const char* entry;
        size_t problems;
        bool (*check)(const CDeviceInstanceEx&);
    };
    const Case cases[] = {
        { "{}", 0, [](const CDeviceInstanceEx& d) { return d.Serial.PortName == "COM1" && d.Udp.Port == 9090 && d.Rect.Counts == 4; } },
        { "{\"NickName\": null, \"Serial\": {}}", 0, [](const CDeviceInstanceEx& d) { return d.NickName.empty() && d.Serial.BaudRate == 9600; } },
        { "{\"Instance\": \"abc\"}", 1, [](const CDeviceInstanceEx& d) { return d.Instance == 0; } },
        { "{\"Instance\": 1e30}", 1, [](const CDeviceInstanceEx& d) { return d.Instance == 0; } },
        { "{\"Instance\": 99999999999, \"Deleted\": 1}", 1, [](const CDeviceInstanceEx& d) { return d.Instance == 0 && d.Deleted == 1; } },
        { "{\"ConnectionState\": -2147483649}", 1, [](const CDeviceInstanceEx& d) { return d.ConnectionState == 0; } },
        { "{\"NickName\": [1, 2]}", 1, [](const CDeviceInstanceEx& d) { return d.NickName.empty(); } },
        // Kinds are not converted: a number or a flag is no text, a fraction or a
        // real is no whole number, a number is no flag.
        { "{\"NickName\": 5, \"DeviceType\": true}", 2, [](const CDeviceInstanceEx& d) { return d.NickName.empty() && d.DeviceType.empty(); } },
        { "{\"DeviceType\": 7699, \"Deleted\": 0.5}", 2, [](const CDeviceInstanceEx& d) { return d.DeviceType.empty() && d.Deleted == 0; } },
        { "{\"Deleted\": 1.0, \"Instance\": 1e3}", 2, [](const CDeviceInstanceEx& d) { return d.Deleted == 0 && d.Instance == 0; } },
        { "{\"Serial\": {\"Parity\": 1.5, \"Usage\": 0}}", 2, [](const CDeviceInstanceEx& d) { return d.Serial.Parity == 0 && !d.Serial.Usage; } },
        { "{\"Serial\": {\"BaudRate\": -1}}", 1, [](const CDeviceInstanceEx& d) { return d.Serial.BaudRate == 9600; } },
        { "{\"Serial\": {\"BaudRate\": 4294967296}}", 1, [](const CDeviceInstanceEx& d) { return d.Serial.BaudRate == 9600; } },
        { "{\"Serial\": {\"Parity\": 300, \"ByteSize\": -1, \"StopBits\": 2}}", 2,
          [](const CDeviceInstanceEx& d) { return d.Serial.Parity == 0 && d.Serial.ByteSize == 8 && d.Serial.StopBits == 2; } },
        { "{\"Serial\": 5}", 1, [](const CDeviceInstanceEx& d) { return d.Serial.PortName == "COM1"; } },
        { "{\"Serial\": {\"PortName\": {\"a\": 1}, \"Usage\": \"yes\"}}", 2,
          [](const CDeviceInstanceEx& d) { return d.Serial.PortName == "COM1" && !d.Serial.Usage; } },
        { "{\"Udp\": {\"Port\": \"9091\", \"Address\": \"127.0.0.7\"}}", 1,
          [](const CDeviceInstanceEx& d) { return d.Udp.Port == 9090 && d.Udp.Address == "127.0.0.7"; } },
        { "{\"Usb\": {\"UsbPort\": 2.9, \"Usage\": 1}}", 2, [](const CDeviceInstanceEx& d) { return d.Usb.UsbPort == 1 && !d.Usb.Usage; } },
        { "{\"Uuid\": \"6b29fc40-ca47-1067-b31d-00dd010662da\"}", 1,
          [](const CDeviceInstanceEx& d) { return d.GetUuidString() == "00000000-0000-0000-0000-000000000000"; } },
        { "{\"Uuid\": {\"Uuid\": \"not-a-uuid\"}}", 1,
          [](const CDeviceInstanceEx& d) { return d.GetUuidString() == "00000000-0000-0000-0000-000000000000"; } },
        { "{\"Uuid\": {\"Uuid\": \"\"}}", 0,
          [](const CDeviceInstanceEx& d) { return d.GetUuidString() == "00000000-0000-0000-0000-000000000000"; } },
        { "{\"Uuid\": {\"Uuid\": \"6B29FC40-CA47-1067-B31D-00DD010662DA\"}}", 0,
          [](const CDeviceInstanceEx& d) { return d.GetUuidString() == "6b29fc40-ca47-1067-b31d-00dd010662da"; } },
        { "{\"Rect\": {\"Counts\": 1, \"Rect0\": \"(nan, 1, 2, 3)\"}}", 1,
          [](const CDeviceInstanceEx& d) { return d.GetRect(0).X == 0 && d.Rect.Rects.size() == 1; } },
        { "{\"Rect\": {\"Counts\": 1, \"Rect0\": \"(1e39, 1, 2, 3)\"}}", 1, [](const CDeviceInstanceEx& d) { return d.GetRect(0).X == 0; } },
        { "{\"Rect\": {\"Counts\": 2, \"Rect0\": \"junk\", \"Rect1\": \"(1, 2, 3)\"}}", 2,
          [](const CDeviceInstanceEx& d) { return d.GetRect(0).Width == 0 && d.GetRect(1).X == 0; } },
        { "{\"Rect\": {\"Counts\": 2, \"Rect1\": [1]}}", 1, [](const CDeviceInstanceEx& d) { return d.GetRect(1).X == 0; } },
        // A rectangle is four numbers and nothing else.
        { "{\"Rect\": {\"Counts\": 3, \"Rect0\": \"(138, 20, 00, 64, 48)\", \"Rect1\": \"(1, 2, 3, 4) x\", "
          "\"Rect2\": \" ( -1.5 ,2e1, 3.,.5 ) \"}}", 2,
          [](const CDeviceInstanceEx& d) {
              return d.GetRect(0).X == 0 && d.GetRect(1).X == 0 && d.GetRect(2).X == -1.5f && d.GetRect(2).Y == 20.0f &&
                     d.GetRect(2).Width == 3.0f && d.GetRect(2).Height == 0.5f;
          } },
        { "{\"Rect\": {\"Counts\": 4, \"Rect0\": \"(0x10, 1, 2, 3)\", \"Rect1\": \"(inf, 1, 2, 3)\", "
          "\"Rect2\": \"(1, 2, 3)\", \"Rect3\": \"1, 2, 3, 4\"}}", 4,
          [](const CDeviceInstanceEx& d) { return d.GetRect(0).Y == 0 && d.GetRect(3).X == 0; } },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
    {
        size_t problems = 0;
        const CDeviceInstanceEx d = LoadInstance(cases[i].entry, &problems);
        EXPECT_EQ(problems, cases[i].problems) << cases[i].entry;
        EXPECT_TRUE(cases[i].check(d)) << cases[i].entry;
    }
}

TEST(JsonArchive, RectCountsAreClampedOnLoad)
{
    std::string entry = "{\"Rect\": {\"Counts\": 12, \"Active\": 1";
    for (int i = 0; i < 12; ++i)
        entry += ", \"Rect" + std::to_string(i) + "\": \"(" + std::to_string(i + 1) + ", 2, 3, 4)\"";
    entry += "}}";
    const CDeviceInstanceEx many = LoadInstance(entry);
    EXPECT_EQ(many.Rect.Counts, 8);
    ASSERT_EQ(many.Rect.Rects.size(), 8u);
    EXPECT_FLOAT_EQ(many.GetRect(7).X, 8.0f);
    EXPECT_FLOAT_EQ(many.GetRect(8).X, 0.0f);

    const CDeviceInstanceEx two = LoadInstance(
        "{\"Rect\": {\"Counts\": 2, \"Rect0\": \"(1.000000, 2.000000, 3.000000, 4.000000)\", "
        "\"Rect1\": \"(5, 6, 7, 8)\", \"Rect2\": \"(9, 9, 9, 9)\"}}");
    EXPECT_EQ(two.GetRectCount(), 2);
    ASSERT_EQ(two.Rect.Rects.size(), 2u);
    EXPECT_FLOAT_EQ(two.GetRect(1).Height, 8.0f);
    EXPECT_FLOAT_EQ(two.GetRect(2).X, 0.0f);

    const CDeviceInstanceEx negative = LoadInstance("{\"Rect\": {\"Counts\": -5}}");
    EXPECT_EQ(negative.Rect.Counts, 0);
    EXPECT_TRUE(negative.Rect.Rects.empty());
}

TEST(JsonArchive, GroupChannels)
{
    CPropertyGroup g;
    g.Channels = { { 3, 3, 3, 3, 3, 3, 3, 3 } };
    CJsonArchive archive(Parse("{\"GroupMember\": {\"CCount\": 20, \"Channel0\": \"x\", \"Channel1\": \"5\", "
                               "\"Channel2\": \"9\", \"Channel3\": \"-1\", \"Channel4\": \"99999999999\", "
                               "\"Channel5\": \"4x\", \"Channel7\": \" 6\", \"Channel8\": \"1\"}}"),
                         false);
    archive.SerializeGroup("GroupMember", g);
    EXPECT_EQ(g.CCount, 8);
    const int expected[8] = { 3, 5, 3, 3, 3, 3, 3, 6 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.Channels[i], expected[i]) << i;
    EXPECT_EQ(archive.GetProblems().size(), 5u);   // x, 9, -1, 99999999999, 4x

    CPropertyGroup missing;
    CJsonArchive none(Parse("{}"), false);
    none.SerializeGroup("GroupMember", missing);
    EXPECT_EQ(missing.CCount, 0);
    EXPECT_TRUE(none.GetProblems().empty());
}

TEST(JsonArchive, StyledTextMatchesTheStyledWriter)
{
    const char* docs[] = {
        "{\"DeviceInstance\": [{\"Instance\": 0, \"Rect\": {\"Counts\": 1, \"Rect0\": \"(1.000000, 2.000000, 3.000000, 4.000000)\"}}]}",
        "[[1, 2], [3, [4, 5]], {\"a\": []}, {}, \"x\\u0001y\", -5, 4294967295, 1.5, null, true]",
        "// head\n{ /* before */ \"DeviceElement\" : [ { \"DeviceName\" : \"ZYR-QT\", \"Count\" : 4 } // same line\n ] }\n",
    };
    for (const char* doc : docs)
    {
        const Json::Value root = Parse(doc);
        Json::StyledWriter writer;
        EXPECT_EQ(CJsonArchive::ToStyledText(root), writer.write(root)) << doc;
    }

    // With ANSI bytes in texts and keys the layout is the writer's all the
    // same: the text equals the writer's output of the document in which
    // every such byte is a "~", which sorts after every other ASCII key.
    const std::string doc =
        "{\"DeviceInstance\": [{\"NickName\": \"\xC7\xD1\xB1\xDB\", \"\xB1\xDB\": {\"a\": \"\xB1\"}, "
        "\"Rect\": {\"Counts\": 0}}, {\"DeviceName\": \"x\\\"\xB1\\\\\"}], \"Z\": 1}";
    std::string ascii = doc;
    for (char& c : ascii)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '~';
    }
    Json::StyledWriter writer;
    std::string expected = writer.write(Parse(ascii));
    std::string text = CJsonArchive::ToStyledText(Parse(doc));
    for (char& c : text)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '~';
    }
    EXPECT_EQ(text, expected);
}

TEST(JsonArchive, StyledTextKeepsAnsiBytes)
{
    // "한글 장치" and "무대" in code page 949, an escape-looking text, a quote
    // in a comment and a key in code page 949.
    const std::string hangul = "\xC7\xD1\xB1\xDB \xC0\xE5\xC4\xA1";
    const std::string stage = "\xB9\xAB\xB4\xEB";
    Json::Value root(Json::objectValue);
    root["NickName"] = hangul;
    root["Literal"] = "\\u00c7 \"q\" \xE0";
    root[stage] = Json::Value(Json::arrayValue);
    root[stage].append(stage);
    root["Tab"] = "a\tb\x01";
    root["Tab"].setComment(std::string("// it's \"quoted\" \xC7\xD1"), Json::commentAfterOnSameLine);

    const std::string text = CJsonArchive::ToStyledText(root);
    EXPECT_NE(text.find("\"NickName\" : \"" + hangul + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + stage + "\" : [ \"" + stage + "\" ]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"\\\\u00c7 \\\"q\\\" \xE0\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"a\\tb\\u0001\""), std::string::npos) << text;
    EXPECT_NE(text.find("// it's \"quoted\" \xC7\xD1"), std::string::npos) << text;

    const Json::Value back = Parse(text);
    EXPECT_EQ(back["NickName"].asString(), hangul);
    EXPECT_EQ(back["Literal"].asString(), "\\u00c7 \"q\" \xE0");
    EXPECT_EQ(back[stage][0].asString(), stage);
    EXPECT_EQ(back["Tab"].asString(), "a\tb\x01");
    EXPECT_EQ(back, root);
}

TEST(JsonArchive, ParseRefusesWithoutThrowing)
{
    const std::string docs[] = { "", "{", "{\"a\": [1, 2}", "not json", std::string(5000, '['), "{\"a\": 1e400}" };
    for (const std::string& doc : docs)
    {
        Json::Value root;
        std::string error;
        EXPECT_FALSE(CJsonArchive::ParseText(doc, root, &error)) << doc.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}
