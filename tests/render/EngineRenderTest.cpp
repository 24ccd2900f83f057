/*
 * Starts the engine's file, register, sprite, palette and DMA modules over freshly reset emulated
 * hardware and compares what the renderers show with the software compositor. A test uploads and
 * draws through the engine, tells the reference through the Note methods which colours its tiles
 * and strips went up with, then calls ExpectFrameMatches, which renders a tick and composites the
 * same emulated memory.
 */
#include "EngineRenderTest.h"

#include <cstdio>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "ResourcesFiles.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "VBlankDma.h"
#include "VRamBank.h"

namespace rendertest {

namespace {

u16 Le16(const u8* p) { return u16(p[0] | p[1] << 8); }

// BGR555 to the sprite palette's display form, worked out channel by channel.
u16 Display(u16 c) {
    const u16 red = c & 31, green = (c >> 5) & 31, blue = (c >> 10) & 31;
    // Bit 0 is the alpha bit: pure green, 0x03E0, becomes 0x07C1.
    return u16(red << 11 | green << 6 | blue << 1 | 1);
}

}  // namespace

void EngineRenderTest::SetUp() {
    RenderTest::SetUp();
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    FS_Init(3);
    FileManager::Init();
    GfxRegs::Init();
    Oam::Init();
    HwPalette::Init();
    VBlankDma::Init();
    bgBank_.reset(new VRamBank(GX_VRAM_BG_128_A));
    objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
    SetVostixFilenames(ResourcesFiles);
}

void EngineRenderTest::TearDown() {
    objBank_.reset();
    bgBank_.reset();
    FileManager::Shutdown();
    RenderTest::TearDown();
}

void EngineRenderTest::NoteLayerTiles(int layer, const Sp::BgTileset* ts) {
    std::array<u16, 256> pal;
    for (int i = 0; i < 256; ++i)
        pal[i] = Le16(ts->file.Bytes() + 2 * i);
    ref_.palettes.push_back(pal);
    // Map entries name tiles with ten bits, so tiles from 1024 on are left out.
    for (u32 t = 0; t < ts->CharCount() && t < 1024; ++t)
        ref_.tilePalette[layer][t] = int(ref_.palettes.size()) - 1;
}

void EngineRenderTest::NoteFrameUpload(const Sp::ObjFrame* f) {
    const u8* file = f->anim->file.Bytes();
    std::array<u16, 256> pal;
    for (int i = 0; i < 256; ++i)
        pal[i] = i == 0 ? 0 : Display(Le16(file + 2 * i));
    ref_.objPalettes.push_back(pal);
    const u32 bytes = u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
    // A strip is 128 bytes, and a partial last one counts: 300 bytes mark three strips.
    for (u32 k = 0; k * 128 < bytes; ++k) {
        Reference::Strip& s = ref_.strips[0][f->firstName + k];
        s.written = true;
        s.vramOffset = (f->firstName + k) * 128;
        s.palette = int(ref_.objPalettes.size()) - 1;
    }
}

void EngineRenderTest::NoteResidentFrames() {
    for (const auto& bucket : Sp::ObjFrame::s_hashTable)
        for (const Sp::ObjFrame* f = bucket.head; f; f = f->next)
            NoteFrameUpload(f);
}

EngineRenderTest::Shown EngineRenderTest::ExpectFrameMatches(int frame) {
    const Image actual = Frame();
    // Composite reads registers and memory as they stand now, so nothing may change them after the
    // frame is drawn.
    const Image expected = Composite(ref_);
    const Difference d = Compare(expected, actual, 0);
    EXPECT_EQ(d.pixelsOver, 0) << "frame " << frame << ": " << Describe(d);
    Reference layerOnly = ref_;
    for (auto& t : layerOnly.strips)
        t.fill(Reference::Strip());
    const Image background = Composite(layerOnly);
    Shown shown;
    for (size_t i = 0; i < expected.pixels.size(); ++i) {
        shown.layerPixels += background.pixels[i] == Rgb() ? 0 : 1;
        // A sprite pixel counts only where it changes the final colour; one hidden by a layer adds
        // nothing.
        shown.spritePixels += background.pixels[i] == expected.pixels[i] ? 0 : 1;
    }
    return shown;
}

}  // namespace rendertest
