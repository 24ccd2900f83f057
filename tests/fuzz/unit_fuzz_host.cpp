// The platform's and the tutorial module's file readers fed damaged copies of
// the files they read: the title's meta.inf, a player's profile.json, the
// console's input script, a player's word lists (pyl.json), PNG pictures,
// Ogg sounds (the silent backend's length reader) and the geometry lessons. These report errors instead of
// stopping; each case must end with the child returning.
#include <gtest/gtest.h>

#include <string>

#include "AudioMPI.h"
#include "BlitBuffer.h"
#include "CGeoActor.h"
#include "FuzzSupport.h"
#include "HostRuntime.h"
#include "LessonFixtures.h"
#include "Milestones.h"
#include "QRN.h"
#include "RunConsole.h"

namespace Host {
bool LoadInputScript(const std::string& path, std::string& error);
void ApplyInputScript(long tick);
}  // namespace Host

using namespace fuzztest;

namespace {

const unsigned kCases = 300;

#define EXPECT_NO_FAULTS(faults)           \
    for (const std::string& f : (faults)) \
    ADD_FAILURE() << f

std::string Dir() {
    static const std::string dir = testsupport::MakeTempDir("fuzzhost");
    return dir;
}

std::vector<Bytes> Texts(const std::vector<std::string>& texts) {
    std::vector<Bytes> out;
    for (const std::string& t : texts)
        out.emplace_back(t.begin(), t.end());
    return out;
}

TEST(FuzzHost, MetaInf) {
    Dir();
    Target t{"meta.inf", {ReadBytes(std::string(BRINEHOLD_TITLE_DIR) + "meta.inf")}, true, nullptr, ""};
    t.run = [](const Bytes& b) {
        WriteBytes(Dir() + "/meta.inf", b);
        QRN::CMetaInfo info(Dir());
        info.IsValid();
        info.GetPartNumber();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 21));
}

// The headless platform for player 1, whose folder holds only the file.
bool StartPlayerWith(const std::string& file, const Bytes& b) {
    const std::string profiles = Dir() + "/profiles";
    testsupport::RunShell("rm -rf " + profiles + " && mkdir -p " + profiles + "/player1");
    WriteBytes(profiles + "/player1/" + file, b);
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.profileDir = profiles;
    o.platformDir = Dir() + "/platform";
    o.player = 1;
    return Host::Init(o);
}

TEST(FuzzHost, PlayerProfile) {
    Dir();
    const std::vector<Bytes> seeds = Texts({
        R"({"name": "Ada", "grade": 2, "locale": "en-gb", "badges": [1, 5, 9], "milestones": ["M1", "M2"]})",
        R"({"name": "", "grade": -1, "badges": [], "milestones": [], "locale": "EN-GB"})",
    });
    Target t{"profile.json", seeds, true, nullptr, ""};
    t.run = [](const Bytes& b) {
        if (!StartPlayerWith("profile.json", b))
            return;
        QRN::CPlayerProfile p(1);
        p.GetGrade();
        p.GetName();
        p.GetLocale();
        p.GetBadges();
        p.AddBadge(3);
        CMilestones::Instance()->Get();
        Host::Shutdown();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 22));
}

// The parent-made word lists.
TEST(FuzzHost, PlayerLists) {
    Dir();
    const std::vector<Bytes> seeds = Texts({
        R"({"lists": [{"type": 0, "id": "week 3", "items": [{"value": "cat", "status": 0}, {"value": "dog", "status": 1}]},)"
        R"( {"type": 2, "id": "x", "items": []}]})",
    });
    Target t{"pyl.json", seeds, true, nullptr, ""};
    t.run = [](const Bytes& b) {
        if (!StartPlayerWith("pyl.json", b))
            return;
        for (int type = 0; type < 3; ++type) {
            QRN::CPyl list(1, type);
            list.GetID();
            for (U32 i = 0; i <= list.GetSize(); ++i)
                if (QRN::CPylItem* item = list.GetItem(i))
                    item->GetValue();
        }
        Host::Shutdown();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 27));
}

TEST(FuzzHost, InputScript) {
    const std::vector<Bytes> seeds = Texts({
        "# a comment\ntick 30 press A\ntick 31 release A\ntick 40 press UP DOWN RIGHT\n"
        "tick 50 touch 160 120\ntick 52 untouch\ntick 60 release UP DOWN RIGHT\n",
        "tick 0 press HINT PAUSE MENU L R B\ntick 1 touch 0 0\ntick 2 touch 319 239\n",
    });
    Dir();
    Target t{"input-script", seeds, true, nullptr, ""};
    t.run = [](const Bytes& b) {
        const std::string path = Dir() + "/input.script";
        WriteBytes(path, b);
        std::string error;
        if (Host::LoadInputScript(path, error))
            for (long tick = 0; tick < 70; ++tick)
                Host::ApplyInputScript(tick);
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 23));
}

TEST(FuzzHost, PngPictures) {
    // A lesson's pictures and the tutorial module's buttons.
    std::vector<Bytes> seeds = FilesEnding(
        std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/TUT_GeometryHANDLES_ZADADU_GEO.2.2.5-Pyramid", {".png"}, 3);
    seeds.push_back(ReadBytes(std::string(BRINEHOLD_BINARY_DIR) + "platform/Tutorials/Art/tutorials_btn_quit_up.png"));
    Dir();
    Target t{"png", seeds, false, nullptr, ""};
    t.run = [](const Bytes& b) {
        const std::string path = Dir() + "/picture.png";
        WriteBytes(path, b);
        CBlitBuffer buffer;
        buffer.createFromPng(path);
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 24));
}

TEST(FuzzHost, OggSounds) {
    std::vector<Bytes> seeds;
    for (const char* name : {"A_SX_CollectItem2_6.ogg", "A_KROX_TutInterrupt_6.ogg"})
        seeds.push_back(ReadBytes(std::string(BRINEHOLD_TITLE_DIR) + "audio/" + name));
    Dir();
    Target t{"ogg", seeds, false, nullptr, ""};
    t.run = [](const Bytes& b) {
        const std::string path = Dir() + "/sound.ogg";
        WriteBytes(path, b);
        lessons::StartPlatform(BRINEHOLD_TITLE_DIR);
        Corvane::Tessel::CAudioMPI audio;
        audio.StartAudio(path, 100, 1, 0, nullptr, 0, 0);
        lessons::Tick();
        lessons::StopPlatform();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases / 2, 25));
}

// A lesson of the generated title, copied with its pictures; the damaged
// lesson file takes the real one's place.
TEST(FuzzHost, GeometryLessons) {
    const std::string art = std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/";
    const std::string lesson = "TUT_GeometryHANDLES_ZADADU_GEO.2.2.5-Pyramid";
    const std::string copy = Dir() + "/" + lesson;
    testsupport::RunShell("cp -r " + art + lesson + " " + Dir() + "/");
    Target t{"lesson", {ReadBytes(copy + "/" + lesson + ".json")}, true, nullptr, ""};
    t.run = [copy, lesson](const Bytes& b) {
        WriteBytes(copy + "/" + lesson + ".json", b);
        lessons::StartPlatform(BRINEHOLD_TITLE_DIR);
        lessons::CaptureChecks([&] {
            CGeoActor actor;
            actor.loadJson(copy + "/" + lesson + ".json");
            CBlitBuffer target;
            target.createNew(320, 240);
            for (int i = 0; i < 40; ++i) {
                actor.update(100);
                actor.draw(target);
            }
        });
        lessons::StopPlatform();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 26));
}

}  // namespace
