/*
 * Turns writes of sprite characters and the sprite table into two batches of textured quads, one
 * for 256-colour and one for 16-colour characters, and draws them. updateVRAM converts characters
 * into a staging copy, marks the bands it touched and notes which halves are transparent; the
 * textures themselves are updated later, while drawing. render brings the quads up to date through
 * updateQuads, lets listCells choose the ones that can show, and then draws those lists.
 * Construction, destruction and drawing all make GL calls, so a GL context must be current for
 * each.
 */
#include "AmbrelAOBJ.h"

#include <cstdlib>
#include <cstring>

#include "AmbrelABGLayer.h"
#include "AmbrelGX.h"
#include "AmbrelGlue.h"

namespace {

const u32 kStagingPixels = AOBJManager::kTextureWidth * AOBJManager::kTextureHeight;
const u32 kStagingBytes = kStagingPixels * 2;  // 262144
// One band of 2-byte texels: 512 * 8 * 2 = 8192 bytes, the amount added to m_uploadedBytes per
// band sent.
const u32 kBandBytes = AOBJManager::kTextureWidth * 8 * 2;
const u32 kQuadVertexBytes = 4 * 3 * sizeof(GLfloat);    // 48
const u32 kQuadTexCoordBytes = 4 * 2 * sizeof(GLfloat);  // 32
const u32 kQuadColorBytes = 4 * 4;                       // 16

// Sprite sizes in 8-pixel cells by shape (rows) and size (columns); shape 3
// draws nothing.
const u8 kCellsWide[3][4] = {{1, 2, 4, 8}, {2, 4, 4, 8}, {1, 1, 2, 4}};
const u8 kCellsHigh[3][4] = {{1, 2, 4, 8}, {1, 1, 2, 4}, {2, 4, 4, 8}};

// The palette entry becomes the texel unchanged, so its bit 0 is the alpha bit that
// refreshClearHalves tests. It is read when a character is converted: a palette entry written
// later does not alter texels already in staging until their characters are written again.
u16 SpriteColour(u32 index) { return HW_Load16(HW_OBJ_PLTT + 2 * index); }

// Zeroed texels have alpha 0, so a strip that was never written shows nothing. The caller owns the
// block and must release it with free, not delete[].
u16* NewStaging() { return static_cast<u16*>(calloc(1, kStagingBytes)); }

void DefineTexture(GLuint& id, const u16* staging) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    SetLayerTextureSampling();
    // Defines the image at full size, because sendDirtyBands later uses glTexSubImage2D, which can
    // only replace texels of an image that already exists.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, AOBJManager::kTextureWidth, AOBJManager::kTextureHeight, 0, GL_RGBA,
                 GL_UNSIGNED_SHORT_5_5_5_1, staging);
}

// A GL fixed-point value (65536 = 1.0) as the float of the same number;
// exact for every value used here (below 2^24 in magnitude).
GLfloat FromFixed(s32 v) { return static_cast<GLfloat>(v) / 65536.0f; }

}  // namespace

AOBJManager::AOBJManager() { init(); }

AOBJManager::~AOBJManager() {
    deleteLayerVBOs();
    glDeleteTextures(1, &m_texture16);
    free(m_staging16);
    glDeleteTextures(1, &m_texture256);
    free(m_staging256);
}

void AOBJManager::init() {
    m_16ColorTransfer = false;
    m_quads256 = m_quads16 = 0;
    m_staging256 = NewStaging();
    DefineTexture(m_texture256, m_staging256);
    m_staging16 = NewStaging();
    DefineTexture(m_texture16, m_staging16);
    // Both textures were just defined from the same zeroed staging, so no band is waiting to be
    // sent.
    std::memset(m_dirty256, 0, sizeof m_dirty256);
    std::memset(m_dirty16, 0, sizeof m_dirty16);
    std::memset(m_clearHalves, 0xFF, sizeof m_clearHalves);  // nothing written yet
    createLayerVBOs();
}

