// The save file: its check value, a golden file loaded and saved again byte
// for byte, bad files replaced by a first save, the guest, the grade level and
// the list-id field without a terminating zero.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "AmbrelBaseGlue.h"
#include "PlayerTestSupport.h"
#include "SaveFaults.h"

using namespace playertest;

namespace {

// Every file under a folder whose name begins with the save file's name.
int CountSaveFiles(const std::string& folder) {
    // The match is on the start of the name, so a leftover beside the save, such as one with an
    // added suffix, counts too. A folder that cannot be opened adds nothing, and a folder whose
    // own name matches counts as one and is not entered.
    int n = 0;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            if (name.rfind("WMG_", 0) == 0)
                ++n;
            else if (e->d_type == DT_DIR)
                n += CountSaveFiles(folder + "/" + name);
        }
        closedir(d);
    }
    return n;
}

// Items count from 0 but product names from 1: item 2 ends in "-000003". The padding is fixed
// text, so the last part has six digits only for items 0 to 8.
std::string ProductName(const char* prefix, int item) {
    char name[64];
    snprintf(name, sizeof name, "%s-0x%08X-00000%d", prefix, static_cast<unsigned>(TITLE_PRODUCT_ID), item + 1);
    return name;
}

class SaveFile : public PlayerTest {};

}  // namespace

TEST(SaveCheckValue, IsTheReflectedCrcFromZeroWithoutInversion) {
    // Crc is the tests' own reckoning, held to a known value before it judges the game's. The
    // common CRC-32, which inverts at both ends, would give 0x352441C2 for "abc".
    EXPECT_EQ(Crc(reinterpret_cast<const uint8_t*>("abc"), 3), 0xCA6598D0u);
    EXPECT_EQ(QRN_CheckValue("abc", 3), 0xCA6598D0u);
    Bytes block = GoldenBlock();
    EXPECT_EQ(QRN_CheckValue(block.data(), 172), Crc(block.data(), 172));
    // With a start value of zero and no final inversion, no input leaves the zero as it was.
    EXPECT_EQ(QRN_CheckValue("", 0), 0u);
}

TEST_F(SaveFile, GoldenFileLoadsIntoTheFieldsAndSavesBackByteForByte) {
    // The grade has to agree with the grade level stored in the golden block; with another one,
    // loading would reset the subject levels checked below.
    Start(1, /*grade=*/2);
    const Bytes golden = WithCheckValue(GoldenBlock());
    WriteSave(golden);
    // Both spellings of the prefix have to be found, so the installed items mix lower and upper
    // case.
    InstallPackage(ProductName("pwq8", 0));
    InstallPackage(ProductName("PWQ8", 2));
    InstallPackage(ProductName("pwq8", 5));

    ASSERT_TRUE(gGlobalUser.LoadSaveGame());
    GlobalUser& u = gGlobalUser;
    EXPECT_EQ(u.GetScore(), 0x2345);
    EXPECT_EQ(u.GetNumOfBits(), 0x0102);
    EXPECT_EQ(u.GetDifficulty(), 1);
    // The best level is kept per difficulty in bytes 6 and 7; difficulty 1 was loaded, so this
    // reads byte 7.
    EXPECT_EQ(u.GetMaxLevel(), 7);
    for (int id = 0; id < 39; ++id) {
        bool expected = id == 0 || id == 3 || id == 14 || id == 22 || id == 38;
        EXPECT_EQ(u.GetBadge(id), expected) << "badge " << id;
    }
    for (int i = 0; i < 10; ++i) {
        // Owning and being switched on are separate: item 5 is installed but its stored switch is
        // off, so it shows up in the first check only.
        EXPECT_EQ(u.GetBonzel(i), i == 0 || i == 2 || i == 5) << "item " << i;
        EXPECT_EQ(u.GetBonzelState(i), i == 0 || i == 2) << "item " << i;
    }
    EXPECT_EQ(u.GetGloveColor(), 1);
    EXPECT_TRUE(u.PlayedGadgetTutorial(8));
    EXPECT_FALSE(u.PlayedGadgetTutorial(9));
    EXPECT_TRUE(u.PlayedGadgetTutorial(10));
    EXPECT_FALSE(u.PlayedGadgetTutorial(12));
    EXPECT_TRUE(u.PlayedGadgetTutorial(13));
    EXPECT_EQ(u.GetPYLLevel(), 1);
    EXPECT_EQ(u.GetPYLSubLevel(), 2);
    EXPECT_EQ(u.GetPYLSubSubLevel(), 3);
    EXPECT_EQ(u.GetPYLIndex(), 4);
    char id[102];
    u.GetPYLIDNum(id);
    EXPECT_STREQ(id, kListId);
    EXPECT_FALSE(u.CanCheat());
    const uint8_t levels[3] = {2, 3, 1}, sublevels[3] = {4, 1, 2};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(gCurManager.GetLevel(s), levels[s]) << "subject " << s;
        EXPECT_EQ(gCurManager.GetSubLevel(s), sublevels[s]) << "subject " << s;
    }

    // Loading writes nothing back.
    EXPECT_EQ(ReadSave(), golden);
    // Saving straight after loading has to rebuild the whole block, the curriculum's levels and
    // the check value included, so a field that is loaded but not written back shows here.
    gGlobalUser.SaveSaveGame();
    Bytes again = ReadSave();
    EXPECT_EQ(again, golden) << "saved:  " << Hex(again) << "\nwanted: " << Hex(golden);
}

