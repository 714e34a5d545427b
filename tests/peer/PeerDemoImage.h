// A believable installation for the demo: what each family's device holds, read from a
// description (tools/demo/demo-image) and put into a played device's store as the pages of
// its family's layout, with its channel names, presets and preset names. Written from the
// page description like the rest of the peer, sharing nothing with the program's codec.
//
// The description is UTF-8 text, one statement a line; "#" starts a comment:
//
//   [XE/XU9x9]                      the family the lines below describe
//   in 1 name "보컬 마이크" level -3 peq 2:120/0.7/-4 geq 0,0,1.5,...
//   out 3 name "Sub" level -1 delay 2.5 crossover 35/110/1 limiter -4/40/10
//   preset 1 "예배"                  a stored preset (slots from 1) and its name
//   current 1                        the preset in use
//
// "in N" is the input side (side 0) of channel block N (1-4), "out N" its output side
// (side 1). Keys of a side: name, level (dB), mute (0/1), delay (ms), polarity (0/1),
// peq BAND:FREQ/Q/GAIN[/BYPASS] (bands 0-16, as many as wanted). Keys of the block, on
// either line: routing, mixer (four dB values), geq (up to 15 gains in dB), crossover
// LOW/HIGH[/TYPE[/GAIN]], limiter THRESHOLD/ATTACK/RELEASE, mode, subsonic, treble, bass.
// What a line does not give keeps the values of a device just reset.
#pragma once

#include "PeerProtocol.h"

#include <map>
#include <string>
#include <vector>

namespace peer {

class CDevicePeer;

class CPeerDemoImage {
public:
    struct Band {
        float freq = 1000, q = 0.5f, gain = 0;
        std::uint8_t bypass = 0;
    };
    struct Block {
        std::string inName, outName;  // in the device's code page (949)
        float level[2] = {0, 0};
        float mixer[4] = {-80, -80, -80, -80};
        std::uint8_t mute[2] = {0, 0};
        Band peq[2][17];
        float geq[15] = {};
        std::uint8_t geqBypass[15] = {};
        float xoLow = 100, xoHigh = 10000, xoGain = 10;
        std::uint8_t xoType = 4;
        std::int16_t delay[2] = {20, 20};
        std::uint8_t delayBypass[2] = {1, 1};
        std::uint8_t polarity[2] = {0, 0};
        float threshold = 0;
        std::uint16_t attack = 12800;
        std::uint8_t decay = 12;
        std::uint8_t routing = 0, mode = 1, subsonic = 1;
        float treble = 0, bass = 0;
    };
    struct Device {
        Block blocks[kChannelBlocks];
        std::map<int, std::string> presets;  // slot (0-240) -> name in code page 949
        int current = 0;
    };

    // Reads a description; false with a message naming the line when it cannot.
    bool Parse(const std::string& utf8, std::string& error);
    bool Load(const std::string& path, std::string& error);

    bool Has(Family family) const { return m_devices.count(family) != 0; }
    const Device& Of(Family family) const;
    // The pages of every channel byte, the channel names and the presets of the family's
    // device go into the played device's store.
    void ApplyTo(CDevicePeer& peer, int id, Family family) const;

    // The 56-byte page of a family's layout for one channel byte.
    static Value Page(Family family, const Device& device, int channel, int page);
    // A device as a reset leaves it, for the family.
    static Device Reset(Family family);

private:
    std::map<Family, Device> m_devices;
};

}  // namespace peer