void AOBJManager::createLayerVBOs() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glGenBuffers(1, &m_vertexBuffer256);
    glGenBuffers(1, &m_texCoordBuffer256);
    glGenBuffers(1, &m_vertexBuffer16);
    glGenBuffers(1, &m_texCoordBuffer16);
    glGenBuffers(1, &m_colorBuffer);
    glGenBuffers(1, &m_indexBuffer256);
    glGenBuffers(1, &m_indexBuffer16);
    m_indices256 = new u16[kMaxIndices];
    m_indices16 = new u16[kMaxIndices];
    // The trailing () zeroes the array: sendArrays uploads all of it below, before any quad has
    // been built.
    m_vertices256 = new GLfloat[kMaxQuads * 4 * 3]();
    m_texCoords256 = new GLfloat[kMaxQuads * 4 * 2]();
    m_vertices16 = new GLfloat[kMaxQuads * 4 * 3]();
    m_texCoords16 = new GLfloat[kMaxQuads * 4 * 2]();
    m_colors = new u8[kMaxQuads * kQuadColorBytes]();
    // Both batches get the same index pattern, which lets listCells copy from m_indices256 for
    // either one. 12288 quads have 49152 vertices, so every vertex number fits in a u16.
    FillQuadIndices(m_indices256, kMaxQuads);
    FillQuadIndices(m_indices16, kMaxQuads);
    for (u32 k = 0; k < 2; ++k) {
        m_cells[k] = new Cell[kMaxQuads]();
        // Room for two lists of kMaxIndices. The memory starts uninitialised; m_listSent keeps
        // listCells from comparing with the first half before it has been filled.
        m_drawIndices[k] = new u16[2 * kMaxIndices];
    }
    // Defining the buffers at full size here lets sendQuads replace just their start:
    // glBufferSubData cannot make a buffer larger.
    sendArrays(kMaxQuads, kMaxQuads, true);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer256);
    // Each frame's list of the cells that can show replaces the start of
    // these when it changes.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kMaxIndices * sizeof(u16), m_indices256, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer16);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, kMaxIndices * sizeof(u16), m_indices16, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisableClientState(GL_COLOR_ARRAY);
}

// Names and pointers are cleared after release, so a second call would do nothing: GL ignores
// buffer name 0 and delete[] ignores null.
void AOBJManager::deleteLayerVBOs() {
    const GLuint buffers[7] = {m_vertexBuffer256, m_texCoordBuffer256, m_vertexBuffer16, m_texCoordBuffer16,
                               m_colorBuffer,     m_indexBuffer256,    m_indexBuffer16};
    glDeleteBuffers(7, buffers);
    m_vertexBuffer256 = m_texCoordBuffer256 = m_vertexBuffer16 = m_texCoordBuffer16 = 0;
    m_colorBuffer = m_indexBuffer256 = m_indexBuffer16 = 0;
    delete[] m_indices256;
    delete[] m_indices16;
    delete[] m_vertices256;
    delete[] m_texCoords256;
    delete[] m_vertices16;
    delete[] m_texCoords16;
    delete[] m_colors;
    for (u32 k = 0; k < 2; ++k) {
        delete[] m_cells[k];
        delete[] m_drawIndices[k];
        m_cells[k] = nullptr;
        m_drawIndices[k] = nullptr;
    }
    m_indices256 = m_indices16 = nullptr;
    m_vertices256 = m_texCoords256 = m_vertices16 = m_texCoords16 = nullptr;
    m_colors = nullptr;
}

