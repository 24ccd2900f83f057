// The hero in process: the generated play-field's collision layer, the pad
// words set as the engine's input update sets them, one update a tick of the
// virtual clock through the engine's frame hooks, and what the audio log
// says each update played or stopped.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Input.h"
#include "PlatformerTestSupport.h"
#include "SpCollisionLayer.h"
#include "platformer/WembitObj.h"

namespace platformertest {

// The play-field the hero stands on, and a place on it with open floor.
extern const char kHeroPlayfield[];
const s16 kHeroStartX = 120, kHeroStartY = 180;

// One audio call of the log.
struct AudioCall {
    int update;  // the hero update it came in (-1: before the first)
    std::string call, file;
    long long id;
};

class HeroTest : public PlatformerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The pad word down now; down, held and up follow from the last one.
    static void Pad(u32 now);
    // A hero on the play-field at the start place, made with the pad as it is.
    void MakeHero(bool noPowerPreload = false);
    // One hero update with the pad down as given; the audio calls it made
    // are added to calls_ (readLog false skips the log, for long runs).
    void Step(u32 pad, bool readLog = true);
    void Steps(int n, u32 pad) {
        for (int i = 0; i < n; ++i)
            Step(pad);
    }
    // The first update that started file, at or after from; -1 if none.
    int StartedAt(const std::string& file, int from = 0) const;
    int CountStarted(const std::string& file) const;
    bool Stopped(long long id) const;

    std::unique_ptr<Sp::CollisionLayer> field_;
    s16 gravity_ = 0;
    Vec2D scroll_ = {0, 0};
    std::unique_ptr<WembitObj> hero_;
    int update_ = 0;
    std::vector<AudioCall> calls_;

private:
    void ReadNewAudioCalls();
    size_t logLines_ = 0;
};

}  // namespace platformertest
