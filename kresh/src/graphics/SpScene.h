// Scenes (".scn"): the 256 background and 256 sprite colours a screen shares
// between its layers, and the display settings of the layers on hardware
// backgrounds 0 and 1 (priority, horizontal and vertical scroll factor).
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "IntrusiveList.h"

// The scene file as the cache holds it; read through the functions below.
struct SCENE;

namespace Sp {

// Byte offsets of the scene file's fields.
enum SceneLayout : u32 {
    kSceneBgColoursAt = 0,
    kSceneObjColoursAt = 512,
    kScenePriorityAt = 1028,  // u8 per background 0, 1
    kSceneScrollXAt = 1040,   // s32 16.16 per background 0, 1
    kSceneScrollYAt = 1056,
    kScenePaletteBytes = 1024,
    kScenePriorityBytes = 1030,
    kSceneBytes = 1064,
};

// Background colours 0-255 of the scene into the engine's background palette
// shadow (all 256), sprite colours into its sprite palette shadow.
void LoadSceneBgPalette(u32 engine, const SCENE* scene);
void LoadSceneObjPalette(u32 engine, const SCENE* scene);
// One 16-colour bank: scene bank sourceBank into palette bank targetBank.
void LoadSceneBgPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank);
void LoadSceneObjPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank);

// The layer settings of hardware background bg (0 or 1): the priority byte,
// and the scroll factors as fx32 (the file's 16.16 shifted right by 4).
u8 GetSceneLayerPriority(const SCENE* scene, u32 bg);
fx32 GetSceneScrollFactorX(const SCENE* scene, u32 bg);
fx32 GetSceneScrollFactorY(const SCENE* scene, u32 bg);

// A scene's two palettes in texture-palette memory for the 3D path, one per
// scene file, shared through a 16-bucket cache and counted (the last
// Release deletes it). Each colour operation changes a working copy and
// queues the changed stretch for the texture palette at the vertical blank.
class GeScenePalettes {
public:
    enum : u32 { kBuckets = 16, kColours = 256, kPaletteBytes = 512 };

    // The shared palettes of the scene with one more reference, or new ones.
    // A scene shorter than its palettes is fatal, naming the file.
    static GeScenePalettes* Load(const FileRef<SCENE>& scene);
    void Release();

    // A stretch start .. start + count - 1 outside the 256 colours is fatal.
    void CopyBgColors(const u16* colours, u32 start, u32 count);
    void CopyObjColors(const u16* colours, u32 start, u32 count);
    // Entry i of the source goes to position (i + shift) mod count.
    void CycleBgColors(const u16* colours, u32 start, u32 count, s32 shift);
    void CycleObjColors(const u16* colours, u32 start, u32 count, s32 shift);
    // The same from the scene file's own colours.
    void CycleBgColors(u32 start, u32 count, s32 shift);
    void CycleObjColors(u32 start, u32 count, s32 shift);
    // Each 5-bit channel ((4096 - t) * a + t * b) >> 12.
    void BlendBgColors(const u16* a, const u16* b, u32 start, u32 count, fx32 t);
    void BlendObjColors(const u16* a, const u16* b, u32 start, u32 count, fx32 t);
    // The same with a = the scene file's own colours.
    void BlendBgColors(const u16* colours, u32 start, u32 count, fx32 t);
    void BlendObjColors(const u16* colours, u32 start, u32 count, fx32 t);

    FileRef<SCENE> file;
    u32 hash;
    GeScenePalettes* next;
    GeScenePalettes* prev;
    u32 refCount;
    u16 objColours[kColours];
    u16 bgColours[kColours];
    u32 objPaletteAddr;
    u32 bgPaletteAddr;

    typedef IntrusiveList<GeScenePalettes, &GeScenePalettes::next, &GeScenePalettes::prev> Bucket;
    static Bucket s_hashTable[kBuckets];

private:
    GeScenePalettes(const FileRef<SCENE>& scene, u32 hash);
    ~GeScenePalettes();
    GeScenePalettes(const GeScenePalettes&) = delete;
    GeScenePalettes& operator=(const GeScenePalettes&) = delete;

    void Check(u32 start, u32 count) const;
    void Queue(u32 paletteAddr, const u16* copy, u32 start, u32 count);
    void FileColours(u32 at, u16* out) const;
};

}  // namespace Sp