// Converts the bytes strip by strip into the staging copy chosen by the transfer mode, so
// set16ColorTransfer must be set before the write it applies to. No GL call is made here; the
// dirty marks hand the work to sendDirtyBands.
void AOBJManager::updateVRAM(const void* source, u32 offset, u32 size) {
    const u8* src = static_cast<const u8*>(source);
    // A 256-colour strip is 128 bytes and a band is 32 strips, or 4096 bytes: offset 4224 gives
    // band 1, column 1, which is strip 33. The start is found the same way for 16-colour writes,
    // where 128 bytes at that offset fill strips 33 and 34. The low 7 bits of the offset are
    // dropped.
    u32 band = offset >> 12;
    u32 column = (offset >> 7) & 31;
    const u32 firstStrip = band * 32 + column;
    u32 remaining = size;
    const u32 chunk = m_16ColorTransfer ? 64 : 128;
    u16* staging = m_16ColorTransfer ? m_staging16 : m_staging256;
    u32* dirty = m_16ColorTransfer ? m_dirty16 : m_dirty256;
    // Strips run out after name 1023 (band 31, column 31); a write that would
    // go on past it stops there. A 16-colour write takes a strip per 64
    // bytes, so it reaches the end with half the bytes a 256-colour one needs.
    while (remaining > 0 && band < kBands) {
        // Any write into a band makes the whole band due for sending, even one that ends in part
        // of a strip.
        dirty[band] = 1;
        u16* strip = staging + band * 8 * kTextureWidth + column * 16;
        if (remaining >= chunk) {
            if (!m_16ColorTransfer) {
                for (u32 half = 0; half < 2; ++half)
                    for (u32 row = 0; row < 8; ++row)
                        for (u32 col = 0; col < 8; ++col)
                            strip[row * kTextureWidth + half * 8 + col] = SpriteColour(src[half * 64 + row * 8 + col]);
            } else {
                // A 4-bit character is 32 bytes, 4 to a row, with the left pixel of each pair in
                // the low four bits. Colours come from palette entries 0 to 15 whatever palette a
                // sprite names; that number takes effect only as the tint chosen in
                // buildObjArrays.
                for (u32 half = 0; half < 2; ++half)
                    for (u32 row = 0; row < 8; ++row)
                        for (u32 col = 0; col < 4; ++col) {
                            const u8 b = src[half * 32 + row * 4 + col];
                            u16* px = strip + row * kTextureWidth + half * 8 + col * 2;
                            px[0] = SpriteColour(b & 15);
                            px[1] = SpriteColour(b >> 4);
                        }
            }
            src += chunk;
            remaining -= chunk;
            if (++column == 32) {
                column = 0;
                ++band;
            }
            continue;
        }
        // A last part shorter than a strip: 8 rows of remaining / 8 source
        // bytes from the strip's left edge; the rest (under 8 bytes) is dropped.
        const u32 r = remaining / 8;
        // With 64 bytes left of a 256-colour write, r is 8 and the strip's left character is
        // filled. With 32 bytes left of a 16-colour write, r is 4, which is again 8 pixels a row.
        for (u32 row = 0; row < 8; ++row)
            for (u32 i = 0; i < r; ++i) {
                const u8 b = src[row * r + i];
                u16* px = strip + row * kTextureWidth;
                if (!m_16ColorTransfer) {
                    px[i] = SpriteColour(b);
                } else {
                    px[2 * i] = SpriteColour(b & 15);
                    px[2 * i + 1] = SpriteColour(b >> 4);
                }
            }
        // column stays on this strip, so the refresh below includes it.
        break;
    }
    // Which halves are wholly transparent, for the strips written (and the
    // one after, which the write may have stopped in).
    const u32 lastStrip = band * 32 + column;
    // A start at or past strip 1024 converted nothing. A write that fills the last strip leaves
    // lastStrip at 1024, outside the bitmap, hence the limit of 1023. When the write ended on a
    // strip boundary, the extra strip is simply recomputed from unchanged texels.
    if (firstStrip < 1024)
        refreshClearHalves(m_16ColorTransfer ? 1 : 0, firstStrip, lastStrip < 1024 ? lastStrip : 1023);
}

// Reads the alpha bits from staging, so it has to run after the conversion. first and last are
// both included and must be below 1024: name 1023 gives halves 2046 and 2047, the top bits of word
// 63.
void AOBJManager::refreshClearHalves(u32 sixteen, u32 first, u32 last) {
    const u16* staging = sixteen ? m_staging16 : m_staging256;
    for (u32 name = first; name <= last; ++name) {
        const u16* strip = staging + (name / 32) * 8 * kTextureWidth + (name % 32) * 16;
        for (u32 half = 0; half < 2; ++half) {
            u32 opaque = 0;
            for (u32 row = 0; row < 8; ++row)
                for (u32 col = 0; col < 8; ++col)
                    opaque |= strip[row * kTextureWidth + half * 8 + col] & 1;
            const u32 h = name * 2 + half;
            if (opaque)
                m_clearHalves[sixteen][h / 32] &= ~(1u << (h % 32));
            else
                m_clearHalves[sixteen][h / 32] |= 1u << (h % 32);
        }
    }
}

