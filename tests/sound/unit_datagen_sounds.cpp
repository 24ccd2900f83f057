// The generator's sounds: valid Ogg Vorbis of the length they claim, where the
// platform finds them, the same bytes on every run, and a check mode that
// names every damaged file.
#include <dirent.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AudioMPI.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "SystemData.h"

namespace {

// The build's own output, which these tests only read; anything that writes or damages files works
// in a temporary folder. File names are appended straight to these paths, so the trailing slash
// matters, and both directory macros must end in a slash too.
const std::string kTitleAudio = std::string(BRINEHOLD_TITLE_DIR) + "audio/";
const std::string kPlatformAudio = std::string(BRINEHOLD_PLATFORM_DIR) + "audio/";

struct Result {
    int status;
    std::string output;
};

// Each argument goes to the shell in single quotes, so spaces in a path survive, but an argument
// must not contain a single quote itself.
Result RunDatagen(const std::vector<std::string>& args) {
    std::string cmd = "'" DATAGEN_PATH "'";
    for (const std::string& a : args)
        cmd += " '" + a + "'";
    const testsupport::ConsoleRun run = testsupport::RunShell(cmd);
    return Result{run.exitStatus, run.output};
}

// A folder that cannot be opened gives an empty list, just like an empty one. Subfolders are
// listed along with files, and names starting with a dot are left out, which also drops "." and
// "..". readdir promises no order, so the sort is what lets two listings be compared.
std::vector<std::string> ListFiles(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                out.push_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A file that cannot be read comes back as an empty string, so the tests below use a non-empty
// result as their proof that a file exists.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The sample count an Ogg Vorbis file claims: the granule position of its last
// page, found by walking the page headers. -1 when the pages do not parse.
long long ClaimedSamples(const std::string& f, long& rate) {
    // The rate is built up by OR-ing bytes in, so it has to start at zero; it stays zero if no
    // identification header is reached.
    rate = 0;
    size_t pos = 0;
    long long granule = -1;
    // 27 bytes is the fixed part of an Ogg page header, whose last byte counts the entries in the
    // segment table that follows.
    while (pos + 27 <= f.size()) {
        if (f.compare(pos, 4, "OggS") != 0)
            return -1;
        size_t segs = static_cast<unsigned char>(f[pos + 26]);
        if (pos + 27 + segs > f.size())
            return -1;
        // The body's size is the sum of the segment table: entries 255, 255 and 10 make a body of
        // 520 bytes.
        size_t body = 0;
        for (size_t i = 0; i < segs; ++i)
            body += static_cast<unsigned char>(f[pos + 27 + i]);
        size_t start = pos + 27 + segs;
        if (start + body > f.size())
            return -1;
        if (pos == 0) {
            // The identification header: "\x01vorbis", version, channels, rate.
            if (body < 16 || f.compare(start, 7, "\x01vorbis") != 0)
                return -1;
            // The rate follows 7 bytes of signature, 4 of version and 1 of channels, hence offset
            // 12, and the body check of 16 covers its last byte. It is little-endian: 44 AC 00 00
            // reads as 0xAC44, or 44100.
            for (int i = 0; i < 4; ++i)
                rate |= static_cast<long>(static_cast<unsigned char>(f[start + 12 + i])) << (8 * i);
        }
        // Little-endian again, so the bytes are taken from the highest down. Each page overwrites
        // the value, leaving the last page's.
        granule = 0;
        for (int i = 7; i >= 0; --i)
            granule = (granule << 8) | static_cast<unsigned char>(f[pos + 6 + i]);
        pos = start + body;
    }
    // Fewer than 27 stray bytes at the end stop the loop without a page check, so this comparison
    // is what rejects them. An empty file also gives -1, as the granule was never set.
    return pos == f.size() ? granule : -1;
}

// Decodes a file to the end; -1 when the decoder reports damage.
long long DecodedSamples(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return -1;
    long long total = 0;
    for (;;) {
        float** pcm;
        int section;
        // The count returned is per channel, the same unit as a granule position, so the total can
        // be compared with ClaimedSamples directly. Zero means the end and a negative value means
        // damaged or missing data.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            total = -1;
            break;
        }
        total += n;
    }
    ov_clear(&vf);
    return total;
}

struct Folder {
    std::string dir;
    std::string prefix;  // every name in it starts so
};

TEST(GeneratedSounds, EveryOneIsValidOggVorbisOfTheLengthItClaims) {
    const Folder folders[] = {{kTitleAudio, "A_SX_"}, {kPlatformAudio, "A_KROX_"}};
    for (const Folder& folder : folders) {
        std::vector<std::string> names = ListFiles(folder.dir);
        EXPECT_GT(names.size(), 5u) << folder.dir;
        for (const std::string& name : names) {
            // The question narration shares the title's folder and has tests of its own.
            if (name.compare(0, 5, "A_NA_") == 0)
                continue;
            SCOPED_TRACE(folder.dir + name);
            EXPECT_EQ(name.compare(0, folder.prefix.size(), folder.prefix), 0);
            EXPECT_EQ(name.substr(name.size() - 4), ".ogg");
            // The songs are the long pieces (a child stays in the menus or a
            // level for minutes); every other sample sound stays short and small.
            const bool song = name.find("Song") != std::string::npos;
            std::string bytes = Slurp(folder.dir + name);
            EXPECT_LT(bytes.size(), (song ? 512u : 64u) * 1024u) << "sample sounds stay small";
            long rate = 0;
            long long claimed = ClaimedSamples(bytes, rate);
            ASSERT_GT(claimed, 0);
            ASSERT_GT(rate, 0);
            EXPECT_EQ(DecodedSamples(folder.dir + name), claimed);
            // Whole-number division drops the fraction, so a sound of 20.9 s still passes a limit
            // of 20.
            EXPECT_LE(claimed / rate, song ? 180 : 20) << "seconds";
        }
    }
    // The platform's tutorial sounds are there too.
    for (const char* name :
         {"A_KROX_TutStart_6.ogg", "A_KROX_TutInterrupt_6.ogg", "A_KROX_HintButtonSfx_6.ogg", "A_KROX_TutEnd_6.ogg"})
        EXPECT_FALSE(Slurp(kPlatformAudio + name).empty()) << name;
}

// Every sound file name that the modules' code spells out has been generated,
// in the folder where the platform looks for it.
TEST(GeneratedSounds, EveryNameTheCodeUsesExists) {
    // Only names written out in full are found; one pieced together at run time does not match.
    const std::regex pattern("A_(SX|KROX)_[A-Za-z0-9_]+\\.ogg");
    std::set<std::string> used;
    std::vector<std::string> dirs = {"src", "common/src", "kresh/src", "port", "Tutorials/Plenwick/Src"};
    while (!dirs.empty()) {
        std::string rel = dirs.back();
        dirs.pop_back();
        std::string dir = std::string(BRINEHOLD_SOURCE_DIR) + rel + "/";
        for (const std::string& name : ListFiles(dir)) {
            std::string path = dir + name;
            // Opening the entry as a folder is the test for being one; it then joins the list of
            // folders still to be walked.
            if (DIR* d = opendir(path.c_str())) {
                closedir(d);
                dirs.push_back(rel + "/" + name);
                continue;
            }
            if (name.size() < 3 || (name.substr(name.size() - 4) != ".cpp" && name.substr(name.size() - 2) != ".h"))
                continue;
            std::string text = Slurp(path);
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
                used.insert(it->str());
        }
    }
    for (const std::string& name : used) {
        const std::string& folder = name.compare(0, 7, "A_KROX_") == 0 ? kPlatformAudio : kTitleAudio;
        EXPECT_FALSE(Slurp(folder + name).empty()) << name << " is used but not generated";
    }
}

// The headless platform, which takes a sound's length from its Ogg stream,
// plays each one exactly as long as the stream says.
TEST(GeneratedSounds, ThePlatformPlaysThemForTheirLength) {
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.platformDir = BRINEHOLD_PLATFORM_DIR;
    ASSERT_TRUE(Host::Init(o));
    for (const char* name : {"A_SX_Smack1_6.ogg", "A_SX_FuzmireSong_6.ogg", "A_KROX_TutEnd_6.ogg"}) {
        SCOPED_TRACE(name);
        std::string path = CSystemData::FindAudio(name).raw();
        long rate = 0;
        long long claimed = ClaimedSamples(Slurp(path), rate);
        ASSERT_GT(claimed, 0);
        // Multiplied before dividing to keep the milliseconds: 11025 samples at 22050 Hz give 500.
        // The test then looks at 480 ms, when the sound must still play, and at 520 ms, when it
        // must have stopped. A sound has to last at least 20 ms, or the unsigned subtraction below
        // would wrap.
        U32 ms = static_cast<U32>(claimed * 1000 / rate);
        Corvane::Tessel::CAudioMPI audio;
        U32 id = audio.StartAudio(path, 100, 128, 0);
        ASSERT_NE(id, Corvane::Tessel::kNoAudioID);
        Host::SleepMs(ms - 20);
        EXPECT_TRUE(audio.IsAudioPlaying(id));
        Host::SleepMs(40);
        EXPECT_FALSE(audio.IsAudioPlaying(id));
    }
    Host::Shutdown();
}

TEST(Datagen, OutputIsByteIdenticalAcrossRuns) {
    std::string a = testsupport::MakeTempDir("datagen_a"), b = testsupport::MakeTempDir("datagen_b");
    for (const std::string& root : {a, b}) {
        Result r = RunDatagen({"--platform-dir", root + "/platform", root + "/title"});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    const std::pair<std::string, std::string> trees[] = {{"/title/audio/", kTitleAudio},
                                                         {"/platform/audio/", kPlatformAudio}};
    for (const auto& t : trees) {
        std::vector<std::string> names = ListFiles(a + t.first);
        ASSERT_FALSE(names.empty());
        // The two fresh trees must hold the same names, while the build's folder may hold more,
        // since only names from the first tree are looked up there.
        EXPECT_EQ(names, ListFiles(b + t.first));
        for (const std::string& name : names) {
            std::string first = Slurp(a + t.first + name);
            EXPECT_TRUE(first == Slurp(b + t.first + name)) << name << " differs between two runs";
            EXPECT_TRUE(first == Slurp(t.second + name)) << name << " differs from the build's";
        }
    }
}

// The path serves twice: to find the file to damage, and as the text that must appear in the
// check's output.
struct Damage {
    const char* what;
    const char* file;  // below the output root
    void (*apply)(const std::string& path);
};

TEST(Datagen, CheckNamesEveryDamagedFile) {
    std::string root = testsupport::MakeTempDir("datagen_check");
    const std::string title = root + "/title", platform = root + "/platform";
    Result r = RunDatagen({"--platform-dir", platform, title});
    ASSERT_EQ(r.status, 0) << r.output;
    // The untouched tree must pass first, so that the later failure can only come from the damage.
    r = RunDatagen({"--check", "--platform-dir", platform, title});
    EXPECT_EQ(r.status, 0) << r.output;

    const Damage damages[] = {
        {"a byte flipped in the audio", "title/audio/A_SX_GetHit1_6.ogg",
         [](const std::string& p) {
             std::string s = Slurp(p);
             // XOR with a non-zero value is certain to change the byte; in a file of 3000 bytes it
             // is the one at offset 2000.
             s[s.size() * 2 / 3] ^= 0x5A;
             Spill(p, s);
         }},
        {"cut short", "platform/audio/A_KROX_TutEnd_6.ogg",
         [](const std::string& p) { Spill(p, Slurp(p).substr(0, Slurp(p).size() / 2)); }},
        {"junk after the end", "title/audio/A_SX_Smack1_6.ogg",
         [](const std::string& p) { Spill(p, Slurp(p) + "junk"); }},
        {"missing", "title/audio/A_SX_MenuSong1_6.ogg", [](const std::string& p) { std::remove(p.c_str()); }},
        {"another sound in its place", "platform/audio/A_KROX_BackSfx_6.ogg",
         [](const std::string& p) {
             // The replacement is a sound file intact in itself, so the check has to tie contents
             // to names, not just test that the file is well formed. The file copied from must not
             // be in this table.
             std::string other = p.substr(0, p.rfind('/') + 1) + "A_KROX_TutStart_6.ogg";
             Spill(p, Slurp(other));
         }},
        {"not Ogg at all", "title/audio/A_SX_BreakRock_6.ogg", [](const std::string& p) { Spill(p, "RIFF...."); }},
    };
    // All the damage is done before the single check, which therefore has to carry on past the
    // first bad file.
    for (const Damage& d : damages)
        d.apply(root + "/" + d.file);
    r = RunDatagen({"--check", "--platform-dir", platform, title});
    EXPECT_NE(r.status, 0);
    for (const Damage& d : damages)
        EXPECT_NE(r.output.find(std::string(d.file)), std::string::npos) << d.what << ":\n" << r.output;
    // Nothing else is blamed.
    std::istringstream lines(r.output);
    std::string line;
    int blamed = 0;
    while (std::getline(lines, line))
        blamed += line.find(".ogg") != std::string::npos;
    // Lines are counted, not files, so each of the six damaged files must take exactly one line
    // mentioning ".ogg"; a file reported on two lines would make seven and fail.
    EXPECT_EQ(blamed, static_cast<int>(sizeof damages / sizeof damages[0])) << r.output;
}

}  // namespace
