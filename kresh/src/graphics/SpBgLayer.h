// Background layers: a LAYER file shown on one hardware background. Only the
// rectangle of characters the screen can see is kept, in a screen buffer that
// is rebuilt when the view crosses a 16-pixel cell boundary; with a streaming
// tileset the characters that come into view are mapped, and those that
// leave unmapped, at the end of the frame.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "File.h"
#include "Math.h"
#include "SpBgTileset.h"
#include "SpLayerFile.h"

namespace Sp {

class BgLayer {
public:
    enum Flags : u32 {
        kScreenResident = 1,
        kAffine = 2,
        kLargeAffine = 4,
    };
    enum RepeatFlags : u32 {
        kRepeatX = 4,
        kRepeatY = 8,
    };

    BgLayer();
    BgLayer(u32 engine, u32 bg, const FileRef<LAYER>& file, u32 flags, u32 maxVisibleTiles);
    BgLayer(u32 engine, u32 bg, const char* fileName, u32 flags, u32 maxVisibleTiles);
    ~BgLayer();
    BgLayer(const BgLayer&) = delete;
    BgLayer& operator=(const BgLayer&) = delete;

    void Init(u32 engine, u32 bg, const FileRef<LAYER>& file, u32 flags, u32 maxVisibleTiles);
    // This frame's view: the screen position of the layer's origin under the
    // matrix. The last call of a frame wins.
    void SetTransform(const MtxFx22& matrix, const Vec2D& position, u32 repeatFlags);
    // Shows the layer this frame; the second value is not used.
    void Draw(u32 priority, u32 unused = 0) const;
    void Shutdown();

    static void BeginEngineFrame();
    static void EndEngineFrame();

    // Read access for the scroll layer, the collision layer and tests.
    const FileRef<LAYER>& GetFile() const { return file; }
    const LayerInfo& GetInfo() const { return m_info; }
    const BgTileset* GetTileset() const { return tileset; }
    u32 GetScreenBase() const { return screenBase; }
    u32 GetScreenSizeBits() const { return screenSizeBits; }
    fx32 GetScrollX() const { return hardwareScrollX; }
    fx32 GetScrollY() const { return hardwareScrollY; }
    // The rect now shown, in characters.
    void GetShownRect(s32& x0, s32& y0, s32& x1, s32& y1) const;
    bool IsQueued() const { return m_queued; }

    u32 engine, bg;
    u32 flags;
    FileRef<LAYER> file;
    const u8* submapBlocks;  // the file's submapBlock table (u16, read through ReadLE16)
    const u8* cellWords;
    u16 matrixIdMask;
    fx32 originX, originY;
    BgTileset* tileset;
    const u8* matrices;
    u32 widthLog2, heightLog2;
    u32 width, height, entries;
    u16* physicalScreen;
    u32 screenBase;
    u32 screenSizeBits;
    s32 shownX0, shownY0, shownX1, shownY1;
    u32 shownRepeatFlags;
    u32* currentLogicalScreen;
    s32 rectX0, rectY0, rectX1, rectY1;
    u32 repeatFlags;
    u32* nextLogicalScreen;
    MtxFx22 hardwareMatrix;
    fx32 hardwareScrollX, hardwareScrollY;
    BgLayer* changedNext;
    BgLayer* changedPrev;

private:
    void Clear();
    void BuildLogical(u32* out, s32 x0, s32 y0, s32 x1, s32 y1, u32 repeat) const;
    const u8* ShownMatrix(u32 cell) const;
    u32 ShownCharacter(const u8* matrix, u32 k) const;
    void BuildPhysical(const u32* logical, s32 rectWidth, s32 rectHeight);
    void WritePhysical();
    void WriteResidentMap();
    void Enqueue();
    void Dequeue();
    void MapBands(bool map);
    void Present();

    LayerInfo m_info;
    bool m_queued;
};

}  // namespace Sp