// With no layers given no cell counts as hidden, but off-screen and transparent cells are still
// left out.
void AOBJManager::render() { render(nullptr, 0); }

void AOBJManager::render(const ABGLayer* const* layers, u32 layerCount) {
    // The lists are built before the arrays are drawn: renderLayerVBOs
    // draws what they hold.
    updateQuads();
    // While listCells runs, m_drawn256 still holds the previous count, which it compares with the
    // new one; the result may only be stored afterwards.
    m_drawn256 = listCells(0, m_quads256, layers, layerCount);
    m_drawn16 = listCells(1, m_quads16, layers, layerCount);
    renderLayerVBOs();
    m_quadsChangedSinceDrawn = false;
}

// Does not look at the sprite table itself: a change there shows only once updateQuads has run, as
// it does in nearestPriority. Dirty 16-colour bands count only while there are 16-colour quads,
// because otherwise a render would neither send nor show them.
bool AOBJManager::changedSinceDrawn() const {
    if (m_quadsChangedSinceDrawn)
        return true;
    for (u32 b = 0; b < kBands; ++b)
        if (m_dirty256[b] || (m_quads16 && m_dirty16[b]))
            return true;
    return false;
}

// Chooses among quads already built and refers to them by index, keeping their order. When only
// the layers or characters change, a new index list is enough and the vertex arrays need not be
// sent again.
u32 AOBJManager::listCells(u32 sixteen, u32 quads, const ABGLayer* const* layers, u32 layerCount) {
    u16* sent = m_drawIndices[sixteen];
    u16* list = sent + kMaxIndices;
    const Cell* cells = m_cells[sixteen];
    u32 count = 0;
    for (u32 q = 0; q < quads; ++q) {
        const Cell& c = cells[q];
        bool clear = true;
        for (u32 k = 0; k < c.cells && clear; ++k) {
            // The mask keeps the bit number within the 64 words when a run starts near the last
            // half.
            const u32 hf = (c.half + k) & 2047;
            clear = (m_clearHalves[sixteen][hf / 32] & 1u << (hf % 32)) != 0;
        }
        if (clear)
            continue;
        const s32 right = c.x + 8 * static_cast<s32>(c.cells);
        // Clips the quad to the 320 x 240 screen. With x = -4 and two cells, right is 12 and the
        // visible part runs from 0 to 12; an empty range means the quad is off the screen.
        const s32 x0 = c.x < 0 ? 0 : c.x, y0 = c.y < 0 ? 0 : c.y;
        const s32 x1 = right > 320 ? 320 : right, y1 = c.y + 8 > 240 ? 240 : c.y + 8;
        if (x0 >= x1 || y0 >= y1)
            continue;
        bool hidden = false;
        // A greater depth is nearer. One layer alone must cover the whole visible part: two layers
        // that each cover half of it do not hide the quad.
        for (u32 n = 0; n < layerCount && !hidden; ++n)
            hidden = layers[n]->depth() > c.depth && layers[n]->coversOpaque(x0, y0, x1, y1);
        if (hidden)
            continue;
        std::memcpy(list + 6 * count++, m_indices256 + 6 * q, 6 * sizeof(u16));
    }
    // The count is tested before the contents, so a list that is merely a shorter start of the old
    // one is still noticed. An empty list sends nothing, as nothing will be drawn from it.
    if (!m_listSent[sixteen] || count != (sixteen ? m_drawn16 : m_drawn256) ||
        std::memcmp(list, sent, count * 6 * sizeof(u16)) != 0) {
        std::memcpy(sent, list, count * 6 * sizeof(u16));
        if (count) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sixteen ? m_indexBuffer16 : m_indexBuffer256);
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, count * 6 * sizeof(u16), sent);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        m_listSent[sixteen] = true;
    }
    return count;
}

