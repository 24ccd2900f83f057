/*
 * Draws the two tiled background layers of the emulated 2D hardware with OpenGL ES 1. Writes to
 * background VRAM go through updateVRAM, which turns 64-byte tiles into texels of a staging image
 * and marks their band for upload. For a frame, prepareLayer reads the registers, refreshes the
 * cached map window and reports whether the picture differs from the last one drawn; drawPrepared
 * then uploads the marked bands and draws. It draws a grid of tile quads or, when many would show,
 * one quad of a composed texture that holds the tiles in map order.
 */
#include "AmbrelABGLayer.h"

#include <EGL/egl.h>
#include <GLES/glext.h>

#include <cstdlib>
#include <cstring>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"

namespace {

const u32 kStagingBytes = ABGLayer::kTextureSize * ABGLayer::kTextureSize * 2;  // 131072
const u32 kBandBytes = ABGLayer::kTextureSize * 8 * 2;                          // 4096
// The grid has 1271 quads: 41 columns by 31 rows of 8-pixel tiles, one more each way than the 320
// x 240 screen, so that a fine scroll of up to 7 pixels leaves no gap. With four corners of three
// floats each that is 1271 * 4 * 3 * 4 = 61008 bytes.
const u32 kVertexBytes = ABGLayer::kQuads * 4 * 3 * sizeof(GLfloat);            // 61008
const u32 kTexCoordBytes = ABGLayer::kQuads * 4 * 2 * sizeof(GLfloat);          // 40672
const u32 kIndexBytes = ABGLayer::kIndices * sizeof(u16);                       // 15252

u32 ScreenByteSizeOf(u32 sizeBits) {
    switch (sizeBits & 3) {
    case 0:
        return 2048;
    case 3:
        return 8192;
    default:
        return 4096;
    }
}

u16 BgControl(u32 layer) { return HW_RegRead16(layer == 0 ? REG_BG0CNT_OFFSET : REG_BG1CNT_OFFSET); }

// Byte offset of a pointer into HW_BG_VRAM; false for null.
bool VramOffset(const void* p, u32& out) {
    if (!p)
        return false;
    out = static_cast<u32>(static_cast<const u8*>(p) - HW_BG_VRAM);
    return true;
}

const u8* ScreenBase(u32 layer) { return static_cast<const u8*>(layer == 0 ? G2_GetBG0ScrPtr() : G2_GetBG1ScrPtr()); }

const u8* CharBase(u32 layer) { return static_cast<const u8*>(layer == 0 ? G2_GetBG0CharPtr() : G2_GetBG1CharPtr()); }

// A GL fixed-point value (65536 = 1.0) as the float of the same number;
// exact for every value the renderers produce (below 2^24 in magnitude).
GLfloat FromFixed(s32 v) { return static_cast<GLfloat>(v) / 65536.0f; }

// The cells of a composed layer's texture: a 64 x 64 map at most.
const u32 kMapCells = 64 * 64;

// The texture coordinates of a map entry's tile as one quad's four corners:
// s along the tile row of the layer's texture, t0 (the tile's first row) at
// the quad's top, swapped by the entry's flips. 2047 keeps the far edge
// inside the tile.
void TileTexQuad(u16 entry, GLfloat out[8]) {
    // A tile is 1/32 of the texture wide, 2048 in fixed point. Entry 0x421 is tile 33 flipped
    // horizontally: column 1 and row 1 give s from 2048 to 4095 and t likewise, then s0 and s1
    // change places. The corners follow as bottom left, bottom right, top left, top right, the
    // order in which the vertex arrays list theirs.
    const s32 n = entry & 0x3FF;
    s32 s0 = (n % 32) * 2048, t0 = (n / 32) * 2048;
    s32 s1 = s0 + 2047, t1 = t0 + 2047;
    if (entry & 0x400) {
        const s32 tmp = s0;
        s0 = s1;
        s1 = tmp;
    }
    if (entry & 0x800) {
        const s32 tmp = t0;
        t0 = t1;
        t1 = tmp;
    }
    const GLfloat quad[8] = {FromFixed(s0), FromFixed(t1), FromFixed(s1), FromFixed(t1),
                             FromFixed(s0), FromFixed(t0), FromFixed(s1), FromFixed(t0)};
    std::memcpy(out, quad, sizeof quad);
}

}  // namespace

// ---- ABGLayer -------------------------------------------------------------

ABGLayer::ABGLayer(u32 layer) : m_layer(layer) { initLayer(); }

ABGLayer::~ABGLayer() {
    deleteComposed();
    deleteLayerVBOs();
    glDeleteTextures(1, &m_texture);
    free(m_staging);
}

