/*
 * Builds tileset and layer files as little-endian byte vectors and prepares the emulated machine
 * that loads them. A test registers file names with SetNames and stores the bytes with WriteData
 * in the temporary folder that SetUp made and g_pathprefix points to. Engine calls to the file
 * system and renderer go through the wrap functions, which record them in the shared g_counters.
 * SetUp clears those counters last, so its own work is not counted.
 */
#include "ResourceTestSupport.h"

#include <array>
#include <cstring>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "RunConsole.h"
#include "VRamBank.h"

// The game module supplies the state table and its log records; these tests
// need neither.
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}

char g_pathprefix[512];

namespace restest {
Counters g_counters;
}

// The file system and render glue, watched: opens are counted, background
// VRAM writes land in the emulated memory as the renderer would copy them.
extern "C" {
// The linker's symbol wrapping sends calls to the __wrap_ name and keeps the real function under
// __real_. The rest of each name is the mangled C++ signature, so a changed parameter type needs a
// changed name here.
BOOL __real__Z11FS_OpenFileP6FSFilePKc(FSFile* file, const char* name);
BOOL __wrap__Z11FS_OpenFileP6FSFilePKc(FSFile* file, const char* name) {
    ++restest::g_counters.opens;
    return __real__Z11FS_OpenFileP6FSFilePKc(file, name);
}
void __wrap__Z14transferBGVRAMPKvjj(const void* src, u32 offset, u32 size) {
    ++restest::g_counters.bgWrites;
    restest::g_counters.writes.emplace_back(offset, size);
    // The size is compared with the room left after the offset, because offset + size could wrap
    // in 32 bits and pass. A write out of range is still counted and recorded, but not copied.
    if (offset <= HW_BG_VRAM_SIZE && size <= HW_BG_VRAM_SIZE - offset)
        std::memcpy(HW_BG_VRAM + offset, src, size);
}
void __wrap__Z20QDT_SetLayerTileSizeiii(int, int, int) { ++restest::g_counters.tileSizeCalls; }
void __wrap__Z19QDT_SetLayerPaletteiPKt(int, const u16*) { ++restest::g_counters.paletteCalls; }
void __wrap__Z16renderARenderersv() {}
}

namespace restest {

Bytes MakeTileset(const std::vector<std::array<u32, 4>>& matrices, u32 chars, bool eightBit) {
    const u32 charBytes = eightBit ? 64 : 32;
    // 512 bytes of palette and 8 of header, then 16 per matrix, then the characters. Two matrices
    // and five 8-bit characters take 520 + 32 + 320 = 872 bytes.
    Bytes b(520 + 16 * matrices.size() + charBytes * chars, 0);
    for (int i = 0; i < 256; ++i)
        Put16(b, 2 * i, (i * 37 + 5) & 0x7FFF);  // every colour distinct
    Put16(b, 512, eightBit ? 1 : 0);
    Put16(b, 514, static_cast<u32>(matrices.size()));
    Put16(b, 516, chars);
    for (size_t m = 0; m < matrices.size(); ++m)
        for (int k = 0; k < 4; ++k)
            Put32(b, 520 + 16 * m + 4 * k, matrices[m][k]);
    const size_t at = 520 + 16 * matrices.size();
    // Starting at 1 leaves character 0 blank, and the + 1 keeps every other fill byte in 1 to 255.
    // Character 40 gets 41 in its first half and 280 % 255 + 1 = 26 in its second.
    for (u32 c = 1; c < chars; ++c)
        for (u32 i = 0; i < charBytes; ++i)
            b[at + charBytes * c + i] = static_cast<u8>(i < charBytes / 2 ? (c % 255) + 1 : (c * 7 % 255) + 1);
    return b;
}

std::array<u16, 256> TilesetPalette(const Bytes& t) {
    std::array<u16, 256> p;
    for (int i = 0; i < 256; ++i)
        p[i] = static_cast<u16>(t[2 * i] | t[2 * i + 1] << 8);
    return p;
}

size_t CellsOffset(const LayerSpec& s) {
    // A 20-byte header, 6 bytes per submap, then the three kinds of record. The size_t casts come
    // first so the products are not computed in int.
    return 20 + 6 * size_t(s.width) * s.height + 20 * size_t(s.autostarts) + 8 * size_t(s.rooms) + 16 * size_t(s.rects);
}

Bytes MakeLayer(const LayerSpec& s) {
    // 0xFFFF means no override, and the count then follows from 256 cells per block. Any other
    // value goes into the header as it is, even when it disagrees with the cells.
    const u16 blocks = s.blocksOverride != 0xFFFF ? s.blocksOverride : static_cast<u16>(s.cells.size() / 256);
    Bytes b(CellsOffset(s) + 2 * s.cells.size() + s.typeBytes.size(), 0);
    Put16(b, 0, s.flags);
    Put16(b, 2, s.width);
    Put16(b, 4, s.height);
    Put16(b, 6, blocks);
    Put16(b, 8, s.autostarts);
    Put16(b, 10, s.rooms);
    Put16(b, 12, s.rects);
    Put16(b, 14, s.typeSet);
    Put16(b, 18, s.tileset);
    // A submap past the end of the given list names the block with its own number.
    for (u32 i = 0; i < u32(s.width) * s.height; ++i)
        Put16(b, 20 + 2 * i, i < s.submapBlocks.size() ? s.submapBlocks[i] : i);
    // The records are filled with a marker, so reading them as cells shows.
    for (size_t at = 20 + 6 * size_t(s.width) * s.height; at < CellsOffset(s); ++at)
        b[at] = 0xEE;
    for (size_t i = 0; i < s.cells.size(); ++i)
        Put16(b, CellsOffset(s) + 2 * i, s.cells[i]);
    for (size_t i = 0; i < s.typeBytes.size(); ++i)
        b[CellsOffset(s) + 2 * s.cells.size() + i] = s.typeBytes[i];
    return b;
}

void ResourceTest::SetUp() {
    dir_ = testsupport::MakeTempDir("resources");
    // With an empty folder name the prefix below would become "/", the root of the file system.
    ASSERT_FALSE(dir_.empty());
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s/", dir_.c_str());
    testsupport::ResetMachine();
    GfxRegs::Init();
    HwPalette::Init();
    Oam::Init();
    BgVram::Init(0, 128 * 1024);
    FileManager::Init();
    SetNames({});
    g_counters = Counters();
}

void ResourceTest::TearDown() {
    FileManager::Shutdown();
    // SetNames handed over a pointer into names_, which dies with the fixture.
    SetVostixFilenames(nullptr, 0);
    VRamBank::ResetAll();
    g_pathprefix[0] = 0;
}

void ResourceTest::WriteData(const std::string& name, const Bytes& bytes) {
    testsupport::WriteFile(dir_ + "/" + name, std::string(bytes.begin(), bytes.end()));
}

void ResourceTest::SetNames(const std::vector<std::string>& names) {
    // Each name has a 32-byte slot filled with zeros, and at most 31 bytes are copied in, so a
    // longer name is cut but still terminated. The first given name gets index 1, the default
    // tileset of LayerSpec.
    names_.assign(32 * (names.size() + 1), 0);
    std::strcpy(names_.data(), "no file");
    for (size_t i = 0; i < names.size(); ++i)
        std::strncpy(names_.data() + 32 * (i + 1), names[i].c_str(), 31);
    SetVostixFilenames(names_.data(), static_cast<u32>(names.size() + 1));
}

}  // namespace restest