// The caller must have bound the texture that staging belongs to. Bands go out at full width
// because OpenGL ES 1.1 has no row length setting for uploads: the rows sent must follow one
// another in memory.
void AOBJManager::sendDirtyBands(const u16* staging, u32* dirty, u32& counter) {
    for (u32 b = 0; b < kBands; ++b) {
        if (!dirty[b])
            continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, static_cast<GLint>(8 * b), kTextureWidth, 8, GL_RGBA,
                        GL_UNSIGNED_SHORT_5_5_5_1, staging + b * 8 * kTextureWidth);
        dirty[b] = 0;
        ++counter;
        m_uploadedBytes += kBandBytes;
    }
}

// spritesChanged takes its copy as it compares, so further calls in the same frame cost only the
// comparison. That lets nearestPriority and render both call this in either order.
void AOBJManager::updateQuads() {
    if (!spritesChanged())
        return;
    m_quads256 = m_quads16 = 0;
    m_nearestPriority = 4;
    buildObjArrays();
    sendQuads();
    m_quadsChangedSinceDrawn = true;
}

u32 AOBJManager::nearestPriority() {
    updateQuads();
    return m_nearestPriority;
}

bool AOBJManager::spritesChanged() {
    const u8* tint[3] = {g_fontR, g_fontG, g_fontB};
    // The copies start out zeroed, and an all-zero entry is a real sprite (8 x 8, 16-colour, at 0,
    // 0), so m_quadsBuilt is needed to force the first build.
    bool changed = !m_quadsBuilt || std::memcmp(m_builtOam, HW_OAM, sizeof m_builtOam) != 0;
    for (u32 c = 0; c < 3; ++c)
        changed = changed || std::memcmp(m_builtTint[c], tint[c], 16) != 0;
    if (changed) {
        std::memcpy(m_builtOam, HW_OAM, sizeof m_builtOam);
        for (u32 c = 0; c < 3; ++c)
            std::memcpy(m_builtTint[c], tint[c], 16);
        m_quadsBuilt = true;
    }
    return changed;
}

// Colours are sized by the 16-colour count alone, since the 256-colour batch carries none. Empty
// batches are skipped.
void AOBJManager::sendArrays(u32 quads256, u32 quads16, bool define) {
    const struct {
        GLuint buffer;
        const void* data;
        u32 bytes;
    } arrays[5] = {{m_vertexBuffer256, m_vertices256, quads256 * kQuadVertexBytes},
                   {m_texCoordBuffer256, m_texCoords256, quads256 * kQuadTexCoordBytes},
                   {m_vertexBuffer16, m_vertices16, quads16 * kQuadVertexBytes},
                   {m_texCoordBuffer16, m_texCoords16, quads16 * kQuadTexCoordBytes},
                   {m_colorBuffer, m_colors, quads16 * kQuadColorBytes}};
    for (const auto& a : arrays) {
        if (!a.bytes)
            continue;
        glBindBuffer(GL_ARRAY_BUFFER, a.buffer);
        if (define)
            glBufferData(GL_ARRAY_BUFFER, a.bytes, a.data, GL_DYNAMIC_DRAW);
        else
            glBufferSubData(GL_ARRAY_BUFFER, 0, a.bytes, a.data);
    }
}

void AOBJManager::sendQuads() {
    // Only the part in use is replaced; the buffers keep their full size.
    sendArrays(m_quads256, m_quads16, false);
    ++m_quadUploads;
}

// Draws the lists left by listCells, 256-colour batch first. Overlap between batches is meant to
// be settled by the depth in each vertex rather than by this order.
void AOBJManager::renderLayerVBOs() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);

    glBindTexture(GL_TEXTURE_2D, m_texture256);
    // These bands are sent even when there are no 256-colour quads; the 16-colour ones wait, still
    // marked, until a frame has quads that use them.
    sendDirtyBands(m_staging256, m_dirty256, m_bandUploads256);

    updateQuads();
    // Texels with alpha 0 are discarded before they can write colour or depth, so a sprite's
    // transparent parts do not block what lies behind.
    glAlphaFuncx(GL_GREATER, 0);

    if (m_quads256) {
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer256);
        // With a buffer bound, the null pointer means offset 0 in it, and the call records that
        // buffer. Each bind must therefore come before its own pointer call.
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer256);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer256);
        if (m_drawn256)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_drawn256 * 6), GL_UNSIGNED_SHORT, nullptr);
    }

    if (m_quads16) {
        glBindTexture(GL_TEXTURE_2D, m_texture16);
        sendDirtyBands(m_staging16, m_dirty16, m_bandUploads16);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer16);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, m_texCoordBuffer16);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, m_colorBuffer);
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer16);
        if (m_drawn16)
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_drawn16 * 6), GL_UNSIGNED_SHORT, nullptr);
        // Switched off so that the next 256-colour batch does not read this batch's tints.
        glDisableClientState(GL_COLOR_ARRAY);
    }

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