TEST_F(SaveFile, ABonusItemNoLongerInstalledIsNeitherOwnedNorSwitchedOn) {
    Start(1, 2);
    WriteSave(WithCheckValue(GoldenBlock()));
    InstallPackage(ProductName("pwq8", 2));  // item 0 is gone, item 5 too
    ASSERT_TRUE(gGlobalUser.LoadSaveGame());
    EXPECT_FALSE(gGlobalUser.GetBonzel(0));
    // The golden block has this switch on, as the golden test shows with the package present;
    // without the package the stored switch does not count.
    EXPECT_FALSE(gGlobalUser.GetBonzelState(0));
    EXPECT_TRUE(gGlobalUser.GetBonzelState(2));
    EXPECT_FALSE(gGlobalUser.GetBonzel(5));
    // The badge byte that shares the bonus word is untouched.
    EXPECT_TRUE(gGlobalUser.GetBadge(0));
    EXPECT_TRUE(gGlobalUser.GetBadge(3));
}

TEST_F(SaveFile, BadOrMissingFilesGiveAFirstSaveWrittenAtOnce) {
    struct Case {
        // A case with an empty function writes no file at all, while "empty" writes one of zero
        // bytes; both have to end in the same first save.
        const char* name;
        std::function<Bytes()> file;  // empty: no file
    };
    // clang-format off
    const Case cases[] = {
        {"175 bytes", [] { Bytes f = WithCheckValue(GoldenBlock()); f.pop_back(); return f; }},
        {"177 bytes", [] { Bytes f = WithCheckValue(GoldenBlock()); f.push_back(0); return f; }},
        {"a flipped byte", [] { Bytes f = WithCheckValue(GoldenBlock()); f[42] ^= 0x10; return f; }},
        {"a flipped check byte", [] { Bytes f = WithCheckValue(GoldenBlock()); f[175] ^= 1; return f; }},
        {"empty", [] { return Bytes(); }},
        {"missing", nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, /*grade=*/3);
        if (c.file)
            WriteSave(c.file());
        InstallPackage(ProductName("PWQ8", 4));

        // False means that no stored game was taken over, not that loading left things unusable:
        // the new save is already on disk when the call returns.
        EXPECT_FALSE(gGlobalUser.LoadSaveGame());

        Bytes saved = ReadSave();
        ASSERT_EQ(saved.size(), 176u);
        // The file is 172 bytes of data and 4 of check value. Recomputing the check from the saved
        // data shows that the two belong together, before the data itself is compared.
        Bytes block(saved.begin(), saved.begin() + 172);
        EXPECT_EQ(saved, WithCheckValue(block));
        // Everything not set below has to be zero, so no value of the rejected golden block may
        // survive into the first save.
        Bytes expected(172, 0);
        expected[6] = 5;  // best levels of a new game
        expected[7] = 5;
        // Each item has one bit: item 4 gives 1 << 4 = 0x10.
        expected[120] = 0x10;                               // item 4 installed, probed again
        expected[164] = expected[165] = expected[166] = 3;  // grade 3's level
        // Bytes 164 to 166 hold the level of each subject, 167 to 169 the sublevel, and 170 the
        // grade level they were set from.
        expected[167] = expected[168] = expected[169] = 1;
        expected[170] = 3;
        EXPECT_EQ(block, expected) << Hex(block);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(gCurManager.GetLevel(s), 3);
        // Each case needs a host of its own, so it is shut down inside the loop and the fixture's
        // flag is cleared to match before the next Start.
        Host::Shutdown();
        started_ = false;
    }
}

