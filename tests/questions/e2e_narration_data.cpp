// The narration the build generates: every clip a question names is where
// the platform looks for it, a mono Ogg Vorbis stream long enough to hold its
// words that decodes to its end and stops soon after its last sound; the
// synthesiser ends no clip's words in a letter's name; and the generator's
// check names a damaged clip.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostRuntime.h"
#include "QuestionTables.h"
#include "RunConsole.h"
#include "SystemData.h"
#include "curriculum/NarrationClips.h"

namespace {

using questiontest::AllTables;

std::set<std::string> NamedClips() {
    std::set<std::string> named;
    for (const auto& t : AllTables()) {
        for (unsigned i = 0; i < t.count; ++i) {
            for (unsigned c = 0; c < t.records[i].clipCount; ++c)
                named.insert(t.records[i].clips[c]);
        }
    }
    return named;
}

TEST(NarrationData, EveryNamedClipIsGeneratedWhereThePlatformFindsIt) {
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.platformDir = BRINEHOLD_PLATFORM_DIR;
    ASSERT_TRUE(Host::Init(o));
    const std::set<std::string> named = NamedClips();
    ASSERT_GT(named.size(), 100u);
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        const std::string path = CSystemData::FindAudio(name).raw();
        EXPECT_EQ(path, std::string(BRINEHOLD_TITLE_DIR) + "audio/" + name);
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen(path.c_str(), &vf), 0) << "not an Ogg Vorbis file";
        vorbis_info* vi = ov_info(&vf, -1);
        ASSERT_NE(vi, nullptr);
        EXPECT_EQ(vi->channels, 1);
        // Even the shortest clip ("cube?") takes more than a fifth of a second.
        const double seconds = ov_time_total(&vf, -1);
        EXPECT_GT(seconds, 0.2);
        // The longest sentence fits a few seconds at the narration's speed.
        EXPECT_LT(seconds, 8.0);
        // It decodes to its end, and the next clip follows soon after its
        // last sound: the narration adds its own pause between clips.
        const long rate = vi->rate;
        long total = 0, lastSound = -1;
        int section = 0;
        for (;;) {
            float** pcm = nullptr;
            const long n = ov_read_float(&vf, &pcm, 4096, &section);
            ASSERT_GE(n, 0) << "the stream breaks after " << total << " samples";
            if (n == 0)
                break;
            for (long i = 0; i < n; ++i) {
                if (std::fabs(pcm[0][i]) > 0.01f)
                    lastSound = total + i;
            }
            total += n;
        }
        ASSERT_GE(lastSound, 0) << "no sound";
        EXPECT_LE(double(total - 1 - lastSound) / rate, 0.1) << "trailing silence";
        ov_clear(&vf);
    }
    Host::Shutdown();
}

// Runs a program with an argument vector (no shell) and gives what it wrote
// to its standard output; status is its exit status, or -1.
std::string RunProgram(const std::vector<std::string>& args, int& status) {
    status = -1;
    int fds[2];
    if (pipe(fds) != 0)
        return "";
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, size_t(n));
    close(fds[0]);
    int raw = 0;
    if (pid > 0 && waitpid(pid, &raw, 0) == pid && WIFEXITED(raw))
        status = WEXITSTATUS(raw);
    return out;
}

// The synthesiser's phonemes for the words in the narration's voice, the
// last word's with its stress marks taken off.
std::string LastPhonemes(const std::string& words) {
    std::vector<std::string> args = {"espeak-ng", "-q", "-x"};
    for (unsigned i = 0; i < g_NarrationVoiceArgCount; ++i)
        args.push_back(g_NarrationVoiceArgs[i]);
    args.push_back("--");
    args.push_back(words);
    int status = 0;
    std::istringstream out(RunProgram(args, status));
    EXPECT_EQ(status, 0) << words;
    std::string token, last;
    while (out >> token)
        last = token;
    std::string bare;
    for (char c : last) {
        if (!std::strchr("',%=_|", c))
            bare += c;
    }
    return bare;
}

