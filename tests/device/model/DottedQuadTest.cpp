// Addresses as the program and the editor read them: four decimal numbers 0-255
// and nothing else, whatever the sockets library itself would take.
#include <gtest/gtest.h>

#include "DevicePacket.h"
#include "DottedQuad.h"

TEST(DottedQuad, OnlyFourDecimalNumbersAreAnAddress)
{
    const struct
    {
        const char* text;
        bool taken;
        BYTE parts[4];
    } rows[] = {
        {"127.0.0.1", true, {127, 0, 0, 1}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"192.168.0.10", true, {192, 168, 0, 10}},
        {"10.20.30.40", true, {10, 20, 30, 40}},
        // Leading zeros: the sockets library reads them as octal (87.0.0.1) or not at all.
        {"0127.0.0.1", false, {}},
        {"192.068.0.10", false, {}},
        {"127.0.0.01", false, {}},
        {"00.0.0.0", false, {}},
        // Fewer or more parts, other bases, signs, blanks, other characters.
        {"1", false, {}},
        {"127.1", false, {}},
        {"127.0.1", false, {}},
        {"1.2.3.4.5", false, {}},
        {"0x7f.0.0.1", false, {}},
        {"256.0.0.1", false, {}},
        {"1.2.3.1000", false, {}},
        {"-1.2.3.4", false, {}},
        {"+1.2.3.4", false, {}},
        {" 1.2.3.4", false, {}},
        {"1.2.3.4 ", false, {}},
        {"1.2 .3.4", false, {}},
        {"1..3.4", false, {}},
        {"1.2.3.", false, {}},
        {".1.2.3", false, {}},
        {"", false, {}},
        {"host", false, {}},
        {"1.2.3.4\n", false, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.text);
        ULONG address = 0xDEADBEEF;
        EXPECT_EQ(row.taken, ParseDottedQuad(std::string(row.text), &address) != FALSE);
        const std::wstring wide(row.text, row.text + strlen(row.text));
        EXPECT_EQ(row.taken, ParseDottedQuad(wide.c_str()) != FALSE);
        if (row.taken)
        {
            in_addr expected;
            expected.S_un.S_un_b = {row.parts[0], row.parts[1], row.parts[2], row.parts[3]};
            EXPECT_EQ(expected.S_un.S_addr, address);
        }

        // A packet addressed by such a text reaches that address, or none (0.0.0.0).
        CDevicePacket packet;
        packet.SetAddress(row.text, 9090);
        EXPECT_EQ(row.taken ? address : 0u, packet.m_sockAddr.sin_addr.s_addr);
    }
    // Full-width digits are no decimal digits.
    EXPECT_FALSE(ParseDottedQuad(L"\xFF11\xFF12\xFF17.0.0.1"));
    EXPECT_FALSE(ParseDottedQuad(static_cast<const wchar_t*>(NULL)));
}
