/*
 * Brackets the building of a start-up page: BeginPage loads the scenes and binds the layer,
 * EndPage starts the fades and gives the scenes back. Each BeginPage result must reach one
 * EndPage, since the raw pointers in PageScenes release nothing by themselves.
 */
#include "FrontEndPage.h"

#include "AmbrelFX.h"
#include "File.h"
#include "ResourcesFiles.h"
#include "SpScene.h"
#include "Transition.h"

namespace FrontEnd {

namespace {
const u32 kPageTileSlots = 1024;
const u32 kFadeFrames = 30;
}  // namespace

PageScenes BeginPage(const char* objScene, const char* bgScene, const char* layerFile, Sp::BgLayer& layer) {
    SetVostixFilenames(ResourcesFiles);

    PageScenes scenes;
    // Both names may be the same, as on the logo pages; each Load still has its own Release in
    // EndPage.
    scenes.obj = FileManager::Load(objScene);
    scenes.bg = FileManager::Load(bgScene);
    Sp::LoadSceneObjPalette(0, static_cast<const SCENE*>(scenes.obj));
    Sp::LoadSceneBgPalette(0, static_cast<const SCENE*>(scenes.bg));

    {
        FileRef<LAYER> file = FileManager::MakeRef<LAYER>(layerFile);
        layer.Init(0, 0, file, 0, kPageTileSlots);
    }

    MtxFx22 identity;
    MTX_Identity22(&identity);
    layer.SetTransform(identity, Vec2D{0, 0}, 0);
    return scenes;
}

void EndPage(const PageScenes& scenes) {
    Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, kFadeFrames);
    Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, kFadeFrames);
    FileManager::Release(scenes.obj);
    FileManager::Release(scenes.bg);
}

}  // namespace FrontEnd