void ABGLayer::initLayer() {
    m_dirtyBands = 0;
    m_priority = 0;
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    SetLayerTextureSampling();
    // Zeroed texels have alpha 0, so tiles that were never written are transparent.
    m_staging = static_cast<u16*>(calloc(1, kStagingBytes));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1,
                 m_staging);
    createLayerVBOs();
    // The bookkeeping of the composed texture is made with the layer, so the
    // heap a run holds is the same before and after its first composed
    // frame; the texture and its buffers come when one is first needed.
    m_cellEntry = new u16[kMapCells]();
    m_cellGeneration = new u32[kMapCells]();
    m_cellTexCoords = new GLfloat[kMapCells * 8]();
    m_composeIndices = new u16[kQuads * 6];
}

void ABGLayer::createLayerVBOs() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_texCoordBuffer);
    glGenBuffers(1, &m_indexBuffer);
    m_indices = new u16[kIndices];
    // Two lists of the full grid's size: the first half mirrors what renderLayerVBOs last sent to
    // the index buffer, the second receives the list of the current frame, and the two are
    // compared before sending.
    m_drawIndices = new u16[2 * kIndices];
    m_vertices = new GLfloat[kQuads * 4 * 3]();
    m_texCoords = new GLfloat[kQuads * 4 * 2]();
    FillQuadIndices(m_indices, kQuads);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, kVertexBytes, m_vertices, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer);
    glBufferData(GL_ARRAY_BUFFER, kTexCoordBytes, m_texCoords, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    // Defined with the whole grid; each frame's list of the quads that can
    // show replaces its start when it changes.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kIndexBytes, m_indices, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void ABGLayer::deleteLayerVBOs() {
    const GLuint buffers[3] = {m_vertexBuffer, m_texCoordBuffer, m_indexBuffer};
    glDeleteBuffers(3, buffers);
    m_vertexBuffer = m_texCoordBuffer = m_indexBuffer = 0;
    delete[] m_indices;
    delete[] m_drawIndices;
    m_drawIndices = nullptr;
    delete[] m_vertices;
    delete[] m_texCoords;
    m_indices = nullptr;
    m_vertices = nullptr;
    m_texCoords = nullptr;
}

void ABGLayer::setPalette(const u16* colours) {
    for (u32 i = 0; i < 256; ++i) {
        const u16 c = colours[i];
        // Red moves from the low five bits to the top, green up by one, blue down to bits 1 to 5,
        // and bit 0 becomes alpha: 0x001F gives 0xF801.
        m_palette[i] = static_cast<u16>((c & 31) << 11 | (c & 0x3E0) << 1 | (c & 0x7C00) >> 9 | 1);
    }
    // Colour 0 is the transparent one. Tiles take their colours when markDirtyChar converts them,
    // so a new palette shows only in tiles written after it.
    m_palette[0] = 0;
}

// Tile 33 lands at column 8, row 8 of the staging image and marks band 1, since a band is one row
// of 32 tiles; 1024 tiles make 32 bands, one for each bit of m_dirtyBands. The source must hold 64
// bytes, one colour index per pixel.
void ABGLayer::markDirtyChar(u32 tileNumber, const u8* source) {
    // The texture has room for 1024 tiles; a tile number beyond it has no
    // place to go and is dropped.
    if (tileNumber >= kMaxTiles)
        return;
    const u32 x0 = (tileNumber % 32) * 8;
    const u32 y0 = (tileNumber / 32) * 8;
    u32 opaque = 0;
    for (u32 row = 0; row < 8; ++row) {
        u16* dst = m_staging + (y0 + row) * kTextureSize + x0;
        for (u32 col = 0; col < 8; ++col) {
            dst[col] = m_palette[source[row * 8 + col]];
            opaque += dst[col] & 1;
        }
    }
    // The sum of the alpha bits sorts the tile: 0 means it need not be drawn, 64 that it can hide
    // what lies behind it. listQuads leaves out quads on both grounds.
    m_tileOpacity[tileNumber] = opaque == 0 ? kClear : (opaque == 64 ? kOpaque : kMixed);
    ++m_tileGeneration[tileNumber];
    m_dirtyBands |= 1u << (tileNumber / 32);
}

// Scroll, screen map and size as the registers give them this frame.
void ABGLayer::updateTilemap() {
    const u32 scroll = HW_RegRead32(m_layer == 0 ? REG_BG0OFS_OFFSET : REG_BG1OFS_OFFSET);
    m_hofs = scroll & 0x1FF;
    m_vofs = (scroll >> 16) & 0x1FF;
    m_screenMap = ScreenBase(m_layer);
    m_screenSize = (BgControl(m_layer) >> 14) & 3;
}

// Ignores the result of prepareLayer and names no nearer layers, so it draws even an unchanged
// picture and leaves no quad out as hidden.
void ABGLayer::renderLayer(u32 priority) {
    prepareLayer(priority);
    drawPrepared(nullptr, 0);
}

