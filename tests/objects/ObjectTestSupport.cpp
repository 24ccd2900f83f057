/*
 * Builds playfield layers and type sets byte by byte for the object tests, and runs the fixture
 * that serves them as files. SetUp starts the machine, registers four file names and stores a
 * tileset and a type set without hills; a test then adds or replaces files through Put. A wrapper
 * around the collision layer's type lookup notes each queried position while the probe is
 * recording. SetUp and TearDown both reset the probe, so no positions carry over between tests.
 */
#include "ObjectTestSupport.h"

#include <cstring>

#include "File.h"
#include "ResourceTestSupport.h"
#include "SpCollisionLayer.h"
#include "VRamBank.h"

namespace objtest {
Probe g_probe;
}

extern "C" {
u8 __real__ZNK2Sp14CollisionLayer9GetTypeIDEii(const Sp::CollisionLayer* self, int x, int y);
// Relies on the linker's wrap option, which sends calls of the mangled name here and keeps the
// original under the __real_ name. Both names must follow the method's exact signature.
u8 __wrap__ZNK2Sp14CollisionLayer9GetTypeIDEii(const Sp::CollisionLayer* self, int x, int y) {
    if (objtest::g_probe.recording)
        objtest::g_probe.points.emplace_back(x, y);
    return __real__ZNK2Sp14CollisionLayer9GetTypeIDEii(self, x, y);
}
}

namespace objtest {

namespace {

u16 TypeOf(char c) {
    switch (c) {
    case '#':
        return 10;
    case '-':
        return 3;
    case 'h':
        return 4;
    case 'b':
        return 5;
    default:
        return 0;
    }
}

}  // namespace

Bytes MakePlayfield(const LayerFixture& s) {
    restest::LayerSpec spec;
    spec.flags = 0x10;  // types in bits 11-15 of the cell words
    spec.typeSet = s.typeSet;
    spec.tileset = 1;
    spec.autostarts = static_cast<u16>(s.autostarts.size());
    spec.rooms = static_cast<u16>(s.rooms.size());
    spec.rects = static_cast<u16>(s.rects.size());
    // Cells no row covers stay 0, and characters beyond 16 by 16 are ignored. A '#' in row 2,
    // column 3 sets cell 35 to 10 << 11, which is 0x5000.
    spec.cells.assign(256, 0);
    for (size_t r = 0; r < s.rows.size() && r < 16; ++r)
        for (size_t c = 0; c < s.rows[r].size() && c < 16; ++c)
            spec.cells[16 * r + c] = static_cast<u16>(TypeOf(s.rows[r][c]) << 11);
    Bytes b = restest::MakeLayer(spec);
    // The records follow the header, one block number and one unread word
    // per submap: autostarts at 26, then rooms, then rects.
    size_t at = 20 + 6;
    for (const AutoStartSpec& a : s.autostarts) {
        for (size_t i = 0; i < 20; ++i)
            b[at + i] = 0;
        restest::Put16(b, at + 14, a.objectType);
        restest::Put16(b, at + 16, static_cast<u16>(a.x));
        restest::Put16(b, at + 18, static_cast<u16>(a.y));
        at += 20;
    }
    for (const Box& r : s.rooms) {
        const int v[4] = {r.left, r.top, r.right, r.bottom};
        for (int i = 0; i < 4; ++i)
            restest::Put16(b, at + 2 * i, static_cast<u16>(v[i]));
        at += 8;
    }
    for (const Box& r : s.rects) {
        const int v[8] = {r.left, r.top, r.right, r.bottom, 1, 2, 3, 4};
        for (int i = 0; i < 8; ++i)
            restest::Put16(b, at + 2 * i, static_cast<u16>(v[i]));
        at += 16;
    }
    return b;
}

// A count is followed by records of 72 bytes, so type 2 starts at 4 + 144 = 148. Each hill's type
// must be below count, because its offset is computed directly from it.
Bytes MakeTypeSet(u32 count, const std::vector<HillRecord>& hills) {
    Bytes b(4 + 72 * count, 0);
    restest::Put32(b, 0, count);
    for (u32 t = 0; t < count; ++t)
        restest::Put32(b, 4 + 72 * t, t);
    for (const HillRecord& h : hills) {
        const size_t at = 4 + 72 * h.type;
        restest::Put32(b, at + 4, h.hillBits);
        std::memcpy(&b[at + 8], h.heights, 16);
        std::memcpy(&b[at + 40], h.second, 16);
    }
    return b;
}

void ObjectTest::SetUp() {
    machine_.reset(new animtest::Machine());
    BgVram::Init(0, 128 * 1024);
    const char* names[] = {"no file", "tiles.ts8", "types.typ", "hill0.typ"};
    names_.assign(32 * 4, 0);
    // Copying at most 31 characters into zeroed slots of 32 keeps every name terminated.
    for (int i = 0; i < 4; ++i)
        std::strncpy(names_.data() + 32 * i, names[i], 31);
    SetVostixFilenames(names_.data(), 4);
    Put("tiles.ts8", restest::MakeTileset({{0, 0, 0, 0}}, 1));
    Put("types.typ", MakeTypeSet(16, {}));
    g_probe = Probe();
}

void ObjectTest::TearDown() {
    g_probe = Probe();
    // Drawn frames are held for two frame ends: let them go before the files.
    animtest::RunFrame([] {});
    animtest::RunFrame([] {});
    EXPECT_EQ(animtest::CachedFrames(), 0u);
    EXPECT_EQ(animtest::CachedAnims(), 0u);
    machine_.reset();
    SetVostixFilenames(nullptr, 0);
    VRamBank::ResetAll();
}

void ObjectTest::Put(const std::string& name, const Bytes& bytes) { machine_->Put(name, bytes); }

}  // namespace objtest
