// Players, profiles, folders and package metadata of the platform.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>
#include "AppManager.h"
#include "HostRuntime.h"
#include "LogData.h"
#include "Milestones.h"
#include "QRN.h"
#include "RunConsole.h"
#include "SystemData.h"

using namespace testsupport;

namespace {

// A disk that fails under the profile: while s_renameError is set, every
// rename the platform makes fails with it (keeping a damaged file aside is
// one), counted in s_renamesFailed. The platform library takes renameat2
// from this program, which passes every other call on to the C library's.
std::atomic<int> s_renameError{0};
std::atomic<int> s_renamesFailed{0};

}  // namespace

// Stands outside the unnamed namespace and has C linkage, since the dynamic linker matches the
// plain name renameat2 when it resolves the platform library's call. Inside the namespace the
// library could not see it.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    // RTLD_NEXT asks for the next definition after this program's own, which is the C library's.
    // An ordinary lookup could find this very function and call it without end. The static keeps
    // the result, so the lookup is done once.
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
    if (const int error = s_renameError.load()) {
        ++s_renamesFailed;
        // Fails the way the real call does, with -1 and the reason in errno, so the platform can
        // name that reason in its message.
        errno = error;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

namespace {

// A path that doesn't exist makes stat fail and counts as no folder, so tests can use the false
// answer to show that nothing was written.
bool IsDir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
bool IsRegular(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// One run of the platform with the given player and settings.
struct PlatformRun {
    // The caller's changes come after the defaults and before Init, so they can replace any option
    // set here. A constructor has no result to return, so the outcome of Init is kept in ok for
    // the test to check.
    explicit PlatformRun(const std::string& profileDir, int player = 1,
                         const std::function<void(Host::Options&)>& more = {}) {
        Host::Options o;
        o.headless = true;
        o.profileDir = profileDir;
        o.player = player;
        o.titleDir = std::string(BRINEHOLD_TITLE_DIR);
        if (more)
            more(o);
        ok = Host::Init(o);
    }
    // Ends the run with the scope. Tests put a run in a block of its own so that it is shut down
    // before the next one starts on the same folder.
    ~PlatformRun() { Host::Shutdown(); }
    bool ok;
};

// Unwraps the strings so that they can be compared with plain std::string lists and printed by
// GoogleTest when they differ.
std::vector<std::string> Raw(const std::vector<Glib::ustring>& v) {
    std::vector<std::string> out;
    for (auto& s : v)
        out.push_back(s.raw());
    return out;
}

TEST(Profiles, SettingsBadgesAndMilestonesLastAcrossRunsAndStayApartPerPlayer) {
    std::string profiles = MakeTempDir("profiles");
    {
        PlatformRun run(profiles, 1, [](Host::Options& o) {
            o.grade = 2;
            o.locale = "en-gb";
        });
        ASSERT_TRUE(run.ok);
        QRN::CPlayerProfile me(1);
        EXPECT_TRUE(me.AddBadge(5));
        EXPECT_TRUE(me.AddBadge(7));
        // Adding a badge already held still returns true. That it is not stored twice shows in the
        // third run, which reads back 5 and 7.
        EXPECT_TRUE(me.AddBadge(5));  // held once
        EXPECT_TRUE(CMilestones::Instance()->Add("F.1.done"));
        EXPECT_TRUE(CMilestones::Instance()->Add("PV.2.done"));
        EXPECT_EQ(QRN::CSystem().GetLocale().raw(), "en-gb");
    }
    {
        // The same folder with another player: the badges, milestones, grade and locale of player
        // 1 must not show through here.
        PlatformRun run(profiles, 2);
        ASSERT_TRUE(run.ok);
        QRN::CPlayerProfile(2).AddBadge(9);
        CMilestones::Instance()->Add("G.1.done");
        EXPECT_EQ(Raw(CMilestones::Instance()->Get()), std::vector<std::string>{"G.1.done"});
        EXPECT_EQ(QRN::CSystem().GetLocale().raw(), "en-us") << "player 1's locale is not player 2's";
        // Player 2 was given no grade, so this is the default of 1 and not the 2 that player 1
        // chose.
        EXPECT_EQ(QRN::CPlayerProfile(2).GetGrade(), 1);
    }
    {
        PlatformRun run(profiles, 1);  // no --grade or --locale this time
        ASSERT_TRUE(run.ok);
        QRN::CSystem system;
        EXPECT_EQ(system.GetCurrentPlayerID(), 1u);
        // The locale and grade can come from the stored profile alone now, as this run was started
        // without them.
        EXPECT_EQ(system.GetLocale().raw(), "en-gb");
        QRN::CPlayerProfile me(1);
        EXPECT_EQ(me.GetGrade(), 2);
        EXPECT_EQ(me.GetName().raw(), "Player 1");
        EXPECT_EQ(me.GetBadges(), (std::vector<U32>{5, 7}));
        EXPECT_EQ(Raw(CMilestones::Instance()->Get()), (std::vector<std::string>{"F.1.done", "PV.2.done"}));
        // A profile can be read by its id while someone else is the current player.
        EXPECT_EQ(QRN::CPlayerProfile(2).GetBadges(), std::vector<U32>{9});
        EXPECT_NE(CSystemData::GetDataProfileGamePath(1), CSystemData::GetDataProfileGamePath(2));
    }
}

TEST(Profiles, ARunThatOnlyWritesTheLogStillStoresItsGradeAndLocale) {
    std::string profiles = MakeTempDir("log-only");
    {
        PlatformRun run(profiles, 2, [](Host::Options& o) {
            o.grade = 3;
            o.locale = "en-gb";
        });
        // This run asks for nothing from the profile and just writes one record, so storing the
        // settings may not depend on a badge or milestone being saved.
        LogData::Ambrel::CGameExit record;
        EXPECT_TRUE(CAppManager::Instance()->GetLogFile()->Append(record));
    }
    PlatformRun run(profiles, 2);
    // Started without options, so grade 3 and "en-gb" can only be what the first run left on disk.
    EXPECT_EQ(QRN::CPlayerProfile(2).GetGrade(), 3);
    EXPECT_EQ(QRN::CSystem().GetLocale().raw(), "en-gb");
}

TEST(Profiles, TheGuestKeepsNothingOnDiskAndHasNoGameDataOrLog) {
    std::string profiles = MakeTempDir("guest");
    {
        // The guest is given a grade too, to show that a setting from the command line doesn't
        // cause a profile to be written.
        PlatformRun run(profiles, 3, [](Host::Options& o) { o.grade = 2; });
        ASSERT_TRUE(run.ok);
        EXPECT_EQ(QRN::CSystem().GetCurrentPlayerID(), QRN::kGuestPlayerID);
        EXPECT_FALSE(CAppManager::Instance()->GetLogFile()->IsProfileSet());
        // An empty path is how the platform says that a player has no game data folder. Callers
        // have to check for it before they join a name to it.
        EXPECT_EQ(CSystemData::GetDataProfileGamePath(3).raw(), "");
        EXPECT_EQ(QRN::CPlayerProfile(3).GetName().raw(), "Guest");
        // Add returns true for the guest as well: the milestone is held in memory and lasts until
        // the run ends.
        EXPECT_TRUE(CMilestones::Instance()->Add("F.1.done"));
        EXPECT_EQ(Raw(CMilestones::Instance()->Get()), std::vector<std::string>{"F.1.done"}) << "kept for the run";
    }
    // Checked after the run has been shut down, so that anything written on the way out would be
    // seen too.
    EXPECT_FALSE(IsDir(profiles + "/player3")) << "nothing of the guest is written";
    {
        PlatformRun run(profiles, 3);
        EXPECT_TRUE(CMilestones::Instance()->Get().empty()) << "a new run starts the guest afresh";
    }
    {
        PlatformRun run(profiles, 1);
        EXPECT_TRUE(CAppManager::Instance()->GetLogFile()->IsProfileSet());
        EXPECT_TRUE(CMilestones::Instance()->Get().empty()) << "the guest's milestones are not player 1's";
    }
}

TEST(SystemData, EveryFolderEndsInASlashAndExists) {
    std::string profiles = MakeTempDir("paths");
    PlatformRun run(profiles);
    ASSERT_TRUE(run.ok);
    // Instance is used as a reference here and with -> in one row of the table below. Callers use
    // both forms, so its result has to allow both.
    CSystemData& sd = CSystemData::Instance();
    // clang-format off
    const std::pair<const char*, std::string> paths[] = {
        {"title", sd.GetCurrentTitlePath().raw()},
        {"player 1 game data", sd.GetDataProfileGamePath(1).raw()},
        {"player 2 game data", CSystemData::Instance()->GetDataProfileGamePath(2).raw()},
        {"player 4 game data", sd.GetDataProfileGamePath(4).raw()},
        {"title game data", sd.GetDataGamePath().raw()},
        {"base", sd.GetBasePath().raw()},
        {"tutorials", sd.GetBaseTutorialPath().raw()},
    };
    // clang-format on
    for (auto& p : paths) {
        SCOPED_TRACE(p.first);
        // An ASSERT, because back() below has no meaning on an empty string.
        ASSERT_FALSE(p.second.empty());
        EXPECT_EQ(p.second.back(), '/') << p.second;
        EXPECT_TRUE(IsDir(p.second)) << p.second;
    }
    EXPECT_EQ(sd.GetCurrentTitlePath().raw(), BRINEHOLD_TITLE_DIR);
    // Player game data lies in the profile folder, apart per player.
    EXPECT_EQ(sd.GetDataProfileGamePath(1).raw().compare(0, profiles.size(), profiles), 0);
    EXPECT_NE(sd.GetDataProfileGamePath(1), sd.GetDataProfileGamePath(4));
    // The game creates the title's folder from its path less the last four
    // characters: that must be its parent.
    std::string shared = sd.GetDataGamePath().raw();
    // Four characters are a three-letter folder name and its slash: "/x/Abc/" has 7 characters and
    // becomes "/x/". The folder's name must therefore be exactly three characters long.
    std::string parent = shared.substr(0, shared.size() - 4);
    EXPECT_EQ(parent.back(), '/');
    // The first slash after the parent has to be the last character of the path, so one folder was
    // cut off and not a piece of a longer name.
    EXPECT_EQ(shared.find('/', parent.size()), shared.size() - 1);
    // The game launches the platform's tutorial application from here.
    EXPECT_TRUE(IsRegular(sd.GetBaseTutorialPath().raw() + "Tuvory.so"));
    // There is no player 0, and the answer is an empty path, not some shared folder.
    EXPECT_EQ(sd.GetDataProfileGamePath(0).raw(), "");
}

TEST(SystemData, FindAudioAndFindFontSearchTheirFoldersInOrder) {
    std::string title = MakeTempDir("title") + "/";
    std::string platform = MakeTempDir("platform") + "/";
    mkdir((title + "audio").c_str(), 0775);
    mkdir((platform + "audio").c_str(), 0775);
    mkdir((platform + "fonts").c_str(), 0775);
    WriteFile(title + "audio/both.ogg", "t");
    // The same name lies in both audio folders, so the result shows which one is searched first:
    // the title's. Paths are compared, so what the files hold doesn't matter.
    WriteFile(platform + "audio/both.ogg", "p");
    WriteFile(platform + "audio/A_KROX_TutStart_6.ogg", "p");
    // Lies in the title folder itself, not in its audio folder, which is the second place
    // searched.
    WriteFile(title + "top.ogg", "t");
    WriteFile(platform + "fonts/Other.ttf", "f");
    PlatformRun run(MakeTempDir("find"), 1, [&](Host::Options& o) {
        o.titleDir = title;
        o.platformDir = platform;
    });
    ASSERT_TRUE(run.ok);
    struct Case {
        const char* name;
        std::string expected;
    } audio[] = {
        {"both.ogg", title + "audio/both.ogg"},
        {"top.ogg", title + "top.ogg"},
        {"A_KROX_TutStart_6.ogg", platform + "audio/A_KROX_TutStart_6.ogg"},
        {"missing.ogg", title + "audio/missing.ogg"},
    };
    // The order is the title's audio folder, the title folder, then the platform's audio folder. A
    // sound found nowhere still gets a path, the one it would have in the title's audio folder; a
    // missing font gets an empty string.
    for (auto& c : audio)
        EXPECT_EQ(CSystemData::Instance().FindAudio(c.name).raw(), c.expected) << c.name;
    EXPECT_EQ(CSystemData::FindFont("Other.ttf").raw(), platform + "fonts/Other.ttf");
    EXPECT_EQ(CSystemData::FindFont("Missing.ttf").raw(), "");
    // The platform's font folder doesn't hold this font yet, so the search has to fall back on
    // another font file that exists on this machine.
    std::string standIn = CSystemData::FindFont("CvCurry.ttf").raw();
    EXPECT_TRUE(IsRegular(standIn)) << "a free font stands in for the platform's: '" << standIn << "'";
    WriteFile(platform + "fonts/CvCurry.ttf", "f");
    EXPECT_EQ(CSystemData::FindFont("CvCurry.ttf").raw(), platform + "fonts/CvCurry.ttf");
    EXPECT_EQ(CSystemData::GetBasePath().raw(), platform);
    EXPECT_EQ(CSystemData::GetBaseTutorialPath().raw(), platform + "Tutorials/");
}

TEST(MetaInfo, ReadsTheThreeKeysAndRejectsMissingOrMalformedFiles) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool valid;
        U32 id;
        const char* part;
        const char* version;
    } cases[] = {
        {"plain", "ProductId=0x0042B701\nPartNumber=152-11701\nPackageVersion=1.0.0.1\n", true, 0x0042B701, "152-11701",
         "1.0.0.1"},
        {"decimal id, quotes, spaces, comments, other keys",
         "# package\n\n ProductId = 1234 \nName=x\nPartNumber=\"P 7\"\nPackageVersion=\"2.0\"\r\n", true, 1234, "P 7",
         "2.0"},
        {"no file", nullptr, false, 0, "", ""},
        {"empty file", "", false, 0, "", ""},
        {"no version", "ProductId=1\nPartNumber=2\n", false, 0, "", ""},
        {"product id not a number", "ProductId=abc\nPartNumber=2\nPackageVersion=3\n", false, 0, "", ""},
        {"product id too large", "ProductId=0x100000000\nPartNumber=2\nPackageVersion=3\n", false, 0, "", ""},
        {"negative product id", "ProductId=-1\nPartNumber=2\nPackageVersion=3\n", false, 0, "", ""},
        {"a line that is not key=value", "ProductId=1\nPartNumber=2\ngarbage\nPackageVersion=3\n", false, 0, "", ""},
        {"binary", "\x01\x02\x03\xff", false, 0, "", ""},
        // Decimal unless "0x": a leading zero is not octal.
        {"leading zero", "ProductId=04370177\nPartNumber=2\nPackageVersion=3\n", true, 4370177, "2", "3"},
        {"a key given twice", "ProductId=1\nPartNumber=2\nProductId=5\nPackageVersion=3\n", false, 0, "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the case without a file can't find the one written by the
        // case before.
        std::string dir = MakeTempDir("meta");
        if (c.text)
            WriteFile(dir + "/meta.inf", c.text);
        // The folder has no final slash here, while the title folder further down has one; both
        // must lead to the same file name.
        QRN::CMetaInfo meta(dir);  // with or without the final "/"
        EXPECT_EQ(meta.IsValid(), c.valid);
        // The values are compared for valid files alone. The id 0x100000000 is one more than 32
        // bits can hold and makes the file invalid instead of wrapping to 0.
        if (c.valid) {
            // In the row with the leading zero, 04370177 must come out as 4370177, where an octal
            // reading would give 1175679.
            EXPECT_EQ(meta.GetProductId(), c.id);
            EXPECT_EQ(meta.GetPartNumber().raw(), c.part);
            EXPECT_EQ(meta.GetPackageVersion().raw(), c.version);
        }
    }
    QRN::CMetaInfo built(BRINEHOLD_TITLE_DIR);
    EXPECT_TRUE(built.IsValid()) << "the build writes the title's meta.inf";
}

TEST(Profiles, PackagesAndParentListsComeFromThePlayersFolder) {
    std::string profiles = MakeTempDir("packages");
    PlatformRun run(profiles, 1);
    ASSERT_TRUE(run.ok);
    EXPECT_TRUE(QRN::CQelpaks::get(1).empty()) << "none by default";
    EXPECT_FALSE(QRN::CPyl(1, 0).IsLoaded()) << "none by default";
    std::string dir = profiles + "/player1/Qelpaks/";
    // Makes the Qelpaks folder as well as the package in it, so it has to come before the file is
    // written there. The quotes keep a path with spaces in one piece.
    ASSERT_EQ(system(("mkdir -p '" + dir + "PWQ8-0x0042B701-000003'").c_str()), 0);
    // A package may be a folder or a plain file, and its prefix may be in capitals or small
    // letters.
    WriteFile(dir + "pwq8-0x0042B701-000001", "");
    // The order goes by byte values, where capitals come before small letters: PWQ8 with number
    // 000003 stands ahead of pwq8 with 000001.
    EXPECT_EQ(Raw(QRN::CQelpaks::get(1)),
              (std::vector<std::string>{dir + "PWQ8-0x0042B701-000003", dir + "pwq8-0x0042B701-000001"}));
    EXPECT_TRUE(QRN::CQelpaks::get(2).empty());

    WriteFile(profiles + "/player1/pyl.json",
              R"({"lists": [{"type": 1, "id": "other", "items": []},
                            {"type": 0, "id": "week 3", "items": [{"value": "F.2.1.5", "status": 1},
                                                                  {"value": 7}]}]})");
    // The second argument picks the list by its type, not by its place: 0 finds "week 3", which is
    // second in the file. The file was written during the run, after the same request had found
    // nothing, so it is looked for anew.
    QRN::CPyl pyl(1, 0);
    ASSERT_TRUE(pyl.IsLoaded());
    EXPECT_EQ(pyl.GetID().raw(), "week 3");
    ASSERT_EQ(pyl.GetSize(), 2u);
    EXPECT_EQ(pyl.GetItem(0)->GetValue().raw(), "F.2.1.5");
    EXPECT_EQ(pyl.GetItem(0)->GetStatus(), 1);
    // The item with the number 7 still counts towards the size, so the indexes match the file;
    // just its value reads as empty.
    EXPECT_EQ(pyl.GetItem(1)->GetValue().raw(), "") << "a value of the wrong type reads as empty";
    // One past the end gives a null pointer, which callers must check before they use an item.
    EXPECT_EQ(pyl.GetItem(2), nullptr);
    EXPECT_FALSE(QRN::CPyl(1, 2).IsLoaded());
}

