// The sprite renderer: the main engine's sprites drawn with OpenGL ES 1.1.
//
// Two 512 x 256 textures mirror sprite character VRAM, one for 256-colour and
// one for 16-colour characters, converted to RGBA5551 through the sprite
// palette when the characters are written. Character name n is the 16 x 8
// strip at x = (n mod 32) * 16, y = (n div 32) * 8 (two 8 x 8 characters side
// by side); the texture rows form 32 bands of 8 rows, band b holding names
// 32b to 32b + 31, and only changed bands are sent to GL. Each frame every
// visible 8 x 8 cell of every sprite in HW_OAM becomes one quad with a depth
// of its own.
//
// The quads are rebuilt and sent to GL only in frames where the sprite table
// or a tint colour differs from the one they were built from; like the
// background grid they are single-precision floats carrying exactly the
// 16.16 values. Each batch draws only the cells that can show: cells off the
// screen, cells whose character is wholly transparent and cells wholly
// behind opaque quads of a nearer background layer are left out of its index
// list, which changes nothing in the picture. A row of a sprite whose
// characters lie side by side in the texture is one quad as wide as the row.
#pragma once
#include <GLES/gl.h>

#include "AmbrelTypes.h"

class ABGLayer;

class AOBJManager {
public:
    enum : u32 {
        kTextureWidth = 512,
        kTextureHeight = 256,
        kBands = 32,
        kMaxQuads = 12288,
        kMaxIndices = kMaxQuads * 6,  // 73728
        kOamEntries = 384,
    };

    AOBJManager();
    ~AOBJManager();

    // Converts a write of size bytes at byte offset of sprite VRAM.
    void updateVRAM(const void* source, u32 offset, u32 size);
    // While on, writes are 16-colour (4-bit) characters, else 256-colour ones.
    void set16ColorTransfer(bool on) { m_16ColorTransfer = on; }
    void render();
    // Draws the sprites, leaving out cells wholly behind opaque quads of the
    // given layers where they lie nearer (layers prepared for this frame).
    void render(const ABGLayer* const* layers, u32 layerCount);
    // True when a frame would draw anything other than the sprites drawn
    // last: the sprite table or a tint changed (the quads were rebuilt), or
    // characters it draws were written.
    bool changedSinceDrawn() const;
    // Cells drawn in the last frame (both batches).
    u32 drawnCells() const { return m_drawn256 + m_drawn16; }
    // The nearest priority (0 front to 3 back) of any cell the sprite table
    // draws, 4 when it draws none; rebuilds the quads first if the table
    // changed. Only the compositing order uses it.
    u32 nearestPriority();

    // Bands of 8 texture rows sent to GL so far (256-colour and 16-colour
    // texture), and the bytes of texture data sent in all.
    u32 bandUploads256() const { return m_bandUploads256; }
    u32 bandUploads16() const { return m_bandUploads16; }
    u64 uploadedBytes() const { return m_uploadedBytes; }
    // How many times the quads were rebuilt from the sprite table and sent.
    u32 quadUploads() const { return m_quadUploads; }

private:
    AOBJManager(const AOBJManager&) = delete;
    AOBJManager& operator=(const AOBJManager&) = delete;

    void init();
    void createLayerVBOs();
    void deleteLayerVBOs();
    void renderLayerVBOs();
    void buildObjArrays();
    void writeVertexCoords(GLfloat* out, s32 x, s32 y, u32 width, GLfloat z);
    void writeTextureCoords(GLfloat* out, u32 name, u32 half, u32 cells, bool flipH, bool flipV);
    // True when the sprite table and the tints differ from the copy the
    // quads were built from (which it then takes).
    bool spritesChanged();
    // Rebuilds and sends the quads if the sprite table or a tint changed.
    void updateQuads();
    void sendQuads();
    // The first quads256 and quads16 quads of the arrays into their buffers:
    // defining the buffers with them (at creation, at full size) or replacing
    // their start.
    void sendArrays(u32 quads256, u32 quads16, bool define);
    void writeColorCoords(u8* out, u8 r, u8 g, u8 b);
    // Recomputes which halves of strips first to last of a texture are
    // wholly transparent.
    void refreshClearHalves(u32 sixteen, u32 first, u32 last);
    // The index list of one batch's cells that can show, sent when it
    // changed; how many cells it holds.
    u32 listCells(u32 sixteen, u32 quads, const ABGLayer* const* layers, u32 layerCount);
    void sendDirtyBands(const u16* staging, u32* dirty, u32& counter);

    GLuint m_texture256 = 0;
    u16* m_staging256 = nullptr;
    GLuint m_texture16 = 0;
    u16* m_staging16 = nullptr;
    u32 m_quads256 = 0;
    u32 m_quads16 = 0;
    u16* m_indices256 = nullptr;
    u16* m_indices16 = nullptr;
    GLfloat* m_vertices256 = nullptr;
    GLfloat* m_texCoords256 = nullptr;
    GLuint m_vertexBuffer256 = 0;
    GLuint m_texCoordBuffer256 = 0;
    GLfloat* m_vertices16 = nullptr;
    GLfloat* m_texCoords16 = nullptr;
    GLuint m_vertexBuffer16 = 0;
    GLuint m_texCoordBuffer16 = 0;
    GLuint m_colorBuffer = 0;
    u8* m_colors = nullptr;
    GLuint m_indexBuffer256 = 0;
    GLuint m_indexBuffer16 = 0;
    u32 m_dirty256[kBands] = {};
    u32 m_dirty16[kBands] = {};
    bool m_16ColorTransfer = false;

    // The sprite table and tints the quads in the buffers were built from.
    bool m_quadsBuilt = false;
    u8 m_builtOam[kOamEntries * 8] = {};
    u8 m_builtTint[3][16] = {};
    u32 m_quadUploads = 0;
    u32 m_nearestPriority = 4;

    // Per quad of each batch: where its cell lies on screen, its depth and
    // which half of which strip it shows (name * 2 + half).
    struct Cell {
        s16 x, y;
        s32 depth;
        u16 half;  // the first (lowest in the texture) of its characters
        u8 cells;  // how many characters across: the quad is 8 * cells wide
    };
    Cell* m_cells[2] = {nullptr, nullptr};  // [0]: 256-colour batch, [1]: 16-colour
    // Bit h of word h / 32: half h (name * 2 + half) of a texture is wholly transparent.
    u32 m_clearHalves[2][64] = {};
    u16* m_drawIndices[2] = {nullptr, nullptr};  // the list sent, then the list being built
    u32 m_drawn256 = 0, m_drawn16 = 0;
    bool m_listSent[2] = {false, false};
    bool m_quadsChangedSinceDrawn = true;

    u32 m_bandUploads256 = 0;
    u32 m_bandUploads16 = 0;
    u64 m_uploadedBytes = 0;
};
