// Where each family's parameter pages keep a device's values, field by field, as a device
// lays them out. The peer itself keeps pages as plain bytes; tests that fill a device with
// values, or read what a program wrote into its pages, use this map. Written from the
// protocol's description, like the rest of the peer.
#pragma once

#include "PeerProtocol.h"

#include <string>
#include <vector>

namespace peer {

enum class Field {
    Level, Mute, Mixer, Delay, DelayBypass, Polarity, InputRouting, Mode, SubSonic, Treble, Bass,
    PeqFreq, PeqQ, PeqBoost, PeqBypass, GeqBoost, GeqBypass,
    XoverLow, XoverHigh, XoverGain, XoverType,
    LimiterAttack, LimiterDecay, LimiterThreshold,
    InputName, OutputName,
    // Device-wide values that some pages carry whatever their channel byte.
    PresetName0, Standby, StatusWord, StatusByte, ExtraStatus,
};

enum class Encoding {
    Float,     // IEEE single
    Byte,      // one byte
    ByteSlot,  // a byte zero-extended into 4 bytes
    U16,       // unsigned 16 bits
    I16,       // signed 16 bits
    I16Slot,   // signed 16 bits sign-extended into 4 bytes
    Tone,      // signed 32 bits: whole dB (truncated) plus 11
    Text16,    // 16 bytes of text, zero-padded
    Text32,
};

struct PageField {
    Field field;
    int side;  // 0 input side, 1 output side (0 where a field has no side)
    int item;  // PEQ or GEQ band, mixer input, extra status byte; 0 otherwise
    int page;
    int offset;  // in the 56 value bytes
    Encoding encoding;
};

// Every field of every page of the family, for any channel byte.
const std::vector<PageField>& PageFields(Family family);
// The one field of that kind, side and item, or null when the family's pages carry none.
const PageField* FindPageField(Family family, Field field, int side, int item);
// Field values are numbers (texts are read and written with the text calls).
double ReadField(const Value& page, const PageField& f);
void WriteField(Value& page, const PageField& f, double value);
std::string ReadText(const Value& page, const PageField& f);
void WriteText(Value& page, const PageField& f, const std::string& text);
bool IsText(const PageField& f);
// True for the fields that belong to the device, not to a channel.
bool IsDeviceWide(Field field);
// "PeqBoost side 1 band 3" and its like.
std::string Describe(const PageField& f);
const char* FieldName(Field field);

// Channel bytes and pages a full read of the family asks for (the administrator's,
// with every side's pages): page numbers by channel byte.
struct ReadPages {
    int channel;
    int firstPage;
    int lastPage;
};
std::vector<ReadPages> FullReadPlan(Family family);

}  // namespace peer
