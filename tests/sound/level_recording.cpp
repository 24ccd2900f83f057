// The tools of tests/sound/record_level.sh, which records what a window run
// sends to the sound device while a level is fought (SDL's disk audio driver):
//   level_recording inputs OUT
//     writes the run: OUT/input.txt (the menus to level 12 from a save whose
//     furthest level is 12, then tests/sound/level_12_fight.txt), OUT/profiles/
//     (the profile folder to start from; copy it per run) and OUT/options (the
//     console's options, one a line).
//   level_recording stats RAW AUDIO_LOG
//     reads the driver's file (float or 16-bit stereo at 44.1 kHz, told apart
//     by its contents) as a 16-bit device gets it, and prints the full-scale
//     samples and the bursts they come in (samples within 50 ms of each other),
//     the peak, the RMS from the level's song on, and the song's passages:
//     each start of the level's song in the audio log found in the recording
//     (matched against its file), the 50 ms blocks where the recording is
//     the file at that place times one gain (no other sound in them), their
//     RMS beside the file's at the same places, and the gains. The first
//     sound's start in the log is taken as the first sound heard and the
//     log's last tick as the recording's end.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "GoldenSave.h"
#include "OggClip.h"

namespace {

const int kRate = 44100;
const double kTickSeconds = 1.0 / 30;

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& l : lines)
        out << l << "\n";
    return static_cast<bool>(out);
}

