// The narration the build generates: every clip a question names is where
// the platform looks for it, a mono Ogg Vorbis stream long enough to hold its
// words, and the generator's check names a damaged one.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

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

std::string RunShell(const std::string& cmd, int& status) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) {
        status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    status = pclose(p);
    return out;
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
        ov_clear(&vf);
    }
    Host::Shutdown();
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
    int status = 0;
    std::string out = RunShell(datagen + title, status);
    ASSERT_EQ(status, 0) << out;
    out = RunShell(datagen + "--check " + title, status);
    ASSERT_EQ(status, 0) << out;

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
    out = RunShell(datagen + "--check " + title, status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("A_NA_OneHalf_2.ogg"), std::string::npos) << out;
    EXPECT_NE(out.find("A_NA_WhtIsThFrctn_4.ogg"), std::string::npos) << out;

    // Writing again mends both, speaking only what is not right.
    out = RunShell(datagen + title, status);
    ASSERT_EQ(status, 0) << out;
    out = RunShell(datagen + "--check " + title, status);
    EXPECT_EQ(status, 0) << out;
}

}  // namespace