// Returns true when drawing would give a picture other than the last drawn one. A change found
// here stays noted in m_changedSinceDrawn until drawPrepared clears it, so preparing several times
// without drawing loses nothing.
bool ABGLayer::prepareLayer(u32 priority) {
    m_priority = priority;
    updateTilemap();
    if (!m_screenMap)
        return !(m_drawnValid && m_drawnEmpty);  // the registers place the map outside background VRAM
    if (updateLayerMapCache()) {
        m_texCoordsBuilt = false;
        m_changedSinceDrawn = true;
    }
    // The picture is made of the fine scroll, the depth, the map window and
    // the tiles; a coarse scroll that shows the same entries shows the same.
    const bool stale = !m_drawnValid || m_drawnEmpty || m_changedSinceDrawn || m_dirtyBands != 0 ||
                       (m_hofs & 7) != m_drawnFineX || (m_vofs & 7) != m_drawnFineY || m_priority != m_drawnPriority;
    // Done before any drawing, because drawPrepared of a farther layer asks coversOpaque of the
    // nearer ones: each layer passed as nearer must have been prepared for the same frame.
    if (stale || !m_opacityBuilt)
        buildQuadOpacity();
    return stale;
}

void ABGLayer::buildQuadOpacity() {
    for (u32 q = 0; q < kQuads; ++q)
        m_quadOpacity[q] = m_tileOpacity[m_mapCache[q] & 0x3FF];
    m_opacityBuilt = true;
}

// Takes a non-empty pixel rectangle within the screen, right and bottom edges excluded, and does
// not check that the cells lie in the grid. With an origin of -3, x from 0 to 8 touches cells 3 >>
// 3 = 0 and 10 >> 3 = 1, and each of them has to be wholly opaque.
bool ABGLayer::coversOpaque(s32 x0, s32 y0, s32 x1, s32 y1) const {
    if (!m_screenMap)
        return false;
    const s32 ox = originX(), oy = originY();
    const s32 c0 = (x0 - ox) >> 3, c1 = (x1 - 1 - ox) >> 3;
    const s32 r0 = (y0 - oy) >> 3, r1 = (y1 - 1 - oy) >> 3;
    for (s32 r = r0; r <= r1; ++r)
        for (s32 c = c0; c <= c1; ++c)
            if (m_quadOpacity[r * kColumns + c] != kOpaque)
                return false;
    return true;
}

void ABGLayer::drawPrepared(const ABGLayer* const* nearer, u32 nearerCount) {
    m_drawnValid = true;
    m_drawnEmpty = m_screenMap == nullptr;
    m_drewComposed = false;
    if (!m_screenMap) {
        m_drawnQuads = 0;
        return;
    }
    m_changedSinceDrawn = false;
    m_drawnFineX = m_hofs & 7;
    m_drawnFineY = m_vofs & 7;
    m_drawnPriority = m_priority;
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // Only the bands of tiles written since the last frame, each as one
    // sub-image of the staging image's rows.
    for (u32 b = 0; m_dirtyBands; ++b) {
        if (!(m_dirtyBands & 1u << b))
            continue;
        // Band b starts at texel row 8 * b, so band 1 is 2048 texels into the staging image. Its
        // bit is cleared afterwards, which is also what ends the loop.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(8 * b), kTextureSize, 8, GL_RGBA,
                        GL_UNSIGNED_SHORT_5_5_5_1, m_staging + 8 * b * kTextureSize);
        m_dirtyBands &= ~(1u << b);
        ++m_bandUploads;
        m_uploadedBytes += kBandBytes;
    }
    m_drawnQuads = listQuads(nearer, nearerCount);
    // One quad of the composed texture costs about what this many small
    // quads of the grid do on the software rasteriser (render_frame's
    // LevelLike and OneLayer cases, measured both ways).
    const u32 kComposedFrom = 320;
    // renderComposed fails only before it has drawn anything, so the grid can take over in the
    // same frame.
    if (m_drawnQuads >= kComposedFrom && renderComposed()) {
        m_drewComposed = true;
        return;
    }
    renderLayerVBOs(m_drawnQuads);
}

u32 ABGLayer::listQuads(const ABGLayer* const* nearer, u32 nearerCount) {
    const s32 ox = originX(), oy = originY();
    u16* list = m_drawIndices + kIndices;  // the second half: this frame's list
    u32 count = 0;
    for (u32 r = 0; r < kRows; ++r) {
        const s32 y0 = oy + 8 * static_cast<s32>(r);
        // Each cell is clipped to the screen before nearer layers are asked, so parts of it that
        // are off screen cannot matter. With no fine scroll the last column starts at 320 and the
        // last row at 240, and both drop out.
        const s32 cy0 = y0 < 0 ? 0 : y0, cy1 = y0 + 8 > 240 ? 240 : y0 + 8;
        if (cy0 >= cy1)
            continue;
        for (u32 c = 0; c < kColumns; ++c) {
            const u32 q = r * kColumns + c;
            if (m_quadOpacity[q] == kClear)
                continue;
            const s32 x0 = ox + 8 * static_cast<s32>(c);
            const s32 cx0 = x0 < 0 ? 0 : x0, cx1 = x0 + 8 > 320 ? 320 : x0 + 8;
            if (cx0 >= cx1)
                continue;
            bool hidden = false;
            for (u32 n = 0; n < nearerCount && !hidden; ++n)
                hidden = nearer[n]->coversOpaque(cx0, cy0, cx1, cy1);
            if (hidden)
                continue;
            PutQuadIndices(list + 6 * count++, q);
        }
    }
    return count;
}

