// Scenes (".scn"): the 256 background and 256 sprite colours a screen shares
// between its layers, and the display settings of the layers on hardware
// backgrounds 0 and 1 (priority, horizontal and vertical scroll factor).
#pragma once
#include "AmbrelTypes.h"
#include "File.h"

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

}  // namespace Sp
