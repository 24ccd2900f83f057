// Shared by the platformer tests: the engine's sprite path over the build's
// generated title data (file cache, resource names, a 128 KB sprite bank),
// the platform headless with its audio log, a fresh player state, and
// readers of the sprite memory the vertical blank committed.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AmbrelTypes.h"
#include "VRamBank.h"

namespace platformertest {

// One sprite of the committed table, in screen pixels.
struct Sprite {
    int x, y, width, height;
    bool flipH, is256;
    int palette;  // 16-colour sprites only
};

// The visible sprites of the emulated sprite memory, in table order.
std::vector<Sprite> CommittedSprites();
// Their 16-colour (text) and 256-colour (art) parts.
std::vector<Sprite> TextSprites(int palette);
std::vector<Sprite> ArtSprites();

class PlatformerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The files of the sound plays the audio log holds, in order.
    std::vector<std::string> PlayedSounds() const;
    // How many times the audio log started file.
    int Count(const std::string& file) const;

    std::string audioLog_;
    std::unique_ptr<VRamBank> objBank_;
};

}  // namespace platformertest