void ABGLayer::renderLayerVBOs(u32 count) {
    // The sprite renderer switches the arrays off after its batches, and it
    // may draw before a layer.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    const u32 fineX = m_hofs & 7, fineY = m_vofs & 7;
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Positions depend only on the fine scroll and the depth, so scrolling by whole tiles leaves
    // this buffer alone and changes texture coordinates instead.
    if (!m_verticesBuilt || fineX != m_builtFineX || fineY != m_builtFineY || m_priority != m_builtPriority) {
        buildLayerVertexArray();
        glBufferSubData(GL_ARRAY_BUFFER, 0, kVertexBytes, m_vertices);
        m_builtFineX = fineX;
        m_builtFineY = fineY;
        m_builtPriority = m_priority;
        m_verticesBuilt = true;
        ++m_vertexUploads;
    }
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer);
    if (!m_texCoordsBuilt) {
        buildLayerTextureCoordArray();
        glBufferSubData(GL_ARRAY_BUFFER, 0, kTexCoordBytes, m_texCoords);
        m_texCoordsBuilt = true;
        ++m_texCoordUploads;
    }
    glTexCoordPointer(2, GL_FLOAT, 0, nullptr);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    // The first half keeps the list in the buffer; it is sent only when the
    // new one differs.
    const u16* list = m_drawIndices + kIndices;
    // A quad is six u16 indices, 12 bytes, so ten quads compare and send 120 bytes. m_indicesSent
    // forces the first send, when the buffer still holds the whole grid's list from
    // createLayerVBOs and the mirror half holds nothing yet.
    if (!m_indicesSent || count != m_sentQuads || std::memcmp(list, m_drawIndices, count * 12) != 0) {
        std::memcpy(m_drawIndices, list, count * 12);
        if (count)
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, count * 12, m_drawIndices);
        m_indicesSent = true;
        m_sentQuads = count;
    }
    if (count)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    // With a buffer left bound, GL would read another renderer's client pointers as offsets into
    // it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// ---- The composed path ----------------------------------------------------------

namespace {

struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSOESPROC gen = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC del = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC bind = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DOESPROC attach = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC status = nullptr;
    bool available = false;
};

// The framebuffer-object calls, when the context has them.
const FramebufferCalls& Framebuffers() {
    static FramebufferCalls calls;
    static bool looked = false;
    // The answer is kept for the whole run once an extension string has been read. It counts as
    // available only with all five calls found, so one test covers every pointer.
    if (looked)
        return calls;
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!ext)
        return calls;  // no context yet: look again next time
    looked = true;
    if (!std::strstr(ext, "GL_OES_framebuffer_object"))
        return calls;
    calls.gen = reinterpret_cast<PFNGLGENFRAMEBUFFERSOESPROC>(eglGetProcAddress("glGenFramebuffersOES"));
    calls.del = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSOESPROC>(eglGetProcAddress("glDeleteFramebuffersOES"));
    calls.bind = reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
    calls.attach = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DOESPROC>(eglGetProcAddress("glFramebufferTexture2DOES"));
    calls.status =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSOESPROC>(eglGetProcAddress("glCheckFramebufferStatusOES"));
    calls.available = calls.gen && calls.del && calls.bind && calls.attach && calls.status;
    return calls;
}

}  // namespace