TEST(NarrationData, NoClipEndsInALettersName) {
    // A one-letter word at the end of a clip has no word after it to show it
    // is a word: "Which shape is a" ends in the name of the letter A.
    std::set<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c)
        letters.insert(LastPhonemes(std::string(1, c)));
    ASSERT_EQ(letters.count(LastPhonemes("Which shape is a")), 1u) << "the check would not see the fault";
    EXPECT_EQ(letters.count(LastPhonemes("Which shape is")), 0u);
    for (unsigned i = 0; i < g_NarrationClipCount; ++i) {
        const NARRATION_CLIP& clip = g_NarrationClips[i];
        const std::string last = LastPhonemes(clip.words);
        EXPECT_FALSE(last.empty()) << clip.name;
        EXPECT_EQ(letters.count(last), 0u) << clip.name << " \"" << clip.words << "\" ends in " << last;
    }
}

TEST(NarrationData, LongerWordsMakeLongerClips) {
    // The speech follows the words: a full question takes longer than a
    // single number.
    auto seconds = [](const char* name) {
        OggVorbis_File vf;
        std::string path = std::string(BRINEHOLD_TITLE_DIR) + "audio/" + name;
        if (ov_fopen(path.c_str(), &vf) != 0)
            return -1.0;
        double s = ov_time_total(&vf, -1);
        ov_clear(&vf);
        return s;
    };
    double word = seconds("A_NA_Six_2.ogg");
    double sentence = seconds("A_NA_HwMnyEqlPrtsDsThsShpHv_4.ogg");
    ASSERT_GT(word, 0);
    EXPECT_GT(sentence, 2 * word);
}

TEST(NarrationData, TheCheckNamesADamagedOrMissingClip) {
    std::string root = testsupport::MakeTempDir("narration_check");
    const std::string title = root + "/title", platform = root + "/platform";
    const std::string datagen = std::string(DATAGEN_PATH) + " --platform-dir " + platform + " ";
    testsupport::ConsoleRun run = testsupport::RunShell(datagen + title);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    run = testsupport::RunShell(datagen + "--check " + title);
    ASSERT_EQ(run.exitStatus, 0) << run.output;

    const std::string damaged = title + "/audio/A_NA_OneHalf_2.ogg";
    const std::string missing = title + "/audio/A_NA_WhtIsThFrctn_4.ogg";
    {
        FILE* f = std::fopen(damaged.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, 0, SEEK_END);
        long size = std::ftell(f);
        std::fseek(f, size / 2, SEEK_SET);
        int c = std::fgetc(f);
        std::fseek(f, size / 2, SEEK_SET);
        std::fputc(c ^ 0x5A, f);
        std::fclose(f);
    }
    ASSERT_EQ(std::remove(missing.c_str()), 0);
    run = testsupport::RunShell(datagen + "--check " + title);
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_NE(run.output.find("A_NA_OneHalf_2.ogg"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("A_NA_WhtIsThFrctn_4.ogg"), std::string::npos) << run.output;

    // A clip an earlier build spoke that no table names any more; and a
    // file the generator never wrote.
    const std::string stale = title + "/audio/A_NA_NoLongerNamed_4.ogg";
    const std::string foreign = title + "/audio/A_NA_NotOurs_4.ogg";
    for (const std::string& path : {stale, foreign}) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        std::fclose(f);
    }
    {
        FILE* f = std::fopen((title + "/audio/.narration-cache").c_str(), "ab");
        ASSERT_NE(f, nullptr);
        std::fputs("A_NA_NoLongerNamed_4.ogg 00000000 00000000\n", f);
        std::fclose(f);
    }

    // Writing again mends both, speaking only what is not right, and
    // removes only the stale clip.
    run = testsupport::RunShell(datagen + title);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    run = testsupport::RunShell(datagen + "--check " + title);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(access(stale.c_str(), F_OK), 0) << "the stale clip stays";
    EXPECT_EQ(access(foreign.c_str(), F_OK), 0) << "a file the generator did not write is gone";
}

}  // namespace