TEST(Profiles, AnUnreadableProfileIsKeptAsideAndThePlayerGoesOn) {
    std::string profiles = MakeTempDir("corrupt");
    ASSERT_EQ(mkdir((profiles + "/player1").c_str(), 0775), 0);
    // The text breaks off in the middle of the badge list, so the file as a whole can't be parsed
    // and not even the name is taken from it.
    WriteFile(profiles + "/player1/profile.json", "{\"name\": \"Ada\", \"badges\": [1,");
    {
        PlatformRun run(profiles, 1);
        QRN::CPlayerProfile me(1);
        EXPECT_EQ(me.GetName().raw(), "Player 1");
        // Storing the badge writes a new profile.json, which is possible because the damaged file
        // has been moved out of the way.
        EXPECT_TRUE(me.AddBadge(4));
    }
    // The old text is kept byte for byte, so someone could still rescue the name and badge from it
    // by hand.
    EXPECT_EQ(ReadFile(profiles + "/player1/profile.json.bad"), "{\"name\": \"Ada\", \"badges\": [1,");
    {
        PlatformRun run(profiles, 1);
        // This run finds the new profile: badge 4 is there, and badge 1 of the damaged file is
        // not.
        EXPECT_EQ(QRN::CPlayerProfile(1).GetBadges(), std::vector<U32>{4});
    }
    // Damaged again: the copy kept the first time stays, the new one takes
    // the next name.
    WriteFile(profiles + "/player1/profile.json", "{\"name\": \"Bo\"");
    PlatformRun run(profiles, 1);
    EXPECT_EQ(QRN::CPlayerProfile(1).GetName().raw(), "Player 1");
    EXPECT_EQ(ReadFile(profiles + "/player1/profile.json.bad"), "{\"name\": \"Ada\", \"badges\": [1,");
    // The second copy gets the ending ".bad.2", so a later accident never overwrites the copy of
    // an earlier one.
    EXPECT_EQ(ReadFile(profiles + "/player1/profile.json.bad.2"), "{\"name\": \"Bo\"");
}

