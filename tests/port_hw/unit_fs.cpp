// Data files under the data root, in a folder made for each test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>

#include "AmbrelFS.h"
#include "RunConsole.h"

namespace {

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testsupport::MakeTempDir("port_fs") + "/";
        ASSERT_LT(root_.size(), sizeof g_pathprefix);
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", root_.c_str());
    }
    void TearDown() override { g_pathprefix[0] = 0; }

    void Write(const std::string& rel, const std::string& text) { testsupport::WriteFile(root_ + rel, text); }
    void MakeDir(const std::string& rel) { ::mkdir((root_ + rel).c_str(), 0755); }

    static std::string ReadAll(FSFile* f) {
        char buf[256];
        s32 n = FS_ReadFile(f, buf, sizeof buf);
        return n < 0 ? std::string("<error>") : std::string(buf, (size_t)n);
    }

    std::string root_;
};

TEST_F(DataFiles, OpensTheExactNameFirstThenTheUpperCaseName) {
    Write("exact.txt", "lower");
    Write("EXACT.TXT", "upper");
    MakeDir("LEVELS");
    Write("LEVELS/WEM_SC1_1.LYR", "layer bytes");

    struct Case {
        const char* name;
        const char* content;
    } cases[] = {
        {"exact.txt", "lower"}, {"levels/wem_sc1_1.lyr", "layer bytes"}, {"Levels/Wem_Sc1_1.Lyr", "layer bytes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FSFile f;
        FS_InitFile(&f);
        ASSERT_TRUE(FS_OpenFile(&f, c.name));
        EXPECT_EQ(f.startOffset, 0u);
        EXPECT_EQ(f.endOffset, std::strlen(c.content));
        EXPECT_EQ(ReadAll(&f), c.content);
        EXPECT_TRUE(FS_CloseFile(&f));
    }
}

TEST_F(DataFiles, MissingFileFailsAndLeavesTheRecord) {
    Write("other.bin", "x");
    FSFile f;
    FS_InitFile(&f);
    f.startOffset = 11;
    f.endOffset = 22;
    EXPECT_FALSE(FS_OpenFile(&f, "missing.bin"));
    EXPECT_EQ(f.stream, nullptr);
    EXPECT_EQ(f.startOffset, 11u);
    EXPECT_EQ(f.endOffset, 22u);
    // A record that never opened reads nothing and has nothing to seek.
    char buf[4];
    EXPECT_EQ(FS_ReadFile(&f, buf, 4), -1);
    EXPECT_TRUE(FS_SeekFile(&f, 0, FS_SEEK_SET));
}

TEST_F(DataFiles, SeekReportsWhetherItMoved) {
    Write("DATA.BIN", "0123456789");
    FSFile f;
    FS_InitFile(&f);
    ASSERT_TRUE(FS_OpenFile(&f, "data.bin"));
    struct Case {
        const char* name;
        s32 offset;
        int whence;
        bool ok;
        char next;  // the byte read after the seek, 0 to skip
    } cases[] = {
        {"from the start", 4, FS_SEEK_SET, true, '4'},
        {"from here", 2, FS_SEEK_CUR, true, '7'},
        {"from the end", -1, FS_SEEK_END, true, '9'},
        {"whence 3", 0, 3, false, 0},
        {"whence -1", 0, -1, false, 0},
        {"before the start", -5, FS_SEEK_SET, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FS_SeekFile(&f, c.offset, (FSSeekFileMode)c.whence), c.ok ? TRUE : FALSE);
        if (c.next) {
            char b = 0;
            ASSERT_EQ(FS_ReadFile(&f, &b, 1), 1);
            EXPECT_EQ(b, c.next);
        }
    }
    FS_CloseFile(&f);
}

TEST_F(DataFiles, NamesTooLongForThePathBuffersDoNotOpen) {
    // A path of exactly 511 characters fits the 512-byte buffer; one more
    // character must not open the file that the cut path would name.
    std::string dir;
    while (root_.size() + dir.size() + 60 < 511 - 40) {
        dir += std::string(50, 'd') + "/";
        MakeDir(dir);
    }
    std::string name = dir + std::string(511 - root_.size() - dir.size(), 'f');
    ASSERT_EQ(root_.size() + name.size(), 511u);
    Write(name, "fits");

    FSFile f;
    FS_InitFile(&f);
    ASSERT_TRUE(FS_OpenFile(&f, name.c_str()));
    EXPECT_EQ(ReadAll(&f), "fits");
    FS_CloseFile(&f);

    FS_InitFile(&f);
    EXPECT_FALSE(FS_OpenFile(&f, (name + "g").c_str()));
    EXPECT_EQ(f.stream, nullptr);

    // The upper-case retry takes names shorter than 132 characters.
    const std::string shortEnough(131, 'q');
    const std::string tooLong(132, 'q');
    Write(std::string(131, 'Q'), "short");
    Write(std::string(132, 'Q'), "long");
    FS_InitFile(&f);
    ASSERT_TRUE(FS_OpenFile(&f, shortEnough.c_str()));
    EXPECT_EQ(ReadAll(&f), "short");
    FS_CloseFile(&f);
    FS_InitFile(&f);
    EXPECT_FALSE(FS_OpenFile(&f, tooLong.c_str()));
}

// A pipe (no writer at its other end) or a folder in a data file's place is
// not opened at all: the pipe would hold the reader for ever, the folder
// opens but fails every read. Standard error names the path refused, and a
// read that falls short names the file it came from.
TEST_F(DataFiles, APipeOrAFolderIsNotOpenedAndAShortReadIsNamed) {
    ASSERT_EQ(mkfifo((root_ + "PIPE.SCN").c_str(), 0666), 0);
    MakeDir("FOLDER.SCN");
    for (const char* name : {"pipe.scn", "folder.scn"}) {
        SCOPED_TRACE(name);
        FSFile f;
        FS_InitFile(&f);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(FS_OpenFile(&f, name));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(f.stream, nullptr);
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(said.find("Data file " + root_ + upper + " cannot be opened: not a regular file"), std::string::npos)
            << said;
    }

    Write("SHORT.BIN", "abc");
    FSFile f;
    FS_InitFile(&f);
    ASSERT_TRUE(FS_OpenFile(&f, "short.bin"));
    char buf[8];
    testing::internal::CaptureStderr();
    EXPECT_EQ(FS_ReadFile(&f, buf, 8), 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Data file " + root_ + "SHORT.BIN: 8 bytes asked for at byte 0"), std::string::npos) << said;
    FS_CloseFile(&f);
}

TEST(FileSystemStart, TableSize) { EXPECT_EQ(FS_TryLoadTable(nullptr, 0), 128u); }

}  // namespace
