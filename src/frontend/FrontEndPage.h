// What the start-up screens (legal page, logos, title) share when they are
// built: the resource names, the scene palettes, the full-screen layer and the
// fade in from black.
#pragma once
#include "SpBgLayer.h"

namespace FrontEnd {

// The scenes a page took its colours from, held until the page is built.
struct PageScenes {
    const void* obj;
    const void* bg;
};

// Installs the resource names, copies the sprite colours of objScene and the
// background colours of bgScene into engine 0's palettes, and binds layerFile
// to engine 0's background 0 (streamed, 1024 tile slots) at scroll (0, 0)
// with the identity matrix. The scenes stay loaded until EndPage.
PageScenes BeginPage(const char* objScene, const char* bgScene, const char* layerFile, Sp::BgLayer& layer);
// Fades both screens in from black over 30 frames and releases the scenes.
void EndPage(const PageScenes& scenes);

}  // namespace FrontEnd
