/*
 * Builds ANIM files in memory and gives tests an engine to load and draw them with. WriteAnim
 * first fixes where each block goes, then fills the bytes; the offset helpers find the same places
 * again so that a test can alter them. A Machine must exist before files are loaded or frames run,
 * since it sets up the registers, the sprite bank and the folder that Put writes to.
 */
#include "AnimTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "Oam.h"
#include "RunConsole.h"
#include "SpObjAnim.h"

namespace animtest {

namespace {

// The ANIM layout.
const u32 kHeader = 528, kRecord = 12, kFrameFixed = 34;

u32 Align(u32 v, u32 to) { return (v + to - 1) / to * to; }

}  // namespace

void Put16(Bytes& b, u32 at, u16 v) {
    b[at] = u8(v);
    b[at + 1] = u8(v >> 8);
}
void Put32(Bytes& b, u32 at, u32 v) {
    for (u32 i = 0; i < 4; ++i)
        b[at + i] = u8(v >> (8 * i));
}
// The top byte is cast before the shift because a byte promotes to int, where a value of 128 or
// more would reach the sign bit.
u32 Get32(const Bytes& b, u32 at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | u32(b[at + 3]) << 24; }

u32 RecordAt(u32 frame) { return kHeader + kRecord * frame; }
u32 FrameDataAt(const Bytes& file, u32 frame) { return Get32(file, RecordAt(frame)); }
u32 CellWordAt(const Bytes& file, u32 frame, u32 cell) {
    const u32 at = FrameDataAt(file, frame);
    // A frame stores all x values, then all y values, then the cell words, hence 4 bytes skipped
    // per cell. The count comes from the file, so changing it first moves the result.
    return at + kFrameFixed + 4 * file[at + 32] + 2 * cell;
}

Bytes WriteAnim(const AnimSpec& spec) {
    const u32 frames = u32(spec.frames.size());
    std::vector<u32> dataAt(frames), charsAt(frames);
    u32 at = kHeader + kRecord * frames;
    // Sharing frames get no space of their own. Four frames with 3, shared, 0 and 1 cells start at
    // 528 + 48 = 576: data goes to 576, 628 and 664, ends at 704, and the characters start at 768.
    for (u32 f = 0; f < frames; ++f) {
        if (spec.frames[f].sharesFrame >= 0)
            continue;
        dataAt[f] = at;
        at = Align(at + kFrameFixed + 6 * u32(spec.frames[f].cells.size()), 4);
    }
    const u32 charData = Align(at, 128);
    u32 c = 0;
    for (u32 f = 0; f < frames; ++f) {
        if (spec.frames[f].sharesFrame >= 0)
            continue;
        charsAt[f] = c;
        c = Align(c + u32(spec.frames[f].chars.size()), 128);
    }

    Bytes file(charData + c, 0);
    for (u32 i = 0; i < 256; ++i)
        Put16(file, 2 * i, spec.palette[i]);
    Put16(file, 518, u16(frames));
    Put32(file, 520, charData);
    for (u32 f = 0; f < frames; ++f) {
        // sharesFrame must name a frame that has its own data, as a sharing frame's dataAt stays
        // 0. It may name a later one, because all offsets are already known.
        const u32 src = spec.frames[f].sharesFrame >= 0 ? u32(spec.frames[f].sharesFrame) : f;
        const FrameSpec& fs = spec.frames[src];
        Put32(file, RecordAt(f), dataAt[src]);
        Put32(file, RecordAt(f) + 4, charsAt[src]);
        Put32(file, RecordAt(f) + 8, u32(fs.chars.size()));
        if (src != f)
            continue;
        const u32 d = dataAt[f], n = u32(fs.cells.size());
        for (u32 r = 0; r < 3; ++r) {
            Put16(file, d + 2 * r, u16(fs.left[r]));
            Put16(file, d + 6 + 2 * r, u16(fs.right[r]));
            Put16(file, d + 12 + 2 * r, u16(fs.top[r]));
            Put16(file, d + 18 + 2 * r, u16(fs.bottom[r]));
        }
        file[d + 32] = u8(n);
        for (u32 i = 0; i < n; ++i) {
            const CellSpec& cs = fs.cells[i];
            Put16(file, d + kFrameFixed + 2 * i, u16(cs.x));
            Put16(file, d + kFrameFixed + 2 * n + 2 * i, u16(cs.y));
            // Offset 16, shape 2, size 1 in 256 colours gives 0x9810. Nothing is masked, so an
            // offset above 1023 would spill into the shape bits.
            Put16(file, d + kFrameFixed + 4 * n + 2 * i,
                  u16(cs.offset | cs.shape << 10 | cs.size << 12 | (fs.is256 ? 0x8000 : 0)));
        }
        // With no characters the start may equal the file's size, which must not be indexed.
        if (!fs.chars.empty())
            std::memcpy(&file[charData + charsAt[f]], fs.chars.data(), fs.chars.size());
    }
    return file;
}

Bytes TestChars(u32 count, int seed) {
    Bytes b(count);
    // The remainder is 0 to 254, so adding 1 keeps every byte off the transparent 0.
    for (u32 i = 0; i < count; ++i)
        b[i] = u8(1 + (i * 7 + u32(seed) * 31 + i / 64) % 255);
    return b;
}

Machine::Machine() {
    testsupport::ResetMachine();
    GfxRegs::Init();
    // Start-up leaves both engines blanked in both buffers; two finished
    // frames later nothing is.
    GfxRegs::EndFrame();
    GfxRegs::EndFrame();
    Oam::Init();
    objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));

    dir_ = testsupport::MakeTempDir("anim");
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s/", dir_.c_str());
    FS_Init(3);
    FileManager::Init();
}

Machine::~Machine() {
    // Shuts the file cache before giving back the bank, the reverse of the constructor's order.
    FileManager::Shutdown();
    objBank_.reset();
}

void Machine::Put(const std::string& name, const Bytes& bytes) {
    FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
    // A failed assertion leaves only this method; the calling test runs on.
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
}

void RunFrame(const std::function<void()>& update, u32 blank) {
    Game::BeginFrameHooks();
    update();
    // Blanking comes after the update's draws and before the end hooks, so the frame ends with
    // drawn sprites on a blanked engine.
    for (u32 e = 0; e < 2; ++e)
        if (blank & (1u << e))
            GfxRegs::Blank(e, 0);
    Game::EndFrameHooks();
}

}  // namespace animtest
