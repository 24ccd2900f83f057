// The platform's and the tutorial module's file readers as targets: the
// title's meta.inf (as the module reads it and as the console checks it), a
// player's profile.json, the console's input script, a player's word lists
// (pyl.json), PNG pictures, Ogg sounds (the silent backend's length reader)
// and the geometry lessons. These report errors
// instead of stopping, so no fatal error is a handled one.
#include <filesystem>
#include <string>

#include "AudioMPI.h"
#include "BlitBuffer.h"
#include "CGeoActor.h"
#include "FuzzLoaders.h"
#include "HostRuntime.h"
#include "LessonFixtures.h"
#include "Milestones.h"
#include "QRN.h"
#include "RunConsole.h"

namespace Host {
bool LoadInputScript(const std::string& path, std::string& error);
void ApplyInputScript(long tick);
namespace Services {
bool ReadTitleProductId(const std::string& folder, U32& id, std::string& error);
}  // namespace Services
}  // namespace Host

namespace fuzztest {
namespace {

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

void RunMetaInf(const Bytes& b) {
    WriteBytes(Dir() + "/meta.inf", b);
    QRN::CMetaInfo info(Dir());
    info.IsValid();
    info.GetPartNumber();
    // The console's own reading, before a title starts.
    U32 id = 0;
    std::string error;
    Host::Services::ReadTitleProductId(Dir(), id, error);
}

// The headless platform for player 1, whose folder holds only the file.
bool StartPlayerWith(const std::string& file, const Bytes& b) {
    const std::string profiles = Dir() + "/profiles";
    std::filesystem::remove_all(profiles);
    std::filesystem::create_directories(profiles + "/player1");
    WriteBytes(profiles + "/player1/" + file, b);
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.profileDir = profiles;
    o.platformDir = Dir() + "/platform";
    o.player = 1;
    return Host::Init(o);
}

void RunProfile(const Bytes& b) {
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
}

// The parent-made word lists.
void RunWordLists(const Bytes& b) {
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
}

void RunInputScript(const Bytes& b) {
    const std::string path = Dir() + "/input.script";
    WriteBytes(path, b);
    std::string error;
    if (Host::LoadInputScript(path, error))
        for (long tick = 0; tick < 70; ++tick)
            Host::ApplyInputScript(tick);
}

void RunPng(const Bytes& b) {
    const std::string path = Dir() + "/picture.png";
    WriteBytes(path, b);
    CBlitBuffer buffer;
    buffer.createFromPng(path);
}

void RunOgg(const Bytes& b) {
    const std::string path = Dir() + "/sound.ogg";
    WriteBytes(path, b);
    lessons::StartPlatform(BRINEHOLD_TITLE_DIR);
    {
        Corvane::Tessel::CAudioMPI audio;
        audio.StartAudio(path, 100, 1, 0, nullptr, 0, 0);
        lessons::Tick();
    }
    lessons::StopPlatform();
}

// A lesson of the generated title, copied with its pictures; the damaged
// lesson file takes the real one's place.
const char kLesson[] = "TUT_GeometryHANDLES_ZADADU_GEO.2.2.5-Pyramid";

std::string LessonCopy() {
    static const std::string copy = [] {
        testsupport::RunShell("cp -r " + std::string(BRINEHOLD_TITLE_DIR) + "Tutorials/Art/" + kLesson + " " + Dir() +
                              "/");
        return Dir() + "/" + kLesson + "/" + kLesson + ".json";
    }();
    return copy;
}

void RunLesson(const Bytes& b) {
    const std::string path = LessonCopy();
    WriteBytes(path, b);
    lessons::StartPlatform(BRINEHOLD_TITLE_DIR);
    lessons::CaptureChecks([&] {
        CGeoActor actor;
        actor.loadJson(path);
        CBlitBuffer target;
        target.createNew(320, 240);
        for (int i = 0; i < 40; ++i) {
            actor.update(100);
            actor.draw(target);
        }
    });
    lessons::StopPlatform();
}

}  // namespace

const std::vector<Target>& LoaderTargets() {
    static const std::vector<Target> targets = [] {
        Dir();  // made once, by the process that forks the cases
        const std::string title = BRINEHOLD_TITLE_DIR;
        std::vector<Target> t;
        t.push_back(Target{"meta.inf", {ReadBytes(title + "meta.inf")}, true, RunMetaInf, "", nullptr});
        t.push_back(Target{
            "profile.json",
            Texts({
                R"({"name": "Ada", "grade": 2, "locale": "en-gb", "badges": [1, 5, 9], "milestones": ["M1", "M2"]})",
                R"({"name": "", "grade": -1, "badges": [], "milestones": [], "locale": "EN-GB"})",
            }),
            true, RunProfile, "", nullptr});
        t.push_back(Target{"pyl.json",
                           Texts({R"({"lists": [{"type": 0, "id": "week 3", "items": [{"value": "cat", "status": 0},)"
                                  R"( {"value": "dog", "status": 1}]}, {"type": 2, "id": "x", "items": []}]})"}),
                           true, RunWordLists, "", nullptr});
        t.push_back(Target{"input-script",
                           Texts({
                               "# a comment\ntick 30 press A\ntick 31 release A\ntick 40 press UP DOWN RIGHT\n"
                               "tick 50 touch 160 120\ntick 52 untouch\ntick 60 release UP DOWN RIGHT\n",
                               "tick 0 press HINT PAUSE MENU L R B\ntick 1 touch 0 0\ntick 2 touch 319 239\n",
                           }),
                           true, RunInputScript, "", nullptr});
        // A lesson's pictures and the tutorial module's buttons.
        std::vector<Bytes> pictures = FilesEnding(title + "Tutorials/Art/" + kLesson, {".png"}, 3);
        pictures.push_back(
            ReadBytes(std::string(BRINEHOLD_BINARY_DIR) + "platform/Tutorials/Art/tutorials_btn_quit_up.png"));
        t.push_back(Target{"png", pictures, false, RunPng, "", nullptr});
        std::vector<Bytes> sounds;
        for (const char* name : {"A_SX_CollectItem2_6.ogg", "A_KROX_TutInterrupt_6.ogg"})
            sounds.push_back(ReadBytes(title + "audio/" + name));
        t.push_back(Target{"ogg", sounds, false, RunOgg, "", nullptr});
        t.push_back(Target{"lesson",
                           {ReadBytes(title + "Tutorials/Art/" + kLesson + "/" + kLesson + ".json")},
                           true,
                           RunLesson,
                           "",
                           nullptr});
        LessonCopy();
        return t;
    }();
    return targets;
}

}  // namespace fuzztest
