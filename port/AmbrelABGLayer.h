// The background renderer: the main engine's BG0 and BG1 drawn as 256-colour
// text backgrounds with OpenGL ES 1.1.
//
// Each layer keeps its tiles converted to RGBA5551 in a 256 x 256 texture
// (tile n at x = (n mod 32) * 8, y = (n div 32) * 8), converted through the
// layer's own palette when the tile is written and sent to GL in bands of
// 8 rows, only the bands that changed; the screen map, scroll, size
// and priority are read from the emulated registers and VRAM every frame and
// drawn as a grid of 41 x 31 quads that covers the screen at any scroll.
//
// The grid's arrays are rebuilt and sent to GL only when what they are made
// of changed: the vertices when the fine scroll (the low 3 bits) or the
// priority (the depth) changed, the texture coordinates when a visible map
// entry changed. They are single-precision floats: every coordinate, depth
// and texture coordinate is a multiple of 1/65536 well inside float's
// precision, so the vertices are the very values the 16.16 form gives.
//
// Only the quads that can show are drawn: the index list leaves out quads of
// wholly transparent tiles (the alpha test would discard every fragment),
// quads off the screen and quads wholly behind opaque quads of a nearer
// layer (every fragment would fail the depth test). The picture is the one
// the whole grid gives; only fewer triangles reach the rasteriser.
//
// A layer with many quads to draw is drawn instead from a texture composed
// from its tiles: the screen map at the map's size (256 or 512 texels each
// way), each cell drawn into it through a framebuffer object with the
// grid's texture coordinates when it comes into view or its entry or tile
// changed. The frame then draws that texture as one quad of the grid's
// extent (328 x 248 from the fine scroll), the coarse scroll in its texture
// coordinates and repeat wrapping giving the map's wrap-around, at the
// layer's depth: every pixel samples the very texel the grid's quad would.
#pragma once
#include <GLES/gl.h>

#include "AmbrelTypes.h"

class ABGLayer {
public:
    enum : u32 {
        kColumns = 41,
        kRows = 31,
        kQuads = kColumns * kRows,  // 1271
        kIndices = kQuads * 6,      // 7626
        kTextureSize = 256,
        kMaxTiles = 1024,
    };

    explicit ABGLayer(u32 layer);
    ~ABGLayer();

    // Converts one 8 x 8 tile of 8-bit palette indices into the staging image.
    void markDirtyChar(u32 tileNumber, const u8* source);
    // 256 BGR555 colours; colour 0 is always transparent. Tiles already
    // converted keep their colours.
    void setPalette(const u16* colours);
    void setTileByteSize(u32 size) { m_tileByteSize = size; }
    u32 getTileByteSize() const { return m_tileByteSize; }
    void setScreenByteSize(u32 size) { m_screenByteSize = size; }
    u32 getScreenByteSize() const { return m_screenByteSize; }
    void renderLayer(u32 priority);

    // The CPU half of a frame: reads the registers and the map window for a
    // draw at this priority. True when the layer would draw anything other
    // than what it drew last (scroll, priority, map window, tiles, or it has
    // not drawn yet).
    bool prepareLayer(u32 priority);
    // How opaque the quads of the grid are as prepared (row by row, 41 a
    // row): kClear (all texels transparent), kMixed or kOpaque; and the
    // grid's origin on screen (-(scroll & 7)) and depth.
    enum : u8 { kClear = 0, kMixed = 1, kOpaque = 2 };
    const u8* quadOpacity() const { return m_quadOpacity; }
    s32 originX() const { return -static_cast<s32>(m_hofs & 7); }
    s32 originY() const { return -static_cast<s32>(m_vofs & 7); }
    s32 depth() const { return static_cast<s32>(20464 - 16 * (m_layer + 256 * m_priority)); }
    bool hasMap() const { return m_screenMap != nullptr; }
    // True when every pixel of the screen rectangle [x0, x1) x [y0, y1)
    // (already clipped to the screen, not empty) lies on an opaque quad.
    bool coversOpaque(s32 x0, s32 y0, s32 x1, s32 y1) const;
    // Draws the prepared layer, leaving out the quads that cannot show; nearer
    // lists the layers drawn in front of it this frame (none: null).
    void drawPrepared(const ABGLayer* const* nearer, u32 nearerCount);
    // Quads drawn in the last frame the layer was drawn.
    u32 drawnQuads() const { return m_drawnQuads; }
    // Bands of 8 texture rows (32 tiles, one row of the texture's tile grid)
    // sent to GL so far, and how many bytes.
    u32 bandUploads() const { return m_bandUploads; }
    u64 uploadedBytes() const { return m_uploadedBytes; }
    // In how many frames the layer sent vertices and texture coordinates to GL
    // (the grid's arrays, or the composed path's quad and cells).
    u32 vertexUploads() const { return m_vertexUploads; }
    u32 texCoordUploads() const { return m_texCoordUploads; }

private:
    ABGLayer(const ABGLayer&) = delete;
    ABGLayer& operator=(const ABGLayer&) = delete;

