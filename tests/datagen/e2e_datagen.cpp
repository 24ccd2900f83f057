// The generator's whole output, every file under the title and platform
// folders, against the SHA-256 list recorded in digests.txt: a change to a
// format writer that alters one byte of one file names that file here.
// tools/update-digests.sh rewrites the list when content is meant to change.
// And the check mode, whose format readers must still see damage in every
// kind of data file.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace {

// SHA-256 written out here, independent of anything the generator uses. The
// list itself comes from sha256sum, so a fault in this code fails every file.
class Sha256 {
public:
    std::string HexOf(const std::string& data) {
        uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
        std::string m = data;
        const uint64_t bits = uint64_t(data.size()) * 8;
        m += '\x80';
        while (m.size() % 64 != 56)
            m += '\0';
        for (int i = 7; i >= 0; --i)
            m += static_cast<char>(bits >> (8 * i));
        for (size_t at = 0; at < m.size(); at += 64)
            Block(reinterpret_cast<const uint8_t*>(m.data()) + at, h);
        static const char kHex[] = "0123456789abcdef";
        std::string out;
        for (uint32_t w : h)
            for (int s = 28; s >= 0; s -= 4)
                out += kHex[(w >> s) & 15];
        return out;
    }

private:
    static uint32_t Rot(uint32_t x, int n) { return x >> n | x << (32 - n); }
    static void Block(const uint8_t* p, uint32_t h[8]) {
        static const uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rot(w[i - 15], 7) ^ Rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rot(w[i - 2], 17) ^ Rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = hh + (Rot(e, 6) ^ Rot(e, 11) ^ Rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (Rot(a, 2) ^ Rot(a, 13) ^ Rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const uint32_t next[8] = {a, b, c, d, e, f, g, hh};
        for (int i = 0; i < 8; ++i)
            h[i] += next[i];
    }
};

// The generator writing (or with check, checking) root/title and
// root/platform.
testsupport::ConsoleRun RunDatagen(const std::string& root, bool check) {
    return testsupport::RunShell("'" DATAGEN_PATH "'" + std::string(check ? " --check" : "") + " --platform-dir '" +
                                 root + "/platform' '" + root + "/title'");
}

// Every regular file below root, by its path relative to root.
void ListTree(const std::string& root, const std::string& rel, std::vector<std::string>& out) {
    DIR* d = opendir((root + "/" + rel).c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = rel.empty() ? name : rel + "/" + name;
        struct stat st;
        if (stat((root + "/" + path).c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            ListTree(root, path, out);
        else if (S_ISREG(st.st_mode))
            out.push_back(path);
    }
    closedir(d);
}

// sha256sum's lines: "<64 hex digits>  <path>".
std::map<std::string, std::string> ReadDigests(const std::string& path) {
    std::map<std::string, std::string> out;
    for (const std::string& line : testsupport::ReadLines(path))
        if (line.size() > 66)
            out[line.substr(66)] = line.substr(0, 64);
    return out;
}

TEST(Datagen, WritesTheRecordedBytes) {
    const std::map<std::string, std::string> recorded = ReadDigests(DATAGEN_DIGESTS);
    ASSERT_FALSE(recorded.empty()) << DATAGEN_DIGESTS << " is missing or empty";

    const std::string root = testsupport::MakeTempDir("datagen-digests");
    ASSERT_FALSE(root.empty());
    const testsupport::ConsoleRun run = RunDatagen(root, false);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    std::vector<std::string> written;
    ListTree(root, "", written);
    Sha256 sha;
    std::ostringstream wrong;
    int faults = 0;
    std::map<std::string, bool> seen;
    for (const std::string& rel : written) {
        seen[rel] = true;
        auto it = recorded.find(rel);
        if (it == recorded.end()) {
            wrong << "  extra:   " << rel << "\n";
            ++faults;
        } else if (sha.HexOf(testsupport::ReadFile(root + "/" + rel)) != it->second) {
            wrong << "  differs: " << rel << "\n";
            ++faults;
        }
    }
    for (const auto& r : recorded)
        if (!seen.count(r.first)) {
            wrong << "  missing: " << r.first << "\n";
            ++faults;
        }
    EXPECT_EQ(faults, 0) << "the generator's output is not what " << DATAGEN_DIGESTS
                         << " records (tools/update-digests.sh rewrites it when that is meant):\n"
                         << wrong.str();
}

// Overwrites bytes of the file at offset at (from the end when negative), or
// with cut set, cuts the file to at bytes.
void Patch(const std::string& path, long at, const std::string& bytes, bool cut = false) {
    std::string s = testsupport::ReadFile(path);
    if (cut) {
        s.resize(static_cast<size_t>(at));
    } else {
        const size_t from = at < 0 ? s.size() - static_cast<size_t>(-at) : static_cast<size_t>(at);
        s.replace(from, bytes.size(), bytes);
    }
    testsupport::WriteFile(path, s);
}

// A layer file's 16-bit little-endian field at `at`, and where its
// autostart records (20 bytes each, their count at 8) start: after the
// header's 20 bytes and 6 a submap.
unsigned U16At(const std::string& layer, size_t at) {
    return unsigned(uint8_t(layer[at])) | unsigned(uint8_t(layer[at + 1])) << 8;
}
size_t AutostartsAt(const std::string& layer) { return 20 + 6 * size_t(U16At(layer, 2) * U16At(layer, 4)); }

struct Damage {
    const char* file;     // below title/data/
    const char* problem;  // what the check says about it
    void (*apply)(const std::string& path);
};

TEST(Datagen, CheckSeesDamageInEveryDataFormat) {
    const std::string root = testsupport::MakeTempDir("datagen-formats");
    ASSERT_FALSE(root.empty());
    testsupport::ConsoleRun run = RunDatagen(root, false);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    run = RunDatagen(root, true);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const Damage damages[] = {
        {"LEGAL_START.SCN", "not 1064 bytes", [](const std::string& p) { Patch(p, 1000, "", true); }},
        // Matrix 1's first entry names character 1023.
        {"KVT_LOGO.TS8", "matrix 1 names a missing character",
         [](const std::string& p) { Patch(p, 520 + 16, std::string("\xFF\x03\0\0", 4)); }},
        // The start-up page's first cell names matrix 2047.
        {"QVTLOGO_BG.LYR", "cell 0 names a matrix its tileset lacks",
         [](const std::string& p) { Patch(p, 20 + 6 * 2, "\xFF\x07"); }},
        // A level's first submap names block 255 of five.
        {"LEVEL_2_1_FG.LYR", "submap 0 names a missing block", [](const std::string& p) { Patch(p, 20, "\xFF"); }},
        {"TYPES.TYP", "records run past the end", [](const std::string& p) { Patch(p, 0, "\xFF\xFF"); }},
        {"STOP.AN8", "character data offset past the end", [](const std::string& p) { Patch(p, 520, "\xFF\xFF\xFF"); }},
        {"SPLASH14.DSFONT", "realized flag set in the file", [](const std::string& p) { Patch(p, 32, "\x01"); }},
        {"CUR_SHAPES.ANM", "differs from the pictures", [](const std::string& p) { Patch(p, -3, "\x5A"); }},
        // The cut-scene frame's first cell and a cut-scene picture's tileset.
        {"CSFRAME.LYR", "cell 0 names a matrix its tileset lacks",
         [](const std::string& p) { Patch(p, 20 + 6 * 2, "\xFF\x07"); }},
        {"WEM_SC2_2.TS8", "matrix 1 names a missing character",
         [](const std::string& p) { Patch(p, 520 + 16, std::string("\xFF\x03\0\0", 4)); }},
    };
    for (const Damage& d : damages)
        d.apply(root + "/title/data/" + d.file);
    run = RunDatagen(root, true);
    EXPECT_NE(run.exitStatus, 0);
    for (const Damage& d : damages)
        EXPECT_NE(run.output.find(std::string(d.file) + ": " + d.problem), std::string::npos)
            << d.file << " should be reported as \"" << d.problem << "\":\n"
            << run.output;
    // Each damaged file is blamed once and nothing else is.
    std::istringstream lines(run.output);
    std::string line;
    int blamed = 0;
    while (std::getline(lines, line))
        blamed += line.find(root) != std::string::npos;
    EXPECT_EQ(blamed, static_cast<int>(sizeof damages / sizeof damages[0])) << run.output;
}

// The enemies' art against what their classes use: a frame short of the
// class's last, and a frame whose feet box ends above the feet.
TEST(Datagen, CheckNamesEnemyArtThatDoesNotFitItsClass) {
    const std::string root = testsupport::MakeTempDir("datagen-enemies");
    ASSERT_FALSE(root.empty());
    testsupport::ConsoleRun run = RunDatagen(root, false);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string data = root + "/title/data/";
    Patch(data + "YOUSH.ANM", 518, std::string("\x33\0", 2));  // 51 frames
    // Frame 3's collision block: the offset in its record, rect 0's bottom
    // 18 bytes in.
    const std::string eel = testsupport::ReadFile(data + "EEL.ANM");
    ASSERT_GT(eel.size(), 528u + 12 * 4);
    const unsigned char* at = reinterpret_cast<const unsigned char*>(eel.data()) + 528 + 12 * 3;
    const long block = at[0] | at[1] << 8 | at[2] << 16 | long(at[3]) << 24;
    Patch(data + "EEL.ANM", block + 18, std::string("\xFF\xFF", 2));
    run = RunDatagen(root, true);
    EXPECT_NE(run.exitStatus, 0);
    for (const char* problem :
         {"YOUSH.ANM: has 51 frames, not 52", "EEL.ANM: frame 3: the feet box does not end at the feet"})
        EXPECT_NE(run.output.find(problem), std::string::npos) << problem << ":\n" << run.output;
}

// The levels' layout rules read back from the play-field: level 6's crate
// moved off the start line, a solid cell put on its start line, the crates
// in level 30's arena hiding small health in place of large, and level 22's
// opening lock holding more than the first screen, are each named against
// the file.
TEST(Datagen, CheckSeesBrokenLevelLayouts) {
    const std::string root = testsupport::MakeTempDir("datagen-layouts");
    ASSERT_FALSE(root.empty());
    testsupport::ConsoleRun run = RunDatagen(root, false);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string path = root + "/title/data/FUZMIRE_PF_1_1.LYR";
    std::string file = testsupport::ReadFile(path);
    ASSERT_GT(file.size(), 200u);
    const unsigned autostarts = U16At(file, 8), rooms = U16At(file, 10), rects = U16At(file, 12);
    const size_t autostartsAt = AutostartsAt(file);
    // The first autostart is the crate, on the start line: ten pixels lower.
    const unsigned y = U16At(file, autostartsAt + 18) + 10;
    Patch(path, static_cast<long>(autostartsAt + 18), std::string{char(y & 0xFF), char(y >> 8)});
    // Map cell (20, 10), at x 320 on the start line y 160, becomes solid.
    const size_t cellsAt = autostartsAt + 20 * size_t(autostarts) + 8 * size_t(rooms) + 16 * size_t(rects);
    const size_t cell = cellsAt + 2 * (256 * 1 + 16 * 10 + 4);
    const unsigned word = (U16At(file, cell) & 0x7FF) | 10u << 11;
    Patch(path, static_cast<long>(cell), std::string{char(word & 0xFF), char(word >> 8)});
    // Level 30's arena (room 1 of level 28's play-field): its three crates,
    // the wooden props past x 2624, hide large health (1 is small).
    const std::string arena = root + "/title/data/LEVEL_5_3.LYR";
    const std::string af = testsupport::ReadFile(arena);
    ASSERT_GT(af.size(), 200u);
    size_t crates = 0;
    for (size_t i = 0, at = AutostartsAt(af); i < U16At(af, 8); ++i, at += 20)
        if (U16At(af, at + 14) >= 9 && U16At(af, at + 14) <= 11 && U16At(af, at + 16) >= 2624) {
            EXPECT_EQ(uint8_t(af[at + 1]), 2u);
            Patch(arena, static_cast<long>(at + 1), "\x01");
            ++crates;
        }
    ASSERT_EQ(crates, 3u);
    // Level 22's opening lock 35 px further right: its view would reach past
    // the first screen, the carp's room.
    const std::string kelp = root + "/title/data/LEVEL_4_2.LYR";
    const std::string kf = testsupport::ReadFile(kelp);
    ASSERT_GT(kf.size(), 200u);
    size_t openings = 0;
    for (size_t i = 0, at = AutostartsAt(kf); i < U16At(kf, 8); ++i, at += 20)
        if (U16At(kf, at + 14) == 38 && U16At(kf, at + 16) == 352) {
            Patch(kelp, static_cast<long>(at + 16), std::string{char(387 & 0xFF), char(387 >> 8)});
            ++openings;
        }
    ASSERT_EQ(openings, 1u);
    run = RunDatagen(root, true);
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_NE(run.output.find("LEVEL_5_3.LYR (level 30): the boss room does not hold its boss"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("FUZMIRE_PF_1_1.LYR (level 6): no wooden prop hiding small health on the start line"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("FUZMIRE_PF_1_1.LYR: room 0's start line blocked at x 320"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("LEVEL_4_2.LYR (level 22): the opening's lock holds more than the first screen"),
              std::string::npos)
        << run.output;
}

// The hill types the level layouts place: type 0, which the map answers
// outside its edges, must stay flat, and the surface keeps its heights.
TEST(Datagen, CheckSeesWrongHillTypes) {
    const std::string root = testsupport::MakeTempDir("datagen-hills");
    ASSERT_FALSE(root.empty());
    testsupport::ConsoleRun run = RunDatagen(root, false);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string types = root + "/title/data/TYPES.TYP";
    Patch(types, 4 + 4, std::string("\0\x04", 2));  // type 0: word 1 = 1 << 10
    Patch(types, 4 + 72 * 4 + 8 + 2, "\x03");       // type 4, column 2: height 3
    run = RunDatagen(root, true);
    EXPECT_NE(run.exitStatus, 0);
    for (const char* problem : {"type 0 has the wrong hill kinds", "hill surface column 2 has the wrong height"})
        EXPECT_NE(run.output.find(std::string("TYPES.TYP: ") + problem), std::string::npos) << problem << ":\n"
                                                                                            << run.output;
    // A height below the cell stops the format's own check.
    Patch(types, 4 + 72 * 4 + 8 + 2, "\x10");
    run = RunDatagen(root, true);
    EXPECT_NE(run.output.find("TYPES.TYP: hill type 4 column 2 has its surface below the cell"), std::string::npos)
        << run.output;
}

// The lessons' checker on a copy of the built folders: a lesson file that
// breaks the format, a picture that does not decode and a clip that is gone
// are each named, and nothing else is.
TEST(Datagen, CheckNamesTheDamagedLessonFile) {
    const std::string root = testsupport::MakeTempDir("datagen-lessons");
    ASSERT_FALSE(root.empty());
    testsupport::ConsoleRun run =
        testsupport::RunShell("cp -r '" BRINEHOLD_TITLE_DIR "' '" + root + "/title' && cp -r '" +
                              BRINEHOLD_BINARY_DIR "platform' '" + root + "/platform'");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    run = RunDatagen(root, true);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const std::string art = root + "/title/Tutorials/Art/";
    const std::string square = "TUT_GeometryHANDLES_ZADADU_GEO.1.1.3-Square";
    const std::string cone = "TUT_GeometryHANDLES_ZADADU_GEO.2.2.4-Cone";
    const std::string json = art + square + "/" + square + ".json";
    std::string text = testsupport::ReadFile(json);
    const std::string ops = "\"Operations\": [";
    const size_t op = text.find(ops);
    ASSERT_NE(op, std::string::npos);
    text.insert(op + ops.size(), "{\"Opcode\": 4}, ");
    testsupport::WriteFile(json, text);
    const std::string png = art + cone + "/part01.png";
    testsupport::WriteFile(png, testsupport::ReadFile(png).substr(0, 60));
    const std::string clip = root + "/platform/Tutorials/Audio/TUT_GEO.3.2.9-Cylinder_00.ogg";
    ASSERT_EQ(std::remove(clip.c_str()), 0);

    run = RunDatagen(root, true);
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_NE(run.output.find(json + " frame 1: operation 4 is not narration"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(png + ": "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(clip + ": missing or unreadable"), std::string::npos) << run.output;
    std::istringstream lines(run.output);
    int blamed = 0;
    for (std::string line; std::getline(lines, line);)
        blamed += line.find(root) != std::string::npos;
    EXPECT_EQ(blamed, 3) << run.output;
}

}  // namespace