// Corners go lower left, lower right, upper left, upper right, with y growing downwards.
// writeTextureCoords must keep the same order.
void AOBJManager::writeVertexCoords(GLfloat* out, s32 x, s32 y, u32 width, GLfloat z) {
    const GLfloat fx = static_cast<GLfloat>(x), fy = static_cast<GLfloat>(y), fw = static_cast<GLfloat>(width);
    const GLfloat quad[12] = {fx, fy + 8, z, fx + fw, fy + 8, z, fx, fy, z, fx + fw, fy, z};
    std::memcpy(out, quad, sizeof quad);
}

// For name 33, half 1 and two cells, s runs from 3072 to 5119 and t from 2048 to 4095, before
// division by 65536. A flip swaps the two ends, so the quad stays in place and only the sampling
// is mirrored.
void AOBJManager::writeTextureCoords(GLfloat* out, u32 name, u32 half, u32 cells, bool flipH, bool flipV) {
    // 1024 is 8 texels across the 512-texel width, 2048 8 texels down the
    // 256-texel height (16.16); the far edges stay one unit inside the
    // run's last character.
    s32 s0 = static_cast<s32>((name % 32) * 2048 + half * 1024), s1 = s0 + 1024 * static_cast<s32>(cells) - 1;
    s32 t0 = static_cast<s32>((name / 32) * 2048), t1 = t0 + 2047;
    if (flipH) {
        const s32 tmp = s0;
        s0 = s1;
        s1 = tmp;
    }
    if (flipV) {
        const s32 tmp = t0;
        t0 = t1;
        t1 = tmp;
    }
    const GLfloat quad[8] = {FromFixed(s0), FromFixed(t1), FromFixed(s1), FromFixed(t1),
                             FromFixed(s0), FromFixed(t0), FromFixed(s1), FromFixed(t0)};
    std::memcpy(out, quad, sizeof quad);
}

// All four corners get the same tint, so it is even across the quad.
void AOBJManager::writeColorCoords(u8* out, u8 r, u8 g, u8 b) {
    for (u32 v = 0; v < 4; ++v) {
        out[4 * v] = r;
        out[4 * v + 1] = g;
        out[4 * v + 2] = b;
        out[4 * v + 3] = 255;
    }
}