// Makes the texture and framebuffer for a map of width x height pixels, replacing a pair of
// another size. On failure both names are 0 again, so the next frame that comes this way tries
// anew, and the caller draws the grid.
bool ABGLayer::createComposed(u32 width, u32 height) {
    const FramebufferCalls& fb = Framebuffers();
    if (!fb.available)
        return false;
    // The cell grid has 64 columns for every map size, so these buffers are made once and outlive
    // a change of the composed texture's size.
    if (!m_cellVertexBuffer) {
        // Cell (row, column) covers texels column * 8 to + 8 and row * 8 to
        // + 8 of the composed texture, row 0 of a tile at the cell's row 0.
        GLfloat* corners = new GLfloat[kMapCells * 8];
        for (u32 r = 0; r < 64; ++r)
            for (u32 c = 0; c < 64; ++c) {
                const GLfloat x = static_cast<GLfloat>(8 * c), y = static_cast<GLfloat>(8 * r);
                const GLfloat quad[8] = {x, y + 8, x + 8, y + 8, x, y, x + 8, y};
                std::memcpy(corners + (r * 64 + c) * 8, quad, sizeof quad);
            }
        glGenBuffers(1, &m_cellVertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_cellVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, kMapCells * 8 * sizeof(GLfloat), corners, GL_STATIC_DRAW);
        delete[] corners;
        glGenBuffers(1, &m_cellTexCoordBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_cellTexCoordBuffer);
        glBufferData(GL_ARRAY_BUFFER, kMapCells * 8 * sizeof(GLfloat), m_cellTexCoords, GL_DYNAMIC_DRAW);
        glGenBuffers(1, &m_quadVertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_quadVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, 12 * sizeof(GLfloat), nullptr, GL_DYNAMIC_DRAW);
        glGenBuffers(1, &m_quadTexCoordBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_quadTexCoordBuffer);
        glBufferData(GL_ARRAY_BUFFER, 8 * sizeof(GLfloat), nullptr, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    if (m_composed) {
        glDeleteTextures(1, &m_composed);
        fb.del(1, &m_framebuffer);
        m_composed = m_framebuffer = 0;
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &m_composed);
    glBindTexture(GL_TEXTURE_2D, m_composed);
    SetLayerTextureSampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    fb.gen(1, &m_framebuffer);
    fb.bind(GL_FRAMEBUFFER_OES, m_framebuffer);
    fb.attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, m_composed, 0);
    const bool complete = fb.status(GL_FRAMEBUFFER_OES) == GL_FRAMEBUFFER_COMPLETE_OES;
    fb.bind(GL_FRAMEBUFFER_OES, 0);
    if (!complete) {
        glDeleteTextures(1, &m_composed);
        fb.del(1, &m_framebuffer);
        m_composed = m_framebuffer = 0;
        return false;
    }
    m_composedWidth = width;
    m_composedHeight = height;
    std::memset(m_cellGeneration, 0, kMapCells * sizeof(u32));  // nothing composed in the new texture
    return true;
}

// Frees the bookkeeping arrays of initLayer too, so it belongs to the end of the layer:
// renderComposed cannot run after it.
void ABGLayer::deleteComposed() {
    if (m_composed) {
        glDeleteTextures(1, &m_composed);
        const FramebufferCalls& fb = Framebuffers();
        if (fb.available)
            fb.del(1, &m_framebuffer);
    }
    if (m_cellVertexBuffer) {
        const GLuint buffers[4] = {m_cellVertexBuffer, m_cellTexCoordBuffer, m_quadVertexBuffer, m_quadTexCoordBuffer};
        glDeleteBuffers(4, buffers);
    }
    m_composed = m_framebuffer = 0;
    m_cellVertexBuffer = m_cellTexCoordBuffer = m_quadVertexBuffer = m_quadTexCoordBuffer = 0;
    delete[] m_cellEntry;
    delete[] m_cellGeneration;
    delete[] m_cellTexCoords;
    delete[] m_composeIndices;
    m_cellEntry = nullptr;
    m_cellGeneration = nullptr;
    m_cellTexCoords = nullptr;
    m_composeIndices = nullptr;
}

// Works in two steps: cells of the map window that are new or outdated are drawn into the composed
// texture, then a single quad shows the window from it. Cells scrolled out of sight stay recorded,
// so scrolling back to them costs no copying unless their entry or tile has changed.
bool ABGLayer::renderComposed() {
    const u32 blocksWide = (m_screenSize == 1 || m_screenSize == 3) ? 2 : 1;
    const u32 blocksHigh = (m_screenSize == 2 || m_screenSize == 3) ? 2 : 1;
    const u32 width = 256 * blocksWide, height = 256 * blocksHigh;
    if ((width != m_composedWidth || height != m_composedHeight || !m_composed) && !createComposed(width, height))
        return false;
    const FramebufferCalls& fb = Framebuffers();

    // The window's cells that the composed texture does not hold as they are.
    const u32 columns = 32 * blocksWide, rows = 32 * blocksHigh;
    u32 h = m_hofs, v = m_vofs;
    if (h >= width)
        h -= 256;
    if (v >= height)
        v -= 256;
    u32 compose = 0, lowest = kMapCells, highest = 0;
    bool texCoordsSent = false;
    for (u32 r = 0; r < kRows; ++r) {
        const u32 row = ((v >> 3) + r) % rows;
        for (u32 c = 0; c < kColumns; ++c) {
            const u32 column = ((h >> 3) + c) % columns;
            const u32 cell = row * 64 + column;
            const u16 e = m_mapCache[r * kColumns + c];
            // The extra 1 keeps a tile whose count is 0 apart from the 0 that marks a cell with
            // nothing composed in it.
            const u32 generation = m_tileGeneration[e & 0x3FF] + 1;  // never 0
            // On a map of 32 columns the 41-column window meets some cells twice; the first visit
            // records the cell, so the second skips it here.
            if (m_cellGeneration[cell] == generation && m_cellEntry[cell] == e)
                continue;
            // Texture coordinates follow from the entry alone, so a tile with new pixels is copied
            // again without sending them.
            if (m_cellGeneration[cell] == 0 || m_cellEntry[cell] != e) {
                // Its texture coordinates: as the grid's.
                TileTexQuad(e, m_cellTexCoords + cell * 8);
                lowest = cell < lowest ? cell : lowest;
                highest = cell > highest ? cell : highest;
            }
            m_cellEntry[cell] = e;
            m_cellGeneration[cell] = generation;
            PutQuadIndices(m_composeIndices + 6 * compose++, cell);
        }
    }

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    if (compose) {
        // lowest stays above highest when only tile pixels changed. Otherwise one range is sent,
        // with the unchanged cells in between: cells 65 to 130 are 66 * 32 = 2112 bytes from
        // offset 2080.
        if (lowest <= highest) {
            glBindBuffer(GL_ARRAY_BUFFER, m_cellTexCoordBuffer);
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(lowest * 8 * sizeof(GLfloat)),
                            static_cast<GLsizeiptr>((highest - lowest + 1) * 8 * sizeof(GLfloat)),
                            m_cellTexCoords + lowest * 8);
            texCoordsSent = true;
        }
        // Into the composed texture: its own viewport and projection, the
        // tile texels copied as they are (transparent ones too), no depth.
        GLint viewport[4];
        // State that the pass changes is read first and put back below, since the frame around it
        // goes on with its own viewport, tests and texture mode.
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLint envMode = GL_MODULATE;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
        const GLboolean depthTest = glIsEnabled(GL_DEPTH_TEST), alphaTest = glIsEnabled(GL_ALPHA_TEST);
        fb.bind(GL_FRAMEBUFFER_OES, m_framebuffer);
        glViewport(0, 0, static_cast<GLsizei>(m_composedWidth), static_cast<GLsizei>(m_composedHeight));
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // Row 0 is at the bottom of this projection and so at t = 0 of the texture, which makes t
        // grow with the map's rows.
        glOrthof(0, static_cast<GLfloat>(m_composedWidth), 0, static_cast<GLfloat>(m_composedHeight), -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        // With the test on, transparent texels could be dropped and the cell's former tile would
        // show through.
        glDisable(GL_ALPHA_TEST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glBindBuffer(GL_ARRAY_BUFFER, m_cellVertexBuffer);
        glVertexPointer(2, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, m_cellTexCoordBuffer);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        // m_composeIndices is client memory; with an index buffer bound, GL would take the pointer
        // as an offset. The vertex numbers reach 4 * 4096 - 1 = 16383, within u16.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(compose * 6), GL_UNSIGNED_SHORT, m_composeIndices);
        m_composedCells += compose;
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
        if (depthTest)
            glEnable(GL_DEPTH_TEST);
        if (alphaTest)
            glEnable(GL_ALPHA_TEST);
        // The modelview stack is current here, so it is popped first; the projection needs its
        // mode selected, and modelview is left selected at the end.
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        fb.bind(GL_FRAMEBUFFER_OES, 0);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

    // The screen quad: the grid's extent at the layer's depth, the texture
    // from the window's first cell on.
    const u32 fineX = m_hofs & 7, fineY = m_vofs & 7;
    // Scroll is split between the two buffers: whole cells move the texture coordinates, the rest
    // moves the vertices. On a map 512 pixels wide h = 300 gives origin 296 and a fine scroll of
    // 4.
    const u32 originX = h & ~7u, originY = v & ~7u;
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVertexBuffer);
    if (!m_quadVerticesBuilt || fineX != m_quadFineX || fineY != m_quadFineY || m_priority != m_quadPriority) {
        const GLfloat z = FromFixed(depth());
        const GLfloat x0 = -static_cast<GLfloat>(fineX), y0 = -static_cast<GLfloat>(fineY);
        const GLfloat x1 = x0 + 8 * kColumns, y1 = y0 + 8 * kRows;
        const GLfloat quad[12] = {x0, y1, z, x1, y1, z, x0, y0, z, x1, y0, z};
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
        m_quadFineX = fineX;
        m_quadFineY = fineY;
        m_quadPriority = m_priority;
        m_quadVerticesBuilt = true;
        ++m_vertexUploads;
    }
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadTexCoordBuffer);
    if (!m_quadTexCoordsBuilt || originX != m_quadOriginX || originY != m_quadOriginY) {
        const GLfloat s0 = static_cast<GLfloat>(originX) / m_composedWidth;
        const GLfloat s1 = static_cast<GLfloat>(originX + 8 * kColumns) / m_composedWidth;
        const GLfloat t0 = static_cast<GLfloat>(originY) / m_composedHeight;
        const GLfloat t1 = static_cast<GLfloat>(originY + 8 * kRows) / m_composedHeight;
        const GLfloat quad[8] = {s0, t1, s1, t1, s0, t0, s1, t0};
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
        m_quadOriginX = originX;
        m_quadOriginY = originY;
        m_quadTexCoordsBuilt = true;
        texCoordsSent = true;
    }
    glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    if (texCoordsSent)
        ++m_texCoordUploads;
    glBindTexture(GL_TEXTURE_2D, m_composed);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    static const u16 kQuadIndices[6] = {0, 1, 2, 1, 3, 2};
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, kQuadIndices);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void ABGLayer::buildLayerVertexArray() {
    // One priority step is 4096 and the layer step 16, so priority decides first and the layer
    // breaks ties: layer 0 at priority 0 gets 20464, layer 1 gets 20448, and layer 0 at priority 1
    // gets 16368. The smallest, layer 1 at priority 3, is 8160.
    const GLfloat z = FromFixed(static_cast<s32>(20464 - 16 * (m_layer + 256 * m_priority)));
    const s32 x0 = -static_cast<s32>(m_hofs & 7);
    const s32 y0 = -static_cast<s32>(m_vofs & 7);
    GLfloat* v = m_vertices;
    for (u32 r = 0; r < kRows; ++r) {
        const GLfloat y = static_cast<GLfloat>(y0 + 8 * static_cast<s32>(r));
        for (u32 c = 0; c < kColumns; ++c) {
            const GLfloat x = static_cast<GLfloat>(x0 + 8 * static_cast<s32>(c));
            const GLfloat quad[12] = {x, y + 8, z, x + 8, y + 8, z, x, y, z, x + 8, y, z};
            std::memcpy(v, quad, sizeof quad);
            v += 12;
        }
    }
}

// Copies the map entries under the window, wrapping round the map, and tells whether any differs
// from the last copy. With map size 3 and h = 300 the window starts in block 1, column 5; 27
// columns on, colIndex 32 gives column 0 of block (1 + 1) % 2 = 0.
bool ABGLayer::updateLayerMapCache() {
    const u32 blocksWide = (m_screenSize == 1 || m_screenSize == 3) ? 2 : 1;
    const u32 blocksHigh = (m_screenSize == 2 || m_screenSize == 3) ? 2 : 1;
    u32 h = m_hofs, v = m_vofs;
    if (h >= 256 * blocksWide)
        h -= 256;
    if (v >= 256 * blocksHigh)
        v -= 256;
    const u32 startBlockX = h >> 8, startCol = (h & 255) >> 3;
    const u32 startBlockY = v >> 8, startRow = (v & 255) >> 3;
    const u32 mapBase = static_cast<u32>(m_screenMap - HW_BG_VRAM);
    bool changed = false;
    u16* out = m_mapCache;
    for (u32 r = 0; r < kRows; ++r) {
        const u32 rowIndex = startRow + r;
        const u32 blockY = (startBlockY + rowIndex / 32) % blocksHigh;
        const u32 entryRow = rowIndex % 32;
        for (u32 c = 0; c < kColumns; ++c) {
            const u32 colIndex = startCol + c;
            const u32 blockX = (startBlockX + colIndex / 32) % blocksWide;
            const u32 entryCol = colIndex % 32;
            // Blocks lie one after another, left to right and then down, so the block below starts
            // 2048 bytes on in a map one block wide and 4096 on in one two wide.
            const u32 at = mapBase + blockY * 2048 * blocksWide + blockX * 2048 + (entryRow * 32 + entryCol) * 2;
            // A map near the end of background VRAM reads empty entries past it.
            const u16 entry = at + 2 <= HW_BG_VRAM_SIZE ? HW_Load16(HW_BG_VRAM + at) : 0;
            // There is no early exit on the first difference, because the whole cache has to match
            // the map afterwards.
            changed |= *out != entry;
            *out++ = entry;
        }
    }
    return changed;
}

void ABGLayer::buildLayerTextureCoordArray() {
    GLfloat* t = m_texCoords;
    for (u32 i = 0; i < kQuads; ++i) {
        TileTexQuad(m_mapCache[i], t);
        t += 8;
    }
}

// ---- ABGManager -----------------------------------------------------------

ABGManager::ABGManager() {
    m_layers[0] = new ABGLayer(0);
    m_layers[1] = new ABGLayer(1);
}

ABGManager::~ABGManager() {
    delete m_layers[0];
    delete m_layers[1];
}

// The size check subtracts instead of adding, because offset + size could wrap past 32 bits and
// pass.
void ABGManager::updateVRAM(const void* source, u32 offset, u32 size) {
    // A write that does not lie wholly inside background VRAM would run past
    // the emulated memory: it is refused, nothing copied and nothing converted.
    if (offset > HW_BG_VRAM_SIZE || size > HW_BG_VRAM_SIZE - offset)
        return;
    // The copy comes before the sorting below: screen maps need nothing more, as
    // updateLayerMapCache reads them from VRAM each time a layer with a map is prepared.
    std::memcpy(HW_BG_VRAM + offset, source, size);

    u32 screenBase[2] = {}, screenSize[2] = {}, charBase[2] = {}, charSize[2] = {};
    bool hasScreen[2] = {}, hasChars[2] = {};
    for (u32 l = 0; l < 2; ++l) {
        hasScreen[l] = VramOffset(ScreenBase(l), screenBase[l]);
        screenSize[l] = ScreenByteSizeOf(BgControl(l) >> 14);
        hasChars[l] = VramOffset(CharBase(l), charBase[l]);
        charSize[l] = m_layers[l]->getTileByteSize();
    }
    // The test against base comes first, as the unsigned difference would wrap. A block at 0x4000
    // of length 0x2000 takes a write at 0x5FC0 and not one at 0x6000.
    auto inside = [offset](bool has, u32 base, u32 length) { return has && offset >= base && offset - base < length; };
    // Only the start of the write decides what it is.
    if (inside(hasScreen[0], screenBase[0], screenSize[0]) || inside(hasScreen[1], screenBase[1], screenSize[1]))
        return;
    const u8* bytes = static_cast<const u8*>(source);
    if (inside(hasChars[0], charBase[0], charSize[0]))
        updateLayerTiles(offset - charBase[0], size, 0, bytes);
    else if (inside(hasChars[1], charBase[1], charSize[1]))
        updateLayerTiles(offset - charBase[1], size, 1, bytes);
}

// A write of 200 bytes converts three tiles and leaves 8 bytes. size - done cannot wrap, since
// done grows only while 64 or more remain.
void ABGManager::updateLayerTiles(u32 relativeOffset, u32 size, u32 layer, const u8* source) {
    // Whole tiles only: a tail of fewer than 64 bytes is copied into VRAM but
    // converts nothing.
    for (u32 done = 0; size - done >= 64; done += 64)
        m_layers[layer]->markDirtyChar((relativeOffset + done) / 64, source + done);
}

void ABGManager::SetLayerTileSize(int layer, int tileCount, int is256Colour) {
    // Anything but a 256-colour layer leaves the former size in place. The byte size, 64 for each
    // tile, bounds the offsets that updateVRAM takes for this layer's tiles: 512 tiles give 32768.
    if (!is256Colour || (layer != 0 && layer != 1))
        return;
    m_layers[layer]->setTileByteSize(static_cast<u32>(tileCount) * 64);
}

void ABGManager::SetLayerScreenSize(int layer, int byteSize) {
    if (layer == 0 || layer == 1)
        m_layers[layer]->setScreenByteSize(static_cast<u32>(byteSize));
}

void ABGManager::SetLayerPalette(int layer, const u16* colours) {
    if (layer == 0 || layer == 1)
        m_layers[layer]->setPalette(colours);
}

void ABGManager::render(int layer, u32 priority) {
    if (layer == 0 || layer == 1)
        m_layers[layer]->renderLayer(priority);
}

// Makes both layers show one colour: entry 1 of the palette gets it, tile memory is filled with
// index 1 and the screen maps with 0, so each map entry names tile 0. The palettes go first
// because updateVRAM converts tiles with the palette set at that moment.
void ABGManager::WipeBGsToSolid(u16 colour) {
    HW_Store16(HW_BG_PLTT + 2, colour);
    u16 palette[256];
    for (u32 i = 0; i < 256; ++i)
        palette[i] = HW_Load16(HW_BG_PLTT + 2 * i);
    m_layers[0]->setPalette(palette);
    m_layers[1]->setPalette(palette);

    u32 charBase[2] = {}, screenBase[2] = {}, charSize[2] = {}, screenSize[2] = {};
    bool hasChars[2] = {}, hasScreen[2] = {};
    u32 largest = 0;
    for (u32 l = 0; l < 2; ++l) {
        hasChars[l] = VramOffset(CharBase(l), charBase[l]);
        hasScreen[l] = VramOffset(ScreenBase(l), screenBase[l]);
        charSize[l] = m_layers[l]->getTileByteSize();
        screenSize[l] = ScreenByteSizeOf(BgControl(l) >> 14);
        largest = charSize[l] > largest ? charSize[l] : largest;
        largest = screenSize[l] > largest ? screenSize[l] : largest;
    }
    // At least 2048 bytes, as no screen is smaller, and large enough for each of the four writes.
    u8* buffer = static_cast<u8*>(malloc(largest));
    if (!buffer)
        return;
    memset(buffer, 1, largest);
    for (u32 l = 0; l < 2; ++l)
        if (hasChars[l])
            updateVRAM(buffer, charBase[l], charSize[l]);
    // Maps are written after the tiles, so where the two areas overlap the map ends up zeroed.
    memset(buffer, 0, largest);
    for (u32 l = 0; l < 2; ++l)
        if (hasScreen[l])
            updateVRAM(buffer, screenBase[l], screenSize[l]);
    free(buffer);
}
