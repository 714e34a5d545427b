// How a peer device answers: normally, or with one of the faults the program must survive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace peer {

enum class Mode {
    Normal,         // the reply, at once
    Silent,         // no reply; the request is not even applied (device gone)
    Garbage,        // 64 bytes that are no frame at all instead of the reply
    WrongHeader,    // the reply with another header word
    BadMarker,      // the reply with byte 7 not 0x02
    Runt,           // only the first `size` bytes of the reply (default 32)
    Oversized,      // the reply padded with zeros to `size` bytes (default 80)
    ForeignSender,  // UDP: the reply from another local address (`foreignAddress`)
    Split,          // the reply in `size` pieces (default 3), `gapMs` apart
    Joined,         // the reply held back and written together with the next reply in one write
    NoiseBefore,    // `size` noise bytes (default 7) and then the reply, in one write
};

struct Behaviour {
    Mode mode = Mode::Normal;
    unsigned delayMs = 0;  // answer late: every write of the reply is delayed by this much
    int copies = 1;        // 2 answers twice (each copy a write of its own)
    int remaining = -1;    // requests it applies to before the device turns normal; -1 for ever
    int onlyCode = -1;     // when >= 0, applies only to requests with this code (byte 3)
    int onlyLetter = 0;    // when not 0, applies only to requests with this letter (byte 2)
    std::size_t size = 0;  // see the modes; 0 takes the mode's default
    unsigned gapMs = 20;
    std::uint16_t header = 0;  // WrongHeader: the word sent; 0 takes another family's word
    std::string foreignAddress = "127.0.0.254";

    static Behaviour Of(Mode m) { Behaviour b; b.mode = m; return b; }
    static Behaviour Late(unsigned ms) { Behaviour b; b.delayMs = ms; return b; }
    static Behaviour Twice() { Behaviour b; b.copies = 2; return b; }
    Behaviour& Times(int n) { remaining = n; return *this; }
    Behaviour& ForCode(int code) { onlyCode = code; return *this; }
    Behaviour& ForLetter(int letter) { onlyLetter = letter; return *this; }
    Behaviour& Size(std::size_t n) { size = n; return *this; }
    Behaviour& Gap(unsigned ms) { gapMs = ms; return *this; }
    Behaviour& Delay(unsigned ms) { delayMs = ms; return *this; }
};

}  // namespace peer
