// Atomic file replacement: the new content takes the old file's place only
// when the stream is closed whole.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <vector>
#include "AtomicFile.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

// Lists the names in a folder without "." and "..". readdir gives no fixed order, so comparing the
// result with a literal list works only while the folder holds at most one file, as it does in
// these tests. A folder that cannot be opened gives an empty list.
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                out.push_back(n);
        }
        closedir(d);
    }
    return out;
}

TEST(AtomicFile, EachWritingModeReplacesTheFileWhenClosed) {
    // The append and "r+b" cases show that the new content starts from the old: writing "XY" over
    // "abcdef" replaces two bytes and leaves "cdef". The "wb" case starts empty, so the tail of
    // the longer old text must not survive.
    struct Case {
        const char* mode;
        const char* old;  // null: no file before
        const char* write;
        const char* expected;
    } cases[] = {
        {"wb", "old content that is longer", "new", "new"},
        {"w", nullptr, "fresh", "fresh"},
        {"ab", "old", "+more", "old+more"},
        {"a", nullptr, "first", "first"},
        {"r+b", "abcdef", "XY", "XYcdef"},
        {"w+", "old", "both ways", "both ways"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string dir = MakeTempDir("atomic");
        std::string path = dir + "/save.bin";
        if (c.old)
            WriteFile(path, c.old);
        FILE* f = fopenAtomic(path.c_str(), c.mode);
        ASSERT_NE(f, nullptr);
        ASSERT_GE(fputs(c.write, f), 0);
        // Pushes the bytes out of the stream's buffer. Without it the next check could pass merely
        // because nothing had been written yet.
        fflush(f);
        EXPECT_EQ(ReadFile(path), c.old ? c.old : "") << "nothing changes before the close";
        EXPECT_EQ(fcloseAtomic(f), 0);
        EXPECT_EQ(ReadFile(path), c.expected);
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"save.bin"}) << "no temporary file is left";
    }
}

TEST(AtomicFile, AStreamWithAnErrorKeepsTheOldFileAndReportsFailure) {
    std::string dir = MakeTempDir("atomic-error");
    std::string path = dir + "/WMG_USERD_1";
    // Different in length and content from "partial", so a truncated or partly overwritten file
    // cannot pass for the old one.
    const std::string old(176, '\x5a');
    WriteFile(path, old);
    FILE* f = fopenAtomic(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite("partial", 1, 7, f);
    fgetc(f);  // reading a write-only stream sets its error flag, as a failed write does
    ASSERT_TRUE(ferror(f));
    EXPECT_EQ(fcloseAtomic(f), EOF);
    EXPECT_EQ(ReadFile(path), old);
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"WMG_USERD_1"});
}

TEST(AtomicFile, PermissionsOfTheOldFileAreKept) {
    std::string dir = MakeTempDir("atomic-mode");
    std::string path = dir + "/profile.json";
    WriteFile(path, "{}");
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
    // made with default permissions would be noticed.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    FILE* f = fopenAtomic(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("[]", f);
    ASSERT_EQ(fcloseAtomic(f), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(AtomicFile, ReadingAndFailuresToOpen) {
    std::string dir = MakeTempDir("atomic-open");
    WriteFile(dir + "/data", "abc");
    FILE* r = fopenAtomic((dir + "/data").c_str(), "rb");
    ASSERT_NE(r, nullptr);
    char buf[4] = {0};
    EXPECT_EQ(fread(buf, 1, 3, r), 3u);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(fcloseAtomic(r), 0);
    EXPECT_EQ(fopenAtomic((dir + "/missing").c_str(), "rb"), nullptr);
    // Like plain fopen, "r+" needs an existing file and must not create one.
    EXPECT_EQ(fopenAtomic((dir + "/missing").c_str(), "r+"), nullptr);
    EXPECT_EQ(fopenAtomic((dir + "/no/folder/file").c_str(), "wb"), nullptr);
    EXPECT_EQ(fopenAtomic(dir.c_str(), "wb"), nullptr) << "a folder is not replaced";
    EXPECT_EQ(fopenAtomic((dir + "/data").c_str(), "x"), nullptr);
    EXPECT_EQ(fopenAtomic(nullptr, "wb"), nullptr);
    FILE* plain = fopen((dir + "/data").c_str(), "rb");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(fcloseAtomic(plain), 0) << "a stream of plain fopen is simply closed";
    // The refused opens above must neither change the data nor leave a temporary file behind.
    EXPECT_EQ(ReadFile(dir + "/data"), "abc");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"data"});
}

}  // namespace