TEST_F(SaveFile, TheGuestLoadsAFirstSaveAndWritesNothing) {
    // Grade 2 and cheats are asked for on purpose: the guest must get neither.
    Start(QRN::kGuestPlayerID, 2, /*cheats=*/true);
    EXPECT_TRUE(gGlobalUser.LoadSaveGame());
    EXPECT_FALSE(gGlobalUser.CanCheat());
    EXPECT_EQ(gGlobalUser.GetMaxLevel(), 5);
    EXPECT_EQ(gCurManager.GetLevel(0), 1);  // the guest's grade is 0
    gGlobalUser.SaveSaveGame();
    // For the guest, saving reports success although nothing is written, while loading gives 1,
    // the same code as for a file that does not exist.
    EXPECT_EQ(gAmbrelBase.SaveQRNUserData(&gGlobalUser.m_saveData, 172), 0);
    // Starts at a value other than 0, so the check below proves that the call sets the count even
    // when it loads nothing.
    u32 read = 99;
    EXPECT_EQ(gAmbrelBase.LoadQRNUserData(&gGlobalUser.m_saveData, 172, &read), 1);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(CountSaveFiles(profiles_), 0);
}

TEST_F(SaveFile, CheatsComeFromThePlatformAtLoad) {
    Start(1, 2, /*cheats=*/true);
    WriteSave(WithCheckValue(GoldenBlock()));
    ASSERT_TRUE(gGlobalUser.LoadSaveGame());
    EXPECT_TRUE(gGlobalUser.CanCheat());
    // No package is installed here, so ownership of item 7 can come only from the cheat.
    EXPECT_TRUE(gGlobalUser.GetBonzel(7));        // every item while cheating
    EXPECT_FALSE(gGlobalUser.GetBonzelState(7));  // the stored switch
}

TEST_F(SaveFile, AChangedGradeResetsEverySubjectToTheNewGradeLevel) {
    Start(1, /*grade=*/3);
    WriteSave(WithCheckValue(GoldenBlock()));  // last set from grade level 2
    ASSERT_TRUE(gGlobalUser.LoadSaveGame());
    // The block holds levels 2, 3, 1 and sublevels 4, 1, 2; all of them give way to level 3,
    // sublevel 1.
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(gCurManager.GetLevel(s), 3) << "subject " << s;
        EXPECT_EQ(gCurManager.GetSubLevel(s), 1) << "subject " << s;
    }
    gGlobalUser.SaveSaveGame();
    Bytes saved = ReadSave();
    ASSERT_EQ(saved.size(), 176u);
    // The new grade level is stored with the reset levels, so a later load at the same grade finds
    // them in agreement and keeps the player's progress.
    EXPECT_EQ(saved[170], 3);
    EXPECT_EQ(saved[164], 3);
    EXPECT_EQ(saved[167], 1);
    // The low byte of the score 0x2345, which is stored low byte first.
    EXPECT_EQ(saved[0], 0x45);  // the rest is kept
}