// Walks the table from the last entry to the first and splits each sprite into rows of cells,
// appending to the batch its colour mode selects. The caller must have reset both quad counts and
// m_nearestPriority.
void AOBJManager::buildObjArrays() {
    for (s32 i = kOamEntries - 1; i >= 0; --i) {
        const u8* e = HW_OAM + 8 * i;
        const u16 a0 = HW_Load16(e), a1 = HW_Load16(e + 2), a2 = HW_Load16(e + 4);
        const u32 counter = static_cast<u32>(i) + 1;
        const u32 rawY = a0 & 0xFF, rawX = a1 & 0x1FF, name = a2 & 0x3FF;
        // The two patterns that mean "no sprite here": the start-up fill and
        // the hidden entries of the sprite tables.
        if ((rawY == 0xC0 && rawX == 0 && name == 0xC0) || (rawX == 0 && rawY == 0 && name == 0x200))
            continue;
        const u32 shape = a0 >> 14, size = a1 >> 14;
        // The cell tables have rows for shapes 0 to 2 only, so this test must come before the
        // lookups.
        if (shape == 3)
            continue;
        // Positions past the left or top edge wrap to negative ones: rawY 248 with the flag set
        // gives -8, and rawX 500 gives -12, while 384 stays as it is.
        const s32 y = static_cast<s32>(rawY) - ((a0 & 0x1000) ? 256 : 0);
        const s32 x = static_cast<s32>(rawX) - (rawX > 384 ? 512 : 0);
        const bool is256 = (a0 & 0x2000) != 0;
        const bool flipH = (a1 & 0x1000) != 0, flipV = (a1 & 0x2000) != 0;
        const u32 priority = (a2 >> 10) & 3, palette = a2 >> 12;
        const u32 w = kCellsWide[shape][size], h = kCellsHigh[shape][size];
        // Lower entries are nearer within a priority. The 384 entries span at most 3840, less than
        // the 4096 between priorities, so they never mix: entry 383 of priority 0 gets 16640,
        // entry 0 of priority 1 gets 16374.
        const GLfloat z = FromFixed(20480 - 4096 * static_cast<s32>(priority) - 10 * static_cast<s32>(counter));

        u32& quads = is256 ? m_quads256 : m_quads16;
        GLfloat* vertices = is256 ? m_vertices256 : m_vertices16;
        GLfloat* texCoords = is256 ? m_texCoords256 : m_texCoords16;
        const s32 depth = 20480 - 4096 * static_cast<s32>(priority) - 10 * static_cast<s32>(counter);
        for (u32 cy = 0; cy < h; ++cy) {
            // A row's cells whose characters lie side by side in the
            // texture (the next half, or with the flip the one before, in
            // the same band) become one quad: each of its pixels samples
            // the texel the cell's own quad would.
            for (u32 cx = 0; cx < w;) {
                // The arrays hold one frame's worth of quads; quads past
                // their end are not drawn.
                if (quads >= kMaxQuads)
                    break;
                // A row of eight cells uses four names and so crosses at most one band edge. From
                // name 30, the cells of 30 and 31 form one quad and those of 32 and 33, in the
                // next band, a second.
                u32 cellName[2] = {0, 0}, half[2] = {0, 0}, run = 0;
                for (; cx + run < w; ++run) {
                    const u32 sx = flipH ? w - 1 - (cx + run) : cx + run;
                    const u32 sy = flipV ? h - 1 - cy : cy;
                    u32 n, hf;
                    if (w >= 2) {
                        // Each name holds two cells side by side: in a sprite 4 cells wide, sx 3
                        // and sy 1 give name + 3, half 1. A sprite one cell wide instead stacks
                        // two rows in each name, using its halves in turn.
                        n = name + sy * w / 2 + sx / 2;
                        hf = sx % 2;
                    } else {
                        n = name + sy / 2;
                        hf = sy % 2;
                    }
                    if (run > 0) {
                        const u32 before = cellName[1] * 2 + half[1], now = n * 2 + hf;
                        // Moving right across a flipped sprite goes backwards through the texture,
                        // so the next half must be one lower.
                        if (n / 32 != cellName[1] / 32 || now != (flipH ? before - 1 : before + 1))
                            break;
                    } else {
                        cellName[0] = n;
                        half[0] = hf;
                    }
                    cellName[1] = n;
                    half[1] = hf;
                }
                // The run's characters from the lowest in the texture on.
                const u32 lowName = flipH ? cellName[1] : cellName[0], lowHalf = flipH ? half[1] : half[0];
                const s32 cellX = x + 8 * static_cast<s32>(cx), cellY = y + 8 * static_cast<s32>(cy);
                writeVertexCoords(vertices + quads * 12, cellX, cellY, 8 * run, z);
                Cell& cell = m_cells[is256 ? 0 : 1][quads];
                cell.x = static_cast<s16>(cellX);
                cell.y = static_cast<s16>(cellY);
                // The same number as z before scaling, kept whole so that listCells can compare it
                // with a layer's depth exactly.
                cell.depth = depth;
                cell.half = static_cast<u16>((lowName & 1023) * 2 + lowHalf);
                cell.cells = static_cast<u8>(run);
                writeTextureCoords(texCoords + quads * 8, lowName, lowHalf, run, flipH, flipV);
                if (!is256)
                    writeColorCoords(m_colors + quads * kQuadColorBytes, g_fontR[palette], g_fontG[palette],
                                     g_fontB[palette]);
                ++quads;
                cx += run;
                // Entries that yield a quad count here even if listCells later leaves that quad
                // out.
                if (priority < m_nearestPriority)
                    m_nearestPriority = priority;
            }
        }
    }
}
