// A background tileset (TILESET) for layers drawn by the 3D geometry engine:
// each 16 x 16-pixel matrix in use becomes a 16 x 16-texel texture, counted
// by the screen cells that show it. 16-colour matrices whose characters share
// one palette get 16-colour texels (the layer picks the palette); those that
// mix palettes, and every matrix of a 256-colour tileset, get 256-colour
// texels. Tilesets are shared through a 16-bucket cache keyed by file.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "IntrusiveList.h"

struct TILESET;

namespace Sp {

class GeTileset {
public:
    enum : u32 { kBuckets = 16 };
    // The texture address of a matrix without a texture (no 16 x 16 texture
    // fits at the last 8 bytes of texture memory).
    enum : u16 { kNoTexture = 0xFFFF };

    // The shared tileset of the file with one more reference, or a new one.
    // A file too short for its matrices or characters is fatal, naming it.
    static GeTileset* Load(const FileRef<TILESET>& file);
    // One reference fewer; the last deletes the tileset.
    void Release();

    // One more, or one fewer, use of each listed matrix id. An id past the
    // matrix count is fatal, naming the file.
    void MapMatrices(const u16* ids, u32 count);
    void UnmapMatrices(const u16* ids, u32 count);
    // Frees the textures of matrices that went out of use, then creates those
    // of matrices that came into use.
    void SwapMatrixVram();

    u32 MatrixCount() const { return m_matrixCount; }
    bool Is256() const { return is256 != 0; }
    bool MatrixIs256(u32 id) const;
    bool HasTexture(u32 id) const { return matrixTexAddrs[id] != kNoTexture; }
    // Texture address of a resident matrix.
    u32 TexAddr(u32 id) const { return u32(matrixTexAddrs[id]) << 3; }
    u16 RefCount(u32 id) const { return matrixRefCounts[id]; }

    FileRef<TILESET> m_tilesetRef;
    u32 hash;
    GeTileset* next;
    GeTileset* prev;
    u32 refCount;
    u8 is256;
    u16* matrixRefCounts;
    u16* matrixTexAddrs;
    u8* matrix256Flags;  // 16-colour tilesets only
    u32 m_numMatricesToLoad;
    u32 m_numMatricesToUnload;
    u16* matricesToLoad;
    u16* matricesToUnload;

    typedef IntrusiveList<GeTileset, &GeTileset::next, &GeTileset::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    GeTileset(const FileRef<TILESET>& file, u32 hash);
    ~GeTileset();
    GeTileset(const GeTileset&) = delete;
    GeTileset& operator=(const GeTileset&) = delete;

    u32 TextureBytes(u32 id) const { return MatrixIs256(id) ? 256 : 128; }
    u32 Entry(u32 id, u32 quadrant) const;
    void Convert(u32 id, u8* texels) const;
    u16 CheckedId(u16 id) const;
    void FreeTexture(u32 id);

    u32 m_matrixCount;
    u32 m_charCount;
};

}  // namespace Sp
