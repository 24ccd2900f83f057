// The engine's own drawing over the real renderers: the build's generated
// title data read through the file cache, 128 KB of background and sprite
// memory, the game's resource names, and the reference told the colours each
// layer's tiles and each sprite frame were written with.
#pragma once
#include <memory>

#include "RenderFixture.h"

#include "VRamBank.h"

namespace Sp {
class BgTileset;
class ObjFrame;
}  // namespace Sp

namespace rendertest {

class EngineRenderTest : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A layer on background `layer` whose tiles were written once, through
    // its tileset's palette.
    void NoteLayerTiles(int layer, const Sp::BgTileset* tileset);
    // A frame's strips hold its characters, converted through its
    // animation's palette (the palette in force at its upload).
    void NoteFrameUpload(const Sp::ObjFrame* frame);
    // NoteFrameUpload for every frame in the cache: an animation's palette is
    // the same at each of its uploads.
    void NoteResidentFrames();

    // Checks that the captured frame equals the compositor's, pixel for pixel,
    // and counts how much each part shows: pixels the layers cover, and
    // pixels the sprites change.
    struct Shown {
        int layerPixels = 0, spritePixels = 0;
    };
    Shown ExpectFrameMatches(int frame);

    std::unique_ptr<VRamBank> bgBank_, objBank_;
};

}  // namespace rendertest