int Inputs(const std::string& out) {
    // "Continue Saved Game" (DOWN, A), "Hero" (A); the level select opens on
    // a save past level 6, and A starts its last row, the furthest level.
    const long m = menutest::MainMenuTick(), hero = m + 6, select = hero + 2, level = select + 1;
    std::vector<std::string> script = menutest::Press(m - 1, "A");
    const std::vector<std::string> menus = menutest::Steps({menutest::Press(m, "DOWN"), menutest::Press(m + 2, "A"),
                                                            menutest::Press(hero, "A"), menutest::Press(select, "A")});
    script.insert(script.end(), menus.begin(), menus.end());
    const std::vector<std::string> fight =
        menutest::ScriptFrom(BRINEHOLD_SOURCE_DIR "tests/sound/level_12_fight.txt", level);
    if (fight.empty()) {
        std::fprintf(stderr, "level_recording: no fight script\n");
        return 1;
    }
    script.insert(script.end(), fight.begin(), fight.end());
    char key[16];
    std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    const std::string folder = out + "/profiles/player1/GameData/" + key;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const playertest::Bytes file = playertest::WithCheckValue(menutest::SaveBlock(12, 0, false));
    std::ofstream save(folder + "/WMG_USERD_1", std::ios::binary);
    save.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    long last = 0;
    std::sscanf(fight.back().c_str(), "tick %ld", &last);
    if (!save || !WriteLines(out + "/input.txt", script) ||
        !WriteLines(out + "/options", {"--frames", std::to_string(last + 30), "--player", "1"})) {
        std::fprintf(stderr, "level_recording: cannot write the run to %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// Each start of a looped song in the audio log: its file, and the ticks it
// played from and to (stopped, or the log's end).
struct SongStart {
    std::string file;
    long from = 0, to = -1;
};

std::vector<SongStart> SongsOf(const std::string& logPath, long& firstTick, long& lastTick) {
    std::vector<SongStart> out;
    std::map<long long, size_t> byId;
    firstTick = -1;
    lastTick = 0;
    std::ifstream in(logPath);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object())
            continue;
        const long tick = j.value("tick", 0L);
        lastTick = std::max(lastTick, tick);
        const std::string call = j.value("call", "");
        if (call == "StartAudio" && j.value("result", "") == "ok") {
            if (firstTick < 0)
                firstTick = tick;
            const std::string file = j.value("file", "");
            if ((j.value("flags", 0) & 2) != 0 && file.find("Song") != std::string::npos) {
                byId[j.value("id", -1LL)] = out.size();
                out.push_back({file, tick, -1});
            }
        } else if (call == "StopAudio") {
            auto it = byId.find(j.value("id", -1LL));
            if (it != byId.end() && out[it->second].to < 0)
                out[it->second].to = tick;
        }
    }
    for (SongStart& p : out) {
        if (p.to < 0)
            p.to = lastTick;
    }
    return out;
}

double Db(double v) { return v > 0 ? 20.0 * std::log10(v) : -INFINITY; }

// Where a song began in the recording: within -0.3 to +1.5 s of the frame its
// tick gives (its file is decoded before it starts), the frame from which the
// left channel, every other frame, best matches the file's first second.
size_t SongOnset(const std::vector<int>& s, size_t frames, size_t expected, const std::vector<float>& song) {
    const size_t n = std::min<size_t>(song.size(), kRate / 2);
    const size_t from = expected > kRate * 3 / 10 ? expected - kRate * 3 / 10 : 0;
    size_t best = expected;
    double bestScore = 0;
    for (size_t at = from; at < expected + kRate * 3 / 2 && at + 2 * n < frames; ++at) {
        double dot = 0, energy = 0;
        for (size_t k = 0; k < n; ++k) {
            const double v = s[2 * (at + 2 * k)];
            dot += v * song[k];
            energy += v * v;
        }
        const double score = energy > 0 ? dot / std::sqrt(energy) : 0;
        if (score > bestScore) {
            bestScore = score;
            best = at;
        }
    }
    return best;
}

int Stats(const std::string& rawPath, const std::string& logPath) {
    std::ifstream in(rawPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Float samples are finite and small; 16-bit ones read as floats are not
    // (a small negative pair of samples makes a NaN).
    bool isFloat = bytes.size() % 8 == 0;
    for (size_t i = 0; isFloat && i + 4 <= bytes.size(); i += 4) {
        float v;
        std::memcpy(&v, &bytes[i], 4);
        isFloat = std::isfinite(v) && std::fabs(v) <= 64;
    }
    std::vector<int> s;  // interleaved left, right, as a 16-bit device gets them
    if (isFloat) {
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            float v;
            std::memcpy(&v, &bytes[i], 4);
            s.push_back(v >= 1.0f ? 32767 : v <= -1.0f ? -32768 : static_cast<int>(v * 32767.0f));
        }
    } else {
        for (size_t i = 0; i + 2 <= bytes.size(); i += 2) {
            int16_t v;
            std::memcpy(&v, &bytes[i], 2);
            s.push_back(v);
        }
    }
    const size_t frames = s.size() / 2;
    long clipped = 0, bursts = 0;
    double longestBurst = 0;
    long burstStart = -1, lastClip = -1000000;
    int peak = 0;
    for (size_t f = 0; f < frames; ++f) {
        bool clip = false;
        for (int c = 0; c < 2; ++c) {
            const int v = s[2 * f + static_cast<size_t>(c)];
            peak = std::max(peak, std::abs(v));
            if (v >= 32767 || v <= -32767) {
                ++clipped;
                clip = true;
            }
        }
        if (!clip)
            continue;
        const long at = static_cast<long>(f);
        if (at - lastClip > kRate / 20) {
            ++bursts;
            burstStart = at;
        }
        lastClip = at;
        longestBurst = std::max(longestBurst, static_cast<double>(at - burstStart + 1) * 1000.0 / kRate);
    }
    std::printf("format: %s, %.1f s\n", isFloat ? "float" : "16-bit", static_cast<double>(frames) / kRate);
    std::printf("full-scale samples: %ld in %ld bursts (longest %.1f ms)\n", clipped, bursts, longestBurst);
    std::printf("peak: %.2f dBFS\n", Db(peak / 32768.0));

    long firstTick = -1, lastTick = 0;
    const std::vector<SongStart> songs = SongsOf(logPath, firstTick, lastTick);
    size_t onset = 0;
    while (onset < s.size() && s[onset] == 0)
        ++onset;
    onset /= 2;
    // The first sound's start is the first sound heard and the log's last
    // tick the recording's end (the mixer closes as the run ends): a loaded
    // machine may run the ticks slower than the clock.
    const double framesPerTick = lastTick > firstTick
                                     ? static_cast<double>(frames - onset) / static_cast<double>(lastTick - firstTick)
                                     : kTickSeconds * kRate;
    auto frameOf = [&](double tick) {
        const double f = static_cast<double>(onset) + (tick - static_cast<double>(firstTick)) * framesPerTick;
        return static_cast<size_t>(std::max(0.0, std::min(static_cast<double>(frames), f)));
    };
    // Each start of the song: where it began in the recording, where it ended
    // and its file.
    struct Instance {
        size_t onset, end;
        const std::vector<float>* pcm;
    };
    std::map<std::string, std::vector<float>> files;
    std::vector<Instance> instances;
    for (const SongStart& p : songs) {
        long rate = 0;
        if (!files.count(p.file))
            files[p.file] = testsupport::OggSamples(p.file, rate);
        const std::vector<float>& pcm = files[p.file];
        if (pcm.empty() || (rate && rate * 2 != kRate)) {
            std::printf("cannot read %s at half the recording's rate\n", p.file.c_str());
            return 1;
        }
        instances.push_back({SongOnset(s, frames, frameOf(static_cast<double>(p.from)), pcm),
                             frameOf(static_cast<double>(p.to)), &pcm});
    }
    if (instances.empty()) {
        std::printf("no level song in the audio log\n");
        return 1;
    }
    double all = 0;
    for (size_t f = instances[0].onset; f < frames; ++f)
        all += (static_cast<double>(s[2 * f]) * s[2 * f] + static_cast<double>(s[2 * f + 1]) * s[2 * f + 1]) / 2.0;
    std::printf("RMS from the level's song on: %.2f dB over %.1f s\n",
                Db(std::sqrt(all / static_cast<double>(std::max<size_t>(frames - instances[0].onset, 1))) / 32768.0),
                static_cast<double>(frames - instances[0].onset) / kRate);

    // The song's passages: 50 ms blocks where the recording is the song's
    // file (at its place, every other frame between two of its samples)
    // times one gain, to within 5% of the block's energy; a block where
    // another sound plays is not. Their RMS beside the file's at the same
    // places, and the gains they played at.
    const size_t block = kRate / 20;
    double played = 0, file = 0;
    std::vector<double> gains;
    for (const Instance& in : instances) {
        const std::vector<float>& pcm = *in.pcm;
        for (size_t b = in.onset; b + block <= std::min(in.end, frames); b += block) {
            double rf = 0, ff = 0, rr = 0;
            std::vector<double> r(block), x(block);
            for (size_t k = 0; k < block; ++k) {
                const size_t at = (b + k - in.onset) % (2 * pcm.size());
                x[k] = at % 2 ? (pcm[at / 2] + pcm[(at / 2 + 1) % pcm.size()]) / 2.0 : pcm[at / 2];
                r[k] = s[2 * (b + k)] / 32768.0;
                rf += r[k] * x[k];
                ff += x[k] * x[k];
                rr += r[k] * r[k];
            }
            if (ff < 1e-5 * static_cast<double>(block) || rr <= 0)
                continue;  // a quiet moment of the song tells nothing
            const double g = rf / ff;
            double miss = 0;
            for (size_t k = 0; k < block; ++k)
                miss += (r[k] - g * x[k]) * (r[k] - g * x[k]);
            if (miss > 0.05 * rr)
                continue;
            played += rr;
            file += ff;
            gains.push_back(Db(g));
        }
    }
    std::sort(gains.begin(), gains.end());
    if (gains.empty()) {
        std::printf("the song never plays alone\n");
        return 0;
    }
    std::printf("the song alone: %.1f s in %zu blocks, RMS %.2f dB, its file at the same places %.2f dB\n",
                static_cast<double>(gains.size() * block) / kRate, gains.size(),
                Db(std::sqrt(played / static_cast<double>(gains.size() * block))),
                Db(std::sqrt(file / static_cast<double>(gains.size() * block))));
    std::printf("the song's gain in those blocks: median %.2f dB, lowest tenth below %.2f dB, lowest %.2f dB\n",
                gains[gains.size() / 2], gains[gains.size() / 10], gains[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "inputs")
        return Inputs(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "stats")
        return Stats(argv[2], argv[3]);
    std::fprintf(stderr, "usage: %s inputs OUT | stats RAW AUDIO_LOG\n", argv[0]);
    return 2;
}
