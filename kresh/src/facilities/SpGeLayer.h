// A tiled background layer (LAYER) drawn by the 3D geometry engine: the
// 16 x 16 cells in view live as textures of the layer's Sp::GeTileset, and a
// display list holds one textured quad per visible non-empty cell. A 2 x 2
// matrix and a position place the layer (rotated, scaled, wrapped with flags 4
// and 8), and an optional vertex function can move every grid corner.
//
// Layer points are pixels from the layer's bottom-left corner with y up;
// cells are addressed by column and row in 16-pixel units from there. The
// screen of cells is rebuilt incrementally as the view moves, at most one
// layer per engine frame, first come first served.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "File.h"
#include "IntrusiveList.h"
#include "Math.h"

struct LAYER;

namespace Sp {

class GeTileset;

class GeLayer {
public:
    enum : u32 {
        kWrapX = 4,
        kWrapY = 8,
        kSlotWords16 = 16,
        kSlotWords256 = 15,
    };
    typedef void (*VertexFunction)(void* arg, Vec2D& pos, unsigned long& value);
    struct CellRect {
        s32 x0, y0, x1, y1;  // x1 and y1 exclusive
        bool operator==(const CellRect& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
        u32 Width() const { return u32(x1 - x0); }
        u32 Height() const { return u32(y1 - y0); }
    };

    GeLayer();
    GeLayer(const FileRef<LAYER>& file, u32 capacity);
    GeLayer(const char* fileName, u32 capacity);
    ~GeLayer();

    // (Re)binds the layer: its tileset is the one the file names. capacity is
    // the most cells a screen may hold.
    void Init(const FileRef<LAYER>& file, u32 capacity);
    void Shutdown();

    void SetVertexFunction(VertexFunction fn, void* arg);
    // The layer's bottom-left corner at pos (centred pixels, y up) through m.
    void SetTransform(const MtxFx22& m, const Vec2D& pos, u32 flags);
    // Its top-left corner at screen pixel pos (top-left origin, y down)
    // through the transpose of m.
    void SetTransform2(const MtxFx22& m, const Vec2D& pos, u32 flags);
    void DoSetTransform(const MtxFx22& m, const Vec2D& pos, u32 flags);

    // Appends the layer to the main command list; alpha 0 draws nothing.
    void Draw(fx32 depth, u32 paletteAddr, u32 colour, u32 polygonId, u32 unused, u32 alpha);

    void AddToRebuildQueue();
    void RebuildScreen();
    void RebuildDL();
    static void CycleRebuildQueue();

    bool InRebuildQueue() const;
    u32 DisplayListHandle() const { return m_dlHandle; }
    u32 SlotWords() const;

    FileRef<LAYER> layer;
    u32 submapBlocksAt;
    u32 cellWordsAt;
    u16 matrixIdMask;
    u16 widthSubmaps;
    u16 heightSubmaps;
    GeTileset* tileset;
    VertexFunction vertexFunction;
    void* vertexFunctionArg;
    u32 capacity;
    u32 margin;
    CellRect builtRect;
    u32 builtFlags;
    u16* screen;
    CellRect wantedRect;
    u32 wantedFlags;
    u16* backScreen;
    u32* m_pDL;
    u32 m_dlSize;
    u32 m_dlMaxSize;
    u32 paletteBase;
    GeLayer* queueNext;
    GeLayer* queuePrev;
    MtxFx22 matrix;
    Vec2D position;

private:
    GeLayer(const GeLayer&) = delete;
    GeLayer& operator=(const GeLayer&) = delete;

    void Clear();
    u16 CellAt(s32 x, s32 y, u32 flags) const;
    void WriteSlotVertices(u32* slot, const u32 vertices[4]) const;

    u32 m_dlHandle;
};

typedef IntrusiveList<GeLayer, &GeLayer::queueNext, &GeLayer::queuePrev> GeLayerQueue;
extern GeLayerQueue g_rebuildGeLayers;

}  // namespace Sp
