/*
 * Drives one hero through the engine a frame at a time and turns the growing audio log into
 * records stamped with the update that read them. Step feeds the pad, runs the update, then
 * collects new log lines; the queries search only those collected records, so MakeHero and Step
 * come first.
 */
#include "HeroTestSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "EngineFrame.h"
#include "GlobalUser.h"
#include "PadWords.h"
#include "PlatformPump.h"

namespace platformertest {

const char kHeroPlayfield[] = "FUZMIRE_PF_1_1.LYR";

void HeroTest::SetUp() {
    PlatformerTest::SetUp();
    Input::g_padState = Input::g_padStateOld = Input::g_padStateDown = Input::g_padStateHeld = Input::g_padStateUp = 0;
    field_.reset(new Sp::CollisionLayer(kHeroPlayfield));
    // Reading before clearing moves logLines_ past the lines set-up logged, so they never count as
    // the hero's.
    ReadNewAudioCalls();
    calls_.clear();
}

void HeroTest::TearDown() {
    // The hero was given a raw pointer to the field, so it goes first.
    hero_.reset();
    field_.reset();
    Pad(0);
    Pad(0);
    PlatformerTest::TearDown();
}

void HeroTest::Pad(u32 now) { testsupport::SetPadWord(now); }

void HeroTest::MakeHero(bool noPowerPreload) {
    hero_.reset(new WembitObj(field_.get(), &gravity_, noPowerPreload));
    hero_->GetHeroObject()->SetXY(kHeroStartX, kHeroStartY);
    update_ = 0;
}

void HeroTest::Step(u32 pad, bool readLog) {
    PlatformPumpTick();
    Pad(pad);
    testsupport::RunEngineFrame([&] { hero_->Update(&scroll_); });
    if (readLog)
        ReadNewAudioCalls();
    // Counted after the read, so the first Step's calls carry 0; calls skipped with readLog false
    // get the number of a later reading Step.
    ++update_;
}

void HeroTest::ReadNewAudioCalls() {
    std::ifstream in(audioLog_);
    std::string line;
    size_t n = 0;
    while (std::getline(in, line)) {
        // With logLines_ at 3, the fourth line is the first parsed.
        if (n++ < logLines_)
            continue;
        const nlohmann::json j = nlohmann::json::parse(line);
        AudioCall c;
        c.update = update_;
        c.call = j.value("call", "");
        const std::string file = j.value("file", "");
        // Without a slash, npos + 1 wraps to 0 and the whole name stays.
        c.file = file.substr(file.find_last_of('/') + 1);
        c.id = j.value("id", -1LL);
        calls_.push_back(c);
    }
    logLines_ = n;
}

int HeroTest::StartedAt(const std::string& file, int from) const {
    for (const AudioCall& c : calls_)
        if (c.call == "StartAudio" && c.file == file && c.update >= from)
            return c.update;
    return -1;
}

int HeroTest::CountStarted(const std::string& file) const {
    int n = 0;
    for (const AudioCall& c : calls_)
        n += c.call == "StartAudio" && c.file == file;
    return n;
}

bool HeroTest::Stopped(long long id) const {
    for (const AudioCall& c : calls_)
        if (c.call == "StopAudio" && c.id == id)
            return true;
    return false;
}

}  // namespace platformertest
