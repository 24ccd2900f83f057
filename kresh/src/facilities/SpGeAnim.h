// Sprite animations (ANIM) drawn by the 3D geometry engine: each frame's
// cells become textures once, and a display list of one textured quad per
// cell; a draw appends a short block to the main command list that places
// the frame (matrix, depth, colour, alpha, polygon id) and calls the list.
// Animations and frames are shared through 64-bucket caches and counted
// (Release gives a reference back); a drawn frame stays held for two more
// frame ends, as sprite frames are.
//
// Positions are fx32 pixels from the screen centre with y up (Draw2 takes
// them from the top-left with y down).
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "File.h"
#include "IntrusiveList.h"
#include "Math.h"
#include "Vec3D.h"

struct ANIM;

namespace Sp {

// Cell shapes by size + 4 x shape: characters, and log2 of the width and
// height in characters (the geometry engine's texture-size codes).
extern const u8 g_objNumChars[12];
extern const u8 g_objCharWidthExps[12];
extern const u8 g_objCharHeightExps[12];
// Width and height of each cell shape in fx32 pixels.
extern const Vec2D g_objSizes[12];

class GeAnim {
public:
    enum : u32 { kBuckets = 64, kPaletteBytes = 32 };

    // The shared animation of the file with one more reference, or a new
    // one. A file too short for its header or frame records is fatal.
    static GeAnim* Load(const FileRef<ANIM>& file);
    void Release();

    u32 FrameCount() const;

    FileRef<ANIM> file;
    u32 hash;
    GeAnim* next;
    GeAnim* prev;
    u32 refCount;
    u32 paletteAddr;  // 16 grey shades in texture-palette memory

    typedef IntrusiveList<GeAnim, &GeAnim::next, &GeAnim::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    GeAnim(const FileRef<ANIM>& file, u32 hash);
    ~GeAnim();
    GeAnim(const GeAnim&) = delete;
    GeAnim& operator=(const GeAnim&) = delete;
};

class GeFrame {
public:
    enum : u32 {
        kBuckets = 64,
        kHeldFrameEnds = 2,
        kFlipH = 1,
        kFlipV = 2,
        kDrawWords = 21,  // command-list words a draw appends
    };

    // The shared frame with one more reference, or a new one, its cells
    // converted and sent to texture memory. A frame index past the count, or
    // frame data or characters outside the file, is fatal naming the file.
    static GeFrame* Load(GeAnim* anim, u32 frameIndex);
    void Release();

    // m places the frame (flags kFlipH and kFlipV negate its first and second
    // row); pos in centred fx32 pixels; paletteAddr a texture-palette address
    // in bytes; colour 0xRRGGBB; alpha 0-31 (0 draws nothing); polygonId 0-63.
    void Draw(const MtxFx22& m, const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour, u32 alpha,
              u32 polygonId);
    // In the current 3D space; pos in world units, one unit 32 pixels.
    void Draw(const MtxFx33& m, const Vec3D& pos, u32 paletteAddr, u32 flags, u32 colour, u32 alpha, u32 polygonId);
    // pos in screen pixels from the top-left, y down.
    void Draw2(const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour, u32 alpha, u32 polygonId);
    void Draw2(const MtxFx22& m, const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour, u32 alpha,
               u32 polygonId);

    // Frame hooks of the game loop. The begin hook also restarts the main
    // command list, which nothing here executes.
    static void BeginEngineFrame();
    static void EndEngineFrame();

    u32 CellCount() const;
    // The display list's handle in the command list's table.
    u32 DisplayListHandle() const { return m_dlHandle; }

    GeAnim* anim;
    u32 frameIndex;
    u32 hash;
    GeFrame* next;
    GeFrame* prev;
    u32 refCount;
    const u8* frameData;
    u8 is256;
    GeFrame* drawnNext;
    GeFrame* drawnPrev;
    u32 holdCount;
    u32* texelAddrs;
    u32 m_dlSize;
    u32* m_pDL;

    typedef IntrusiveList<GeFrame, &GeFrame::next, &GeFrame::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    GeFrame(GeAnim* anim, u32 frameIndex, u32 hash);
    ~GeFrame();
    GeFrame(const GeFrame&) = delete;
    GeFrame& operator=(const GeFrame&) = delete;

    u16 CellWord(u32 cell) const;
    u32 CellBytes(u32 cell) const;
    void BuildDisplayList();
    void AppendDraw(u32 command, const u32* matrix, u32 paletteAddr, u32 colour, u32 alpha, u32 polygonId);
    void Hold();

    u32 m_dlHandle;
};

typedef IntrusiveList<GeFrame, &GeFrame::drawnNext, &GeFrame::drawnPrev> DrawnGeFrames;
extern DrawnGeFrames g_drawnGeFrames;

// A frame's characters into whole texel rows, cell by cell: count cell words,
// characters and texels both starting at each cell's offset (32-byte units).
void ConvertFrameImageToTexels16(const void* chars, const u16* cells, u32 count, void* dest);
void ConvertFrameImageToTexels256(const void* chars, const u16* cells, u32 count, void* dest);

}  // namespace Sp
