// The texture side of the engine's 3D path and the services around it: the
// conversion of 8 x 8 characters into texels, the conversion buffers and
// their transfer into texture and texture-palette memory, the main geometry
// command list with its display-list calls, the screen projection and the
// specular table.
//
// Transfers go straight to texture memory while engine 0 is blanked and
// through the vertical-blank queues otherwise.
//
// The command list is a sequence of entries, each a header word and a body:
// 0x02000000 | n is followed by n words of packed geometry commands, and
// 0x01000000 | n by one word naming a display list of n words. A list's
// address does not fit that word on a 64-bit host, so the word is a handle
// into a table of registered lists, resolved where the list is walked. This
// console draws no 3D: the list is collected, never executed, and restarts at
// every frame begin.
#pragma once
#include "AmbrelG3.h"
#include "AmbrelTypes.h"
#include "Vec3D.h"

namespace Sp {

// One 8 x 8 character into texels, by the flip bits 26-27 of its screen
// entry (0 none, 1 horizontal, 2 vertical, 3 both). 16-colour into 16-colour
// texels: 8 rows of 4 bytes at a stride of 8. 16-colour into 256-colour
// texels: 8 rows of 8 bytes at a stride of 16, texel 0 for pixel 0, else
// palette * 16 + pixel. 256-colour into 256-colour texels: rows of 8 at a
// stride of 16.
typedef void (*Convert16To16Fn)(const u8* src, u8* dst);
typedef void (*Convert16To256Fn)(const u8* src, u8* dst, u32 palette);
typedef void (*Convert256To256Fn)(const u8* src, u8* dst);

void Convert16TileTo16Texels_noflip(const u8* src, u8* dst);
void Convert16TileTo16Texels_hflip(const u8* src, u8* dst);
void Convert16TileTo16Texels_vflip(const u8* src, u8* dst);
void Convert16TileTo16Texels_hvflip(const u8* src, u8* dst);
void Convert16TileTo256Texels_noflip(const u8* src, u8* dst, u32 palette);
void Convert16TileTo256Texels_hflip(const u8* src, u8* dst, u32 palette);
void Convert16TileTo256Texels_vflip(const u8* src, u8* dst, u32 palette);
void Convert16TileTo256Texels_hvflip(const u8* src, u8* dst, u32 palette);
void Convert256TileTo256Texels_noflip(const u8* src, u8* dst);
void Convert256TileTo256Texels_hflip(const u8* src, u8* dst);
void Convert256TileTo256Texels_vflip(const u8* src, u8* dst);
void Convert256TileTo256Texels_hvflip(const u8* src, u8* dst);

extern const Convert16To16Fn g_convert16TileTo16Texels[4];
extern const Convert16To256Fn g_convert16TileTo256Texels[4];
extern const Convert256To256Fn g_convert256TileTo256Texels[4];

// A buffer for size bytes of converted data: a vertical-blank transfer buffer
// while engine 0 is shown; the shared scratch buffer (up to its 8192 bytes) or
// a heap block while it is blanked.
void* GetTexConversionBuffer(u32 size);
// Whether GetTexConversionBuffer(size) would hand out a heap block now, which
// its user frees (TransferTexConversion does so itself when it is handed the
// whole block).
bool TexConversionBufferIsOwned(u32 size);
// Sends a filled buffer to texture memory at texAddr; a heap block of more
// than 8192 bytes handed over while blanked is freed.
void TransferTexConversion(u32 texAddr, const void* buffer, u32 size);
// The same for texture-palette memory; it frees nothing, so palettes come in
// buffers of at most 8192 bytes.
void TransferTexPalConversion(u32 palAddr, const void* buffer, u32 size);
// Bracket a series of transfers while blanked, so they share one begin and
// one end of the bank loads.
void BeginTexConversions();
void EndTexConversions();
void BeginPaletteConversions();
void EndPaletteConversions();

// ---- Command list ----------------------------------------------------------------

enum : u32 {
    kCommandListWords = 65536,
    kInlineHeader = 0x02000000,
    kCallHeader = 0x01000000,
};

// Registered display lists: the handle a call entry carries. 0 is no list.
u32 RegisterDisplayList(const u32* list);
void UnregisterDisplayList(u32 handle);
// The list behind a handle; null for an unknown handle.
const u32* ResolveDisplayList(u32 handle);

// Room for words more words at the list's end; a full list is fatal.
u32* ReserveCommandWords(u32 words);
// Appends an inline entry of count words, or a call of a registered list of
// words words.
void AppendInline(const u32* words, u32 count);
void AppendCall(u32 handle, u32 words);
// The list from its first word up to the write position, and a fresh start.
const u32* CommandListStart();
u32 CommandListWords();
void RestartCommandList();

}  // namespace Sp

// The write position of the main command list.
extern u32* g_maincl;

// Hands the main list to the geometry engine: nothing here draws 3D.
void AsyncGe_Execute();
// Appends the screen's orthographic projection (8 x 6 units, viewport 256 x
// 192) to list and advances it.
void SetupScreenOrthoProjection(u32*& list);
void SetupNNSProjection(u32*& list);

class LightManager {
public:
    static void SetDefaults() {}
    static void ActivateLights(u8) {}
    static void DeactiveLights(u8) {}
    static void ToggleLights(u8) {}
    static void ShiftColors(u8, u16, u16) {}
    static void SetColors(u8, u16) {}
    static void ShiftDirections(u8, Vec3D, u16) {}
    static void SetDirections(u8, Vec3D) {}
    // A new 128-byte shininess table; the caller frees it with delete[].
    static u8* GenerateSpecularTable(u8 exponent);
    static void setSpecularTable(const u8* table);
};
