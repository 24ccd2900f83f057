/*
 * Copies colours and layer settings out of a scene file held in memory. Each reader first has
 * Require check that the file reaches the end of its fields, then reads them as little-endian
 * values at fixed offsets. Colours pass through a local array into HwPalette; priority and scroll
 * factors are returned to the caller.
 */
#include "SpScene.h"

#include "HwPalette.h"
#include "LittleEndian.h"
#include "Panic.h"

namespace {

const char kScenePath[] = "kresh/src/SpScene.cpp";

const u8* Bytes(const SCENE* scene) { return reinterpret_cast<const u8*>(scene); }

// Every reader needs the scene to reach its field: a shorter file stops the
// game naming the file, instead of reading past it.
void Require(const SCENE* scene, u32 bytes, const char* what) {
    const u32 size = FileManager::GetSize(scene);
    if (!scene || size < bytes)
        Panicf("Scene \"%s\" is %u bytes long, too short for its %s (%u bytes)", FileManager::GetFilename(scene),
               size, what, bytes);
}


void ReadColours(const SCENE* scene, u32 at, u32 count, u16* out) {
    for (u32 i = 0; i < count; ++i)
        out[i] = ReadLE16(Bytes(scene) + at + 2 * i);
}

// Hands bg back so that the check can sit inside an offset expression. Without it, bg 2 would read
// bytes that belong to neither background.
u32 CheckedBg(const SCENE* scene, u32 bg) {
    if (bg > 1)
        Panicf("Scene \"%s\" holds settings of backgrounds 0 and 1 only, not of %u", FileManager::GetFilename(scene),
               bg);
    return bg;
}

}  // namespace

namespace Sp {

void LoadSceneBgPalette(u32 engine, const SCENE* scene) {
    Require(scene, kScenePaletteBytes, "palettes");
    u16 colours[256];
    ReadColours(scene, kSceneBgColoursAt, 256, colours);
    HwPalette::SetBgColors(engine, 0, colours, 256);
}

void LoadSceneObjPalette(u32 engine, const SCENE* scene) {
    Require(scene, kScenePaletteBytes, "palettes");
    u16 colours[256];
    ReadColours(scene, kSceneObjColoursAt, 256, colours);
    HwPalette::SetObjColors(engine, 0, colours, 256);
}

void LoadSceneBgPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank) {
    Require(scene, kScenePaletteBytes, "palettes");
    // Bank 15 is the last that fits: its colours end at 16 * 15 + 16 = 256.
    PanicUnless(sourceBank < 16 && targetBank < 16, kScenePath, 66, "sourceBank < 16 && targetBank < 16");
    u16 colours[16];
    // A bank is 16 colours of 2 bytes: source bank 3 starts 96 bytes into the colours, while
    // target bank 2 starts at palette entry 32.
    ReadColours(scene, kSceneBgColoursAt + 32 * sourceBank, 16, colours);
    HwPalette::SetBgColors(engine, 16 * targetBank, colours, 16);
}

void LoadSceneObjPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank) {
    Require(scene, kScenePaletteBytes, "palettes");
    PanicUnless(sourceBank < 16 && targetBank < 16, kScenePath, 75, "sourceBank < 16 && targetBank < 16");
    u16 colours[16];
    ReadColours(scene, kSceneObjColoursAt + 32 * sourceBank, 16, colours);
    HwPalette::SetObjColors(engine, 16 * targetBank, colours, 16);
}

u8 GetSceneLayerPriority(const SCENE* scene, u32 bg) {
    Require(scene, kScenePriorityBytes, "layer priorities");
    return Bytes(scene)[kScenePriorityAt + CheckedBg(scene, bg)];
}

fx32 GetSceneScrollFactorX(const SCENE* scene, u32 bg) {
    Require(scene, kSceneBytes, "scroll factors");
    // The cast to signed comes before the shift so that a negative factor stays negative. For
    // example 0x00018000, 1.5 in 16.16, becomes 0x1800, 1.5 with 12 fraction bits.
    return static_cast<s32>(ReadLE32(Bytes(scene) + kSceneScrollXAt + 4 * CheckedBg(scene, bg))) >> 4;
}

fx32 GetSceneScrollFactorY(const SCENE* scene, u32 bg) {
    Require(scene, kSceneBytes, "scroll factors");
    return static_cast<s32>(ReadLE32(Bytes(scene) + kSceneScrollYAt + 4 * CheckedBg(scene, bg))) >> 4;
}

}  // namespace Sp
