// The generator's songs, read from their scores (`datagen --song-facts`):
// every song the level table names (stage, boss, Gadget and cut-scene music)
// and the title's runs over a minute before it comes round, and no bar of it
// is heard again within half a minute, counted round the loop; each boss
// fight's song is quicker and lower than its stage's. The scores are tied to
// the files the build wrote by their length in samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "LevelTable.h"
#include "OggClip.h"
#include "RunConsole.h"

namespace {

using nlohmann::json;

const json& Facts() {
    static const json facts = [] {
        const testsupport::ConsoleRun run = testsupport::RunShell("'" DATAGEN_PATH "' --song-facts");
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        return json::parse(run.output, nullptr, false);
    }();
    return facts;
}

const json* Song(const std::string& name) {
    for (const json& s : Facts().at("songs"))
        if (s.at("name") == name)
            return &s;
    return nullptr;
}

// What the level table plays, plus the title's song.
std::set<std::string> NamedSongs() {
    std::set<std::string> out = {"A_SX_MenuSong1_6.ogg"};
    for (const ZadaduLevelRecord& r : Zadadu_Level_List)
        if (r.music[0])
            out.insert(r.music);
    return out;
}

typedef std::vector<std::tuple<int, int, int, std::string>> Bar;

Bar BarAt(const json& song, size_t b) {
    Bar bar;
    for (const json& n : song.at("bars").at(b))
        bar.emplace_back(n.at(0).get<int>(), n.at(1).get<int>(), n.at(2).get<int>(), n.at(3).get<std::string>());
    std::sort(bar.begin(), bar.end());
    return bar;
}

double BarSeconds(const json& song) {
    return song.at("stepSamples").get<double>() * song.at("stepsPerBar").get<double>() / song.at("rate").get<double>();
}

TEST(GeneratedSongs, EverySongRunsOverAMinuteAndNoBarComesBackWithinHalfAMinute) {
    ASSERT_TRUE(Facts().is_object());
    const std::set<std::string> named = NamedSongs();
    EXPECT_GE(named.size(), 11u) << "five stages, five boss fights and the title";
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        const json* song = Song(name);
        ASSERT_NE(song, nullptr) << "no score";
        const double rate = song->at("rate").get<double>();
        const double seconds = song->at("samples").get<double>() / rate;
        EXPECT_GE(seconds, 60.0);
        // The score is the file the game plays.
        EXPECT_NEAR(testsupport::OggSeconds(BRINEHOLD_TITLE_DIR "audio/" + name), seconds, 0.001);
        const double barSeconds = BarSeconds(*song);
        const size_t bars = song->at("bars").size();
        EXPECT_LE(static_cast<double>(bars) * barSeconds, seconds + 1e-6);
        EXPECT_GT(static_cast<double>(bars + 1) * barSeconds, seconds) << "bars fill the song";
        std::vector<Bar> all;
        for (size_t b = 0; b < bars; ++b) {
            all.push_back(BarAt(*song, b));
            EXPECT_TRUE(std::any_of(all.back().begin(), all.back().end(),
                                    [](const auto& n) { return std::get<3>(n) != "tick" && std::get<1>(n) > 0; }))
                << "bar " << b << " plays no note";
        }
        // Round the loop too: a looping song's last bars come just before its first.
        int repeats = 0;
        for (size_t i = 0; i < bars; ++i)
            for (size_t j = 0; j < i; ++j) {
                const double apart = static_cast<double>(i - j) * barSeconds;
                if (std::min(apart, seconds - apart) < 30.0 && all[i] == all[j] && ++repeats <= 5)
                    ADD_FAILURE() << "bar " << i << " plays bar " << j << "'s notes " << apart << " s later";
            }
        // In sections: more than one set of instruments or more than one key.
        std::set<std::set<std::string>> sets;
        for (const Bar& bar : all) {
            std::set<std::string> used;
            for (const auto& n : bar)
                used.insert(std::get<3>(n));
            sets.insert(used);
        }
        EXPECT_GE(sets.size(), 2u) << "one sound all through";
    }
}

// The median pitch of a song's notes (drums left out), in Hz.
double MedianHz(const json& song) {
    std::vector<double> hz;
    const double root = song.at("rootHz").get<double>();
    for (const json& bar : song.at("bars"))
        for (const json& n : bar)
            if (n.at(3) != "kick" && n.at(3) != "snare" && n.at(3) != "hat" && n.at(3) != "tick" &&
                n.at(3) != "taiko" && n.at(3) != "block")
                hz.push_back(root * std::pow(2.0, n.at(2).get<double>() / 12.0));
    std::sort(hz.begin(), hz.end());
    return hz.empty() ? 0 : hz[hz.size() / 2];
}

TEST(GeneratedSongs, EachBossSongIsQuickerAndLowerThanItsStages) {
    // clang-format off
    const std::pair<const char*, const char*> kPairs[] = {
        {"A_SX_FuzmireSong_6.ogg", "A_SX_FuzmireBossBattleSong_6.ogg"},
        {"A_SX_PirateShipSong_6.ogg", "A_SX_PirateBossBattleSong_6.ogg"},
        {"A_SX_PortTownSong_6.ogg", "A_SX_PortTownBossBattleSong_6.ogg"},
        {"A_SX_KelpForestSong_6.ogg", "A_SX_KelpForestBossBattleSong_6.ogg"},
        {"A_SX_NinjaCastleSong_6.ogg", "A_SX_ZiroBossBattleSong_6.ogg"},
    };
    // clang-format on
    for (const auto& p : kPairs) {
        SCOPED_TRACE(p.second);
        const json *stage = Song(p.first), *boss = Song(p.second);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(boss, nullptr);
        EXPECT_LT(boss->at("stepSamples").get<long>(), stage->at("stepSamples").get<long>()) << "quicker";
        EXPECT_LT(MedianHz(*boss), MedianHz(*stage)) << "lower";
    }
    // Each of the songs has its own sound: no two share their tempo and
    // their instruments.
    std::map<std::pair<long, std::set<std::string>>, std::string> seen;
    for (const std::string& name : NamedSongs()) {
        const json* song = Song(name);
        ASSERT_NE(song, nullptr);
        std::set<std::string> used;
        for (const json& bar : song->at("bars"))
            for (const json& n : bar)
                used.insert(n.at(3).get<std::string>());
        const auto key = std::make_pair(song->at("stepSamples").get<long>(), used);
        EXPECT_EQ(seen.count(key), 0u) << name << " sounds like " << seen[key];
        seen[key] = name;
    }
}

}  // namespace