TEST(Profiles, WrongTypesInAHandEditedProfileKeepTheirDefaults) {
    std::string profiles = MakeTempDir("types");
    ASSERT_EQ(mkdir((profiles + "/player2").c_str(), 0775), 0);
    WriteFile(profiles + "/player2/profile.json",
              R"({"name": 12, "grade": "3", "locale": ["en-gb"], "badges": [1, "2", -3, 4], "milestones": "x"})");
    PlatformRun run(profiles, 2);
    QRN::CPlayerProfile p(2);
    // Each member falls back on its own, with no attempt to convert: the number 12 doesn't become
    // a name, and the text "3" doesn't become a grade.
    EXPECT_EQ(p.GetName().raw(), "Player 2");
    EXPECT_EQ(p.GetGrade(), 1);
    EXPECT_EQ(p.GetLocale().raw(), "en-us");
    // The list is judged item by item. The text "2" and the negative -3 are dropped, while 1 and 4
    // stay, so one bad item doesn't cost the others.
    EXPECT_EQ(p.GetBadges(), (std::vector<U32>{1, 4}));
    EXPECT_TRUE(CMilestones::Instance()->Get().empty());
}

// The disk under the profile fails mid-run (a file system shut down): the
// profile reads no more and cannot be moved aside either, and every look at
// it meets that again. It is said once while it lasts, with why; once the
// profile has read well in between, a new failure is said again.
TEST(Profiles, AProfileThatCanNeitherBeReadNorKeptAsideIsToldOnceWhileItLasts) {
    const std::string profiles = MakeTempDir("failing-disk");
    const std::string path = profiles + "/player1/profile.json";
    ASSERT_EQ(mkdir((profiles + "/player1").c_str(), 0775), 0);
    const std::string good = "{\"id\": 1, \"grade\": 2}\n";
    WriteFile(path, good);
    PlatformRun run(profiles, 1);
    ASSERT_TRUE(run.ok);
    // The same object is asked throughout, and its answers change with the file, so a getter reads
    // the profile anew and keeps no copy.
    const QRN::CPlayerProfile me(1);
    // Capturing starts after Init, so anything said while the platform starts up is not counted.
    testing::internal::CaptureStderr();
    EXPECT_EQ(me.GetGrade(), 2);
    // Damages the profile, makes renames fail and looks at it the given number of times. As the
    // file can't be moved aside it stays in place, so the next look meets the same damage; with a
    // working rename, the first look would have cleared it away.
    const auto failFor = [&](int looks) {
        WriteFile(path, "{\"id\": 1, \"gra");
        s_renameError = EIO;
        for (int i = 0; i < looks; ++i)
            EXPECT_EQ(me.GetGrade(), 1) << "a fresh profile's grade";
        // Cleared at once, so that no rename outside the loop fails or is counted.
        s_renameError = 0;
    };
    s_renamesFailed = 0;
    failFor(24);
    WriteFile(path, good);
    // This look is part of the sequence and not just a check: reading the profile well is what
    // ends the first failure, so that the next one is reported again.
    EXPECT_EQ(me.GetGrade(), 2) << "read well again";
    failFor(5);
    const std::string said = testing::internal::GetCapturedStderr();
    // 24 looks and then 5 make 29: a message held back doesn't mean that the attempt is skipped.
    EXPECT_EQ(s_renamesFailed, 29) << "each look tried to keep it aside";
    // Two messages for 29 failures, one for each spell of damage. The reason in brackets is the
    // system's text for EIO, the error that the replaced rename sets.
    EXPECT_EQ(Occurrences(said, "console: the profile " + path +
                                    " is unreadable and cannot be kept aside (Input/output error); player 1 starts "
                                    "afresh\n"),
              2u)
        << said;
    EXPECT_FALSE(IsRegular(path + ".bad"));
}

}  // namespace