    void initLayer();
    void createLayerVBOs();
    void deleteLayerVBOs();
    void updateTilemap();
    // Reads the visible window of the screen map; true when it differs from
    // the entries the texture coordinates were last built from.
    bool updateLayerMapCache();
    void buildLayerVertexArray();
    void buildLayerTextureCoordArray();
    void renderLayerVBOs(u32 count);
    void buildQuadOpacity();
    // Builds the list of the grid's quads that can show into the second
    // half of m_drawIndices; how many.
    u32 listQuads(const ABGLayer* const* nearer, u32 nearerCount);
    // The composed path; false when it is not available (no framebuffer
    // objects), and nothing was drawn.
    bool renderComposed();
    bool createComposed(u32 width, u32 height);
    void deleteComposed();

    u32 m_layer;
    u32 m_hofs = 0;
    u32 m_vofs = 0;
    u32 m_screenByteSize = 0;
    u32 m_tileByteSize = 0;
    GLuint m_texture = 0;
    u16* m_staging = nullptr;
    const u8* m_screenMap = nullptr;
    u16* m_indices = nullptr;
    GLfloat* m_vertices = nullptr;
    GLfloat* m_texCoords = nullptr;
    GLuint m_vertexBuffer = 0;
    GLuint m_texCoordBuffer = 0;
    GLuint m_indexBuffer = 0;
    u32 m_screenSize = 0;
    u32 m_priority = 0;
    u16 m_mapCache[kRows * kColumns] = {};
    u16 m_palette[256] = {};
    u32 m_dirtyBands = 0;              // bit b: tiles 32b to 32b + 31 changed since the last upload
    u8 m_tileOpacity[kMaxTiles] = {};  // kClear, kMixed or kOpaque per converted tile
    u8 m_quadOpacity[kQuads] = {};
    bool m_opacityBuilt = false;
    // The index list of the quads drawn, and how many of them are in the
    // index buffer now.
    u16* m_drawIndices = nullptr;
    u32 m_drawnQuads = 0;
    bool m_indicesSent = false;
    u32 m_sentQuads = 0;  // quads in the index buffer
    // A frame was drawn and nothing it was made of has changed since.
    bool m_drawnValid = false;
    bool m_changedSinceDrawn = true;  // the map window changed since the last drawn frame
    u32 m_drawnFineX = 0, m_drawnFineY = 0, m_drawnPriority = 0;

    // The composed texture, its framebuffer and size (0: none yet).
    GLuint m_composed = 0;
    GLuint m_framebuffer = 0;
    u32 m_composedWidth = 0, m_composedHeight = 0;
    // Per map cell (row * 64 + column): the entry composed there and the
    // generation of its tile then (0: never composed); per tile, its
    // generation, advanced by every write.
    u16* m_cellEntry = nullptr;
    u32* m_cellGeneration = nullptr;
    u32 m_tileGeneration[kMaxTiles] = {};
    // The cells' corners in the composed texture (fixed) and texture
    // coordinates in the tile texture, and the one screen quad.
    GLfloat* m_cellTexCoords = nullptr;
    GLuint m_cellVertexBuffer = 0, m_cellTexCoordBuffer = 0;
    GLuint m_quadVertexBuffer = 0, m_quadTexCoordBuffer = 0;
    u16* m_composeIndices = nullptr;  // this frame's cells to compose
    bool m_quadVerticesBuilt = false, m_quadTexCoordsBuilt = false;
    u32 m_quadFineX = 0, m_quadFineY = 0, m_quadPriority = 0, m_quadOriginX = 0, m_quadOriginY = 0;
    u32 m_composedCells = 0;  // cells composed so far
public:
    // Cells drawn into the composed texture so far; whether the last frame
    // drew the layer from it.
    u32 composedCells() const { return m_composedCells; }
    bool drewComposed() const { return m_drewComposed; }

private:
    bool m_drewComposed = false;
    bool m_drawnEmpty = false;  // that frame drew nothing (no map)
    // What the arrays in the buffers were built from; the arrays are stale
    // (and sent at the next frame) while the flags are false.
    bool m_verticesBuilt = false;
    bool m_texCoordsBuilt = false;
    u32 m_builtFineX = 0, m_builtFineY = 0, m_builtPriority = 0;

    u32 m_bandUploads = 0;
    u64 m_uploadedBytes = 0;
    u32 m_vertexUploads = 0;
    u32 m_texCoordUploads = 0;
};

class ABGManager {
public:
    ABGManager();
    ~ABGManager();

    // A write of size bytes at byte offset into the main background VRAM:
    // copied into HW_BG_VRAM, and converted when it starts inside a layer's
    // character range.
    void updateVRAM(const void* source, u32 offset, u32 size);
    void SetLayerTileSize(int layer, int tileCount, int is256Colour);
    void SetLayerScreenSize(int layer, int byteSize);
    void SetLayerPalette(int layer, const u16* colours);
    void render(int layer, u32 priority);
    void WipeBGsToSolid(u16 colour);

    // Null for a layer number other than 0 and 1.
    ABGLayer* layer(int n) const { return (n == 0 || n == 1) ? m_layers[n] : nullptr; }

private:
    ABGManager(const ABGManager&) = delete;
    ABGManager& operator=(const ABGManager&) = delete;

    void updateLayerTiles(u32 relativeOffset, u32 size, u32 layer, const u8* source);

    ABGLayer* m_layers[2];
};