TEST_F(SaveFile, PlatformGradesMapToGradeLevels) {
    // Pairs of platform grade and expected grade level. Grade 6 is held to the top level 3, but
    // 255 falls back to 1 and is not treated as a high grade.
    const int grades[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {6, 3}, {255, 1}};
    for (const auto& g : grades) {
        SCOPED_TRACE("grade " + std::to_string(g[0]));
        Start(1, g[0]);
        gGlobalUser.NewSaveGame();
        EXPECT_EQ(gGlobalUser.m_saveData.bytes[170], g[1]);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(gCurManager.GetLevel(s), g[1]);
            EXPECT_EQ(gCurManager.GetSubLevel(s), 1);
        }
        Host::Shutdown();
        started_ = false;
    }
}

TEST_F(SaveFile, AListIdWithoutATerminatingZeroLoadsAndCopiesOutInBounds) {
    Start(1, 2);
    Bytes block = GoldenBlock();
    // Fills the field's bytes 12 to 113 completely. The check value is added afterwards, so the
    // file passes as undamaged and the text really reaches the loader.
    memset(&block[12], 'A', 102);
    WriteSave(WithCheckValue(block));
    ASSERT_TRUE(gGlobalUser.LoadSaveGame());

    // A heap buffer of exactly the field's size: any byte past it is caught.
    std::unique_ptr<char[]> out(new char[102]);
    gGlobalUser.GetPYLIDNum(out.get());
    // The copy gives up the last of the 102 characters for the terminator, which leaves 101.
    EXPECT_EQ(strlen(out.get()), 101u);
    EXPECT_EQ(std::string(out.get()), std::string(101, 'A'));

    // And in: a longer text keeps 101 characters and its terminator.
    std::string longText(300, 'B');
    gGlobalUser.SetPYLIDNum(longText.c_str());
    gGlobalUser.GetPYLIDNum(out.get());
    EXPECT_EQ(std::string(out.get()), std::string(101, 'B'));
    // The terminator sits in the field's last byte: 12 + 101 = 113.
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[113], 0);
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[114], 1);  // the next field is intact
}

TEST_F(SaveFile, SaveAndLoadResultCodes) {
    Start(1);
    std::string path = dir_ + "/data.bin";
    uint8_t payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(gAmbrelBase.SaveQRNData(payload, 10, path.c_str()), 0);
    Bytes file(payload, payload + 10);
    EXPECT_EQ(testsupport::ReadFile(path), std::string(reinterpret_cast<const char*>(WithCheckValue(file).data()), 14));

    uint8_t in[10] = {};
    u32 read = 0;
    EXPECT_EQ(gAmbrelBase.LoadQRNData(in, 10, &read, path.c_str()), 0);
    EXPECT_EQ(read, 10u);
    EXPECT_EQ(memcmp(in, payload, 10), 0);
    // Asking for 9 bytes calls for a file of 9 + 4 = 13, but this one has 14. Nothing is read, and
    // the count is set back to 0.
    EXPECT_EQ(gAmbrelBase.LoadQRNData(in, 9, &read, path.c_str()), 2);  // wrong length
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(gAmbrelBase.LoadQRNData(in, 10, &read, (dir_ + "/none").c_str()), 1);
    // Saving does not create the folders of its path; it fails with 1.
    EXPECT_EQ(gAmbrelBase.SaveQRNData(payload, 10, (dir_ + "/no/such/folder/f").c_str()), 1);

    // A file of the right length whose check value does not match: the bytes
    // are read all the same.
    testsupport::WriteFile(path, std::string(14, 'x'));
    // Cleared so that the 'x' found below can only come from this read. Code 2 also stands for a
    // wrong length; the count tells them apart, 0 there and 10 here.
    memset(in, 0, sizeof in);
    EXPECT_EQ(gAmbrelBase.LoadQRNData(in, 10, &read, path.c_str()), 2);
    EXPECT_EQ(read, 10u);
    EXPECT_EQ(in[0], 'x');
}

