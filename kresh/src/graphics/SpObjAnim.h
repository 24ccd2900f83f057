// Sprite animations and their frames.
//
// An ANIM file holds a 256-colour palette and a list of frames, each a set of
// hardware sprite cells with their characters and three collision rects.
// Sp::ObjAnim is such a file bound to one display engine; Sp::ObjFrame is one
// of its frames resident in that engine's sprite VRAM. Both are shared through
// 64-bucket caches and counted: Load hands out one more reference, and the
// caller gives it back with Release.
//
// Drawing a frame puts its cells into the engine's sprite table and holds the
// frame (as references) for two more frame ends, so its characters stay in
// VRAM while the table built from them is still on screen. The object model
// loads, draws and releases a frame every game frame; the holds alone keep it
// resident from one frame to the next.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "File.h"
#include "IntrusiveList.h"
#include "Math.h"

// The ANIM resource: a file's bytes, read field by field at their offsets.
struct ANIM;

namespace Sp {

// Cell sizes and sprite-table bits by 4 x shape + size (square 0, wide 1,
// tall 2; sizes 0-3).
extern const u8 g_oamWidths[12];
extern const u8 g_oamHeights[12];
extern const u8 g_oamHalfWidths[12];
extern const u8 g_oamHalfHeights[12];
struct OamShapeBits {
    u16 attr0;  // shape in bits 14-15
    u16 attr1;  // size in bits 14-15
};
extern const OamShapeBits g_oamShapes[12];

class ObjAnim {
public:
    enum : u32 { kBuckets = 64 };

    // The shared animation of this file on this engine, with one more
    // reference, or a new one. A file too short for its header or its frame
    // records is fatal, naming the file.
    static ObjAnim* Load(u32 engine, const FileRef<ANIM>& file);
    // One reference fewer; the last one deletes the animation.
    void Release();

    ~ObjAnim();

    u32 FrameCount() const;

    // Collision rect `rect` (0 feet, 1 body, 2 attack) of frame `frame`, read
    // from the file's frame table without building the frame (no sprite
    // memory, no palette upload): offsets about the object's position,
    // inclusive bounds. A frame past the count, or a frame whose rect block
    // lies past the file's end, or a rect above 2 is fatal naming the file.
    void GetFrameRect(u32 frame, u32 rect, s16* left, s16* right, s16* top, s16* bottom) const;

    u32 engine;
    FileRef<ANIM> file;
    u32 hash;
    ObjAnim* next;
    ObjAnim* prev;
    u32 refCount;

    typedef IntrusiveList<ObjAnim, &ObjAnim::next, &ObjAnim::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    ObjAnim(u32 engine, const FileRef<ANIM>& file, u32 hash);
    ObjAnim(const ObjAnim&) = delete;
    ObjAnim& operator=(const ObjAnim&) = delete;
};

class ObjFrame {
public:
    enum : u32 {
        kBuckets = 64,
        kEngines = 2,
        kHeldFrameEnds = 2,
        // Draw flags.
        kFlipH = 0x1,
        kFlipV = 0x2,
        kSemiTransparent = 0x100,
        kNoDoubleSize = 0x200,  // matrix draws only
    };

    // The shared resident frame, with one more reference, or a new one,
    // uploaded at once: the animation's palette into the main sprite palette,
    // then the characters into sprite VRAM. A frame index past the frame
    // count, or frame data that does not fit the file, is fatal.
    static ObjFrame* Load(u32 engine, ObjAnim* anim, u32 frameIndex);
    // One reference fewer; the last one deletes the frame.
    void Release();

    ~ObjFrame();

    // position in fx32 screen pixels; palette 0-15; flags kFlipH, kFlipV,
    // kSemiTransparent; priority 0-3; softPriority 0-31 (the order of
    // Oam::Insert).
    void Draw(const Vec2D& position, u32 palette, u32 flags, u32 priority, u32 softPriority);
    // The same through a 2 x 2 matrix; kNoDoubleSize turns the double-size
    // area off.
    void Draw(const MtxFx22& matrix, const Vec2D& position, u32 palette, u32 flags, u32 priority, u32 softPriority);

    // Collision rect 0 (feet), 1 (body) or 2 (attack) about the object's
    // position, inclusive bounds.
    void GetRect(u32 rect, s16* left, s16* right, s16* top, s16* bottom) const;
    u32 CellCount() const;

    // Frame hooks of the game loop.
    static void BeginEngineFrame();
    // Gives up the holds of every drawn frame on both engines, so no frame
    // outlives the files it was read from when the game shuts down.
    static void DropAllHolds();
    static void EndEngineFrame();

    u32 engine;
    ObjAnim* anim;
    u32 frameIndex;
    u32 hash;
    ObjFrame* next;
    ObjFrame* prev;
    u32 refCount;
    ObjFrame* drawnNext;
    ObjFrame* drawnPrev;
    u32 holds;
    const u8* record;     // the frame's 12-byte record in the file
    const u8* frameData;  // the frame data
    u32 is256;
    u32 firstName;

    typedef IntrusiveList<ObjFrame, &ObjFrame::next, &ObjFrame::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    ObjFrame(u32 engine, ObjAnim* anim, u32 frameIndex, u32 hash);
    ObjFrame(const ObjFrame&) = delete;
    ObjFrame& operator=(const ObjFrame&) = delete;

    u16 ShownCell(u32 cell) const;
    static void DropHolds(u32 engine);
    void Hold();

    u32 m_nameCount;  // names taken from the allocator
    u32 m_nameShift;  // the allocator's name size exponent at upload
};

// One list of drawn frames per engine, oldest first.
typedef IntrusiveList<ObjFrame, &ObjFrame::drawnNext, &ObjFrame::drawnPrev> DrawnObjFrames;
extern DrawnObjFrames g_drawnObjFrames[ObjFrame::kEngines];

}  // namespace Sp
