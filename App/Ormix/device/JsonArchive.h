#pragma once
// A JSON value with a storing flag, over which every device-model class
// serialises itself in both directions.
//
// Loading never throws: a member of the wrong kind or out of its field's
// range is left at the value the field already has (its default in a fresh
// record) and noted in the problem list, which the file code reports.
// A missing member (or a null one) also leaves the field as it is. Kinds are
// not converted: a text field takes only a JSON text, a flag only true or
// false, a number field only a whole number written as one ("2.9", "5.0",
// "7" in quotes and true are each refused, never rounded or retyped).

#include <winsock2.h>  // before windows.h, as the framework headers include it
#include <windows.h>
#include <string>
#include <vector>

#include <json/json.h>

class CPropertyRect;
class CPropertySerial;
class CPropertyUsb;
class CPropertyIp;
class CPropertyGroup;

class CJsonArchive
{
public:
    CJsonArchive();
    explicit CJsonArchive(bool storing);
    CJsonArchive(const Json::Value& node, bool storing);

    Json::Value node;
    bool storing;

    // Loading: TRUE when the member was there and was read.
    BOOL ReadString(const char* key, std::string& value);
    BOOL ReadStringByName(const std::string& key, std::string& value);
    // Storing.
    void WriteStringByName(const std::string& key, const std::string& value);

    void SerializeString(const char* key, std::string& value);
    void SerializeStringByName(const std::string& key, std::string& value);
    void SerializeBool(const char* key, bool& value);
    void SerializeByte(const char* key, BYTE& value);
    void SerializeInt(const char* key, int& value);
    void SerializeUInt(const char* key, UINT32& value);
    void SerializeUuid(const char* key, GUID& value);
    void SerializeRect(const char* key, CPropertyRect& value);
    void SerializeSerial(const char* key, CPropertySerial& value);
    void SerializeUsb(const char* key, CPropertyUsb& value);
    void SerializeIp(const char* key, CPropertyIp& value);
    void SerializeGroup(const char* key, CPropertyGroup& value);

    // Members that could not be loaded, as "Key.SubKey: reason".
    const std::vector<std::string>& GetProblems() const { return m_problems; }
    // The members of those problems, as "Key.SubKey", in the same order.
    const std::vector<std::string>& GetProblemKeys() const { return m_problemKeys; }
    void AddProblem(const std::string& key, const std::string& reason);

    // The device files' text form: jsoncpp's styled layout, with the narrow
    // texts' bytes (ANSI code page) written as they are instead of being
    // re-encoded as if they were UTF-8.
    static std::string ToStyledText(const Json::Value& root);
    // The document text of a device file's bytes: up to the first zero byte, with every
    // CR LF turned into LF.
    static std::string FromFileBytes(std::string bytes);
    // Parses a whole document, comments collected; never throws.
    static bool ParseText(const std::string& text, Json::Value& root, std::string* error);

private:
    // The member to load from, or null when it is missing.
    const Json::Value* Member(const char* key);
    // Runs read on the member when it is there; a jsoncpp conversion error
    // becomes a problem. True when read says the member was taken.
    template <class Read> bool ReadMember(const char* key, Read read);
    template <class T> void SerializeChild(const char* key, T& object);

    std::string m_path;     // prefix of the problem texts, e.g. "Serial."
    std::vector<std::string> m_problems;
    std::vector<std::string> m_problemKeys;
};

// The "Uuid" member of an archive: the identity as RPC text.
void SerializeGuid(GUID& value, CJsonArchive& archive);
