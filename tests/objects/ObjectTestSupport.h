// Shared by the sprite-object tests: a machine with sprite and background
// memory and its own data folder, animation, layer and type-set fixtures
// written byte by byte from the formats' layouts, and a record of the cells
// the collision queries look at.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AmbrelTypes.h"
#include "AnimTestSupport.h"

namespace objtest {

typedef std::vector<u8> Bytes;

// Every point Sp::CollisionLayer::GetTypeID was asked for while recording.
struct Probe {
    bool recording = false;
    std::vector<std::pair<int, int>> points;
};
extern Probe g_probe;

struct Box {
    int left, top, right, bottom;
};
struct AutoStartSpec {
    s16 x, y;
    u16 objectType;
};

// A play-field of one 256 x 256-pixel submap with its types in the cells
// (bits 11-15): rows of 16 characters, '.' type 0, '#' 10 (solid), '-' 3
// (one-way), 'h' 4 (hill surface), 'b' 5 (hill body). Absent rows are empty.
struct LayerFixture {
    std::vector<std::string> rows;
    u16 typeSet = 2;  // name index of the type set
    std::vector<Box> rooms, rects;
    std::vector<AutoStartSpec> autostarts;
};
Bytes MakePlayfield(const LayerFixture& spec);

// A type set of count records; record t numbered t.
struct HillRecord {
    u32 type;
    u32 hillBits;  // word 1
    u8 heights[16];
    u8 second[16];
};
Bytes MakeTypeSet(u32 count, const std::vector<HillRecord>& hills);

// The machine of the animation tests plus 128 KB of background memory on
// engine 0 and a name table: 1 "tiles.ts8", 2 "types.typ", 3 "hill0.typ".
class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Put(const std::string& name, const Bytes& bytes);

    std::unique_ptr<animtest::Machine> machine_;
    std::vector<char> names_;
};

}  // namespace objtest