TEST_F(SaveFile, TheTitleWideFileLivesInTheTitlesGameDataFolder) {
    Start(1);
    uint8_t payload[3] = {7, 8, 9};
    EXPECT_EQ(gAmbrelBase.SaveQRNGlobalData(payload, 3), 0);
    // The name is joined on directly, so the folder path has to bring its own closing separator.
    std::string path = CSystemData::GetDataGamePath().raw() + "WMG_GLOBALD";
    EXPECT_EQ(testsupport::ReadFile(path).size(), 7u);
    uint8_t in[3] = {};
    u32 read = 0;
    EXPECT_EQ(gAmbrelBase.LoadQRNGlobalData(in, 3, &read), 0);
    EXPECT_EQ(in[2], 9);
}

// Only a missing file is no save. A save that is there but that the disk will
// not open or read is left as it is: the game goes on with a first save in
// memory, says so once, and writes nothing over the file however often it
// saves in that run.
TEST_F(SaveFile, ASaveThatCannotBeOpenedOrReadIsNeverSavedOver) {
    struct Case {
        const char* name;
        bool failOpen;  // else every read fails
        int error;
    };
    const Case cases[] = {
        {"open: I/O error", true, EIO},
        {"open: permission denied", true, EACCES},
        {"read: I/O error", false, EIO},
    };
    const Bytes golden = WithCheckValue(GoldenBlock());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, 2);
        WriteSave(golden);
        // The inode is noted as well as the bytes, because writing a new file and renaming it over
        // the old one would leave equal bytes under another inode.
        struct stat before;
        ASSERT_EQ(stat(SavePath().c_str(), &before), 0);
        if (c.failOpen)
            savefaults::FailOpen(SavePath(), c.error);
        else
            savefaults::FailRead(SavePath(), c.error);
        testing::internal::CaptureStdout();
        const bool loaded = gGlobalUser.LoadSaveGame();
        // Two saves, so that both the refusal to write and the single message are tested beyond
        // the first attempt.
        gGlobalUser.SaveSaveGame();
        gGlobalUser.SaveSaveGame();
        const std::string out = testing::internal::GetCapturedStdout();
        const int injected = savefaults::Injected();
        // The faults are lifted before the checks, which have to read the real file themselves.
        savefaults::Clear();

        ASSERT_GE(injected, 1) << "the fault never reached the save reader";
        EXPECT_FALSE(loaded) << "a first save in memory";
        // The golden save would give 7 here; 5 is the best level of a new game.
        EXPECT_EQ(gGlobalUser.GetMaxLevel(), 5);
        EXPECT_EQ(ReadSave(), golden) << "byte for byte";
        struct stat after;
        ASSERT_EQ(stat(SavePath().c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "not even replaced by the same bytes";
        const std::string line = "Save file " + SavePath() + " cannot be read (" + strerror(c.error) +
                                 "): it stays as it is, and this run saves nothing for player 1\n";
        const size_t at = out.find(line);
        EXPECT_NE(at, std::string::npos) << out;
        // Looks for a second copy after the first. If there was none, at + 1 wraps round to 0 and
        // the search again finds nothing, so only the check above fails.
        EXPECT_EQ(out.find(line, at + 1), std::string::npos) << "said once: " << out;
        EXPECT_EQ(out.find("refused"), std::string::npos) << "not taken for a damaged file: " << out;
        EXPECT_EQ(CountSaveFiles(profiles_), 1) << "no .bad, no temporary file";
        Host::Shutdown();
        started_ = false;
    }
}
