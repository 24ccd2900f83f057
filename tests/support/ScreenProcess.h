// A play screen's surroundings in process: the platform headless with an
// audio log and a profile folder (player 1), the sound port, the emulated
// hardware reset, the engine modules a screen runs on over the build's data,
// both engines past start-up's blanking, the VRAM banks the play screens take
// (sprites in bank B, backgrounds in C and D), the resource names, and a
// fresh player state that has loaded its (new) save. Stop undoes it after
// the screen's objects are gone and their drawn frames let go.
#pragma once
#include <memory>
#include <string>

#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "ResourcesFiles.h"
#include "VRamBank.h"

namespace testsupport {

class ScreenProcess {
public:
    // dir receives audio.jsonl, log.jsonl and profiles/. False when the
    // platform does not start.
    bool Start(const std::string& dir, const std::string& titleDir, const std::string& platformDir) {
        Host::Options o;
        o.headless = true;
        o.titleDir = titleDir;
        o.platformDir = platformDir;
        o.audioLogPath = dir + "/audio.jsonl";
        o.logPath = dir + "/log.jsonl";
        o.profileDir = dir + "/profiles";
        o.player = 1;
        if (!Host::Init(o))
            return false;
        AmbrelSound::Init();
        ResetMachine();
        StartScreenModules(titleDir);
        // Start-up leaves both engines blanked in both buffers; two finished
        // frames later nothing is.
        GfxRegs::EndFrame();
        GfxRegs::EndFrame();
        TakeBanks();
        SetVostixFilenames(ResourcesFiles);
        gGlobalUser = GlobalUser();
        gGlobalUser.LoadSaveGame();  // none yet: a new one, and the curriculum set up
        return true;
    }
    void Stop() {
        // Drawn frames are held for two frame ends: let them go before the files.
        RunEngineFrame([] {});
        RunEngineFrame([] {});
        FileManager::Shutdown();
        SetVostixFilenames(nullptr, 0);
        bgBank_.reset();
        objBank_.reset();
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        Host::Shutdown();
    }

    // The play screens' banks, for a test whose screens in between keep
    // their own: let go, and taken again.
    void ReleaseBanks() {
        objBank_.reset();
        bgBank_.reset();
    }
    void TakeBanks() {
        objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
        bgBank_.reset(new VRamBank(GX_VRAM_BG_256_CD));
    }

private:
    std::unique_ptr<VRamBank> objBank_, bgBank_;
};

}  // namespace testsupport
