// Shared by the animation tests: ANIM files written from the format's layout
// table at explicit offsets (no engine code involved), a clean machine with a
// 128 KB sprite bank, and one engine frame run in the game loop's hook order.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "EngineFrame.h"

#include "AmbrelTypes.h"
#include "VRamBank.h"

namespace animtest {

typedef std::vector<u8> Bytes;

struct CellSpec {
    s16 x, y;
    u32 shape, size;  // hardware shape 0-2 and size 0-3
    u32 offset;       // character offset in 32-byte units
};

struct FrameSpec {
    s16 left[3], right[3], top[3], bottom[3];
    std::vector<CellSpec> cells;
    bool is256 = true;
    Bytes chars;           // the frame's characters
    int sharesFrame = -1;  // >= 0: this record points at that frame's data
};

struct AnimSpec {
    u16 palette[256] = {};
    std::vector<FrameSpec> frames;
};

// The file: header, records, frame data, then the character data on a
// 128-byte boundary, each frame's characters 128-byte aligned in it.
Bytes WriteAnim(const AnimSpec& spec);

// Byte offsets the corrupt-file cases poke at.
u32 RecordAt(u32 frame);  // 528 + 12 frame
u32 FrameDataAt(const Bytes& file, u32 frame);
u32 CellWordAt(const Bytes& file, u32 frame, u32 cell);

void Put16(Bytes& b, u32 at, u16 v);
void Put32(Bytes& b, u32 at, u32 v);
u32 Get32(const Bytes& b, u32 at);

// Characters of count bytes with no zero (transparent) pixel, distinct from
// frame to frame by seed.
Bytes TestChars(u32 count, int seed);

// A machine with the engine's sprite path set up: registers, memories and
// palettes cleared, the register shadows unblanked, the sprite tables, a
// 128 KB bank for sprites (1024 names of 128 bytes), the file cache reading
// from a fresh temporary folder.
class Machine {
public:
    Machine();
    ~Machine();
    // Writes a file into the data folder.
    void Put(const std::string& name, const Bytes& bytes);
    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
    std::unique_ptr<VRamBank> objBank_;
};

// One engine frame in the loop's order: frame-begin hooks, update, frame-end
// hooks. blank: the update blanks these engines (bit 0 engine 0, bit 1 engine 1).
void RunFrame(const std::function<void()>& update, u32 blank = 0);

using testsupport::CachedAnims;
using testsupport::CachedFrames;

}  // namespace animtest
