#include "Narration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Synth.h"
#include "curriculum/NarrationClips.h"
#include "formats/OggVorbis.h"
#include "frontend/CutSceneData.h"

namespace DataGen {

namespace {

const char* const kSoundFolder = "audio/";  // below the title folder, where the platform looks first
// Remembers which words each clip was spoken from, so that a build speaks
// only the clips whose words changed.
const char* const kCacheName = ".narration-cache";

const char* const kProgram = "espeak-ng";
const unsigned kParallel = 4;

// The synthesiser ends every clip in about 0.4 s of silence. The narration
// already waits between clips, so a clip keeps only a short fading gap after
// its last sound; a question joined from six clips then runs on as one
// sentence.
const float kSilenceLevel = 0.01f;
const long kTailSamples = kSoundRate / 20;
// Part of each clip's cache key: changing how the speech is shaped speaks
// every clip again.
const char* const kShaping = "tail=0.05s";

// The shortest narration that can hold a spoken word.
const long kMinSamples = kSoundRate / 5;

std::string Folder(const Layout& layout) { return layout.titleDir + kSoundFolder; }

std::string Hex(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

uint32_t HashBytes(const Bytes& b) {
    uint32_t h = 2166136261u;
    for (uint8_t c : b) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// What decides a clip's bytes: the words and the way they are spoken.
std::string CacheKey(const SpokenClip& clip) {
    std::string key = clip.words;
    for (const std::string& arg : clip.voice)
        key += "|" + arg;
    key += std::string("|") + kShaping;
    return Hex(HashName(key.c_str()));
}

// Cache lines: name, key, hash of the written file.
struct CacheEntry {
    std::string key, fileHash;
};
std::map<std::string, CacheEntry> ReadCache(const std::string& path) {
    std::map<std::string, CacheEntry> cache;
    Bytes raw;
    if (!ReadFile(path, raw))
        return cache;
    std::string text(raw.begin(), raw.end());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        size_t a = line.find(' '), b = line.rfind(' ');
        if (a == std::string::npos || a == b)
            continue;
        cache[line.substr(0, a)] = CacheEntry{line.substr(a + 1, b - a - 1), line.substr(b + 1)};
    }
    return cache;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The samples of a 16-bit mono PCM WAV file at the generator's rate, or an
// error text.
std::string ReadWav(const Bytes& wav, std::vector<float>& samples) {
    samples.clear();
    if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
        return "the speech is not a WAV file";
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= wav.size()) {
        const uint8_t* chunk = wav.data() + pos;
        size_t size = Le32(chunk + 4);
        size_t body = pos + 8;
        size_t avail = wav.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > avail)
                return "the speech has a broken format chunk";
            const uint8_t* f = wav.data() + body;
            if (Le16(f) != 1 || Le16(f + 2) != 1 || Le32(f + 4) != static_cast<uint32_t>(kSoundRate) ||
                Le16(f + 14) != 16)
                return "the speech is not 16-bit mono PCM at " + std::to_string(kSoundRate) + " Hz";
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return "the speech has its samples before its format";
            // A writer that could not seek back leaves the size open-ended.
            if (size > avail)
                size = avail;
            for (size_t i = 0; i + 1 < size; i += 2)
                samples.push_back(static_cast<int16_t>(Le16(wav.data() + body + i)) / 32768.0f);
            return samples.empty() ? "the speech is empty" : "";
        }
        pos = body + size + (size & 1);
    }
    return "the speech has no samples";
}

// Cuts the silence after the last sound down to a short gap that fades out.
void TrimTrailingSilence(std::vector<float>& samples) {
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) <= kSilenceLevel)
        --end;
    const size_t keep = std::min(samples.size(), end + static_cast<size_t>(kTailSamples));
    for (size_t i = end; i < keep; ++i)
        samples[i] *= static_cast<float>(keep - i) / static_cast<float>(keep - end);
    samples.resize(keep);
}

// Starts espeak-ng writing the words to a WAV file; the words go as one
// argument, never through a shell. Returns the child's id, or -1.
pid_t StartSpeaking(const SpokenClip& clip, const std::string& wavPath) {
    std::vector<const char*> argv;
    argv.push_back(kProgram);
    for (const std::string& arg : clip.voice)
        argv.push_back(arg.c_str());
    argv.push_back("-w");
    argv.push_back(wavPath.c_str());
    argv.push_back("--");
    argv.push_back(clip.words.c_str());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
        execvp(kProgram, const_cast<char* const*>(argv.data()));
        std::fprintf(stderr, "datagen: cannot run %s: %s\n", kProgram, std::strerror(errno));
        _exit(127);
    }
    return pid;
}

struct Job {
    const SpokenClip* clip;
    std::string wav;
};

// A fresh private folder for the speech files.
std::string MakeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/datagen-narration-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) + "/" : std::string();
}

}  // namespace

void SpeakClips(const std::string& folder, const std::vector<SpokenClip>& clips,
                const std::function<bool(const std::string&)>& owned, Report& report) {
    if (!MakeDirs(folder)) {
        report.Problem(folder, "folder cannot be created");
        return;
    }
    const std::string cachePath = folder + kCacheName;
    std::map<std::string, CacheEntry> cache = ReadCache(cachePath);

    // Clips whose file holds what the cache says it was spoken from stay.
    std::vector<const SpokenClip*> todo;
    std::map<std::string, CacheEntry> next;
    std::set<std::string> names;
    for (const SpokenClip& clip : clips) {
        names.insert(clip.name);
        auto it = cache.find(clip.name);
        Bytes existing;
        if (it != cache.end() && it->second.key == CacheKey(clip) && ReadFile(folder + clip.name, existing) &&
            Hex(HashBytes(existing)) == it->second.fileHash) {
            next[clip.name] = it->second;
            continue;
        }
        todo.push_back(&clip);
    }
    if (!todo.empty()) {
        std::string tmp = MakeTempDir();
        if (tmp.empty()) {
            report.Problem("narration", "no temporary folder for the speech");
            return;
        }
        std::map<pid_t, Job> running;
        size_t started = 0;
        unsigned serial = 0;
        while (started < todo.size() || !running.empty()) {
            while (started < todo.size() && running.size() < kParallel) {
                Job job{todo[started++], tmp + "clip" + std::to_string(serial++) + ".wav"};
                pid_t pid = StartSpeaking(*job.clip, job.wav);
                if (pid < 0) {
                    report.Problem(folder + job.clip->name, std::string("cannot start ") + kProgram);
                    continue;
                }
                running[pid] = job;
            }
            if (running.empty())
                break;
            int status = 0;
            pid_t pid = waitpid(-1, &status, 0);
            if (pid < 0)
                break;
            auto it = running.find(pid);
            if (it == running.end())
                continue;
            Job job = it->second;
            running.erase(it);
            const std::string path = folder + job.clip->name;
            Bytes wav;
            std::vector<float> samples;
            std::string problem;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                problem = std::string(kProgram) + " failed";
            else if (!ReadFile(job.wav, wav))
                problem = std::string(kProgram) + " wrote no speech";
            else
                problem = ReadWav(wav, samples);
            if (problem.empty())
                TrimTrailingSilence(samples);
            std::remove(job.wav.c_str());
            Bytes ogg;
            if (problem.empty() && !EncodeOggVorbis(samples, kSoundRate, HashName(job.clip->name.c_str()), ogg))
                problem = "the encoder failed";
            if (!problem.empty()) {
                report.Problem(path, problem);
                continue;
            }
            WriteFile(path, ogg, report);
            next[job.clip->name] = CacheEntry{CacheKey(*job.clip), Hex(HashBytes(ogg))};
        }
        rmdir(tmp.c_str());
    }

    // Clips an earlier build spoke that no table names any more go, so the
    // folder holds what this build writes.
    for (const auto& e : cache) {
        if (!next.count(e.first) && !names.count(e.first) && owned(e.first) && e.first.find('/') == std::string::npos)
            std::remove((folder + e.first).c_str());
    }

    std::string text;
    for (const auto& e : next)
        text += e.first + " " + e.second.key + " " + e.second.fileHash + "\n";
    WriteFile(cachePath, Bytes(text.begin(), text.end()), report);
}

namespace {

// The Gadget tutorials' spoken instructions: the words of their page.
std::vector<SpokenClip> TutorialClips(const std::vector<std::string>& voice) {
    std::vector<SpokenClip> clips;
    for (const CutSceneChoice& choice : kCutSceneChoices) {
        if (!choice.narration)
            continue;
        for (const CutSceneRecord& r : WemCutSceneData)
            if (r.scene == choice.scene) {
                clips.push_back(SpokenClip{choice.narration, r.page[0], voice});
                break;
            }
    }
    return clips;
}

}  // namespace

void WriteNarration(const Layout& layout, Report& report) {
    const std::vector<std::string> voice(g_NarrationVoiceArgs, g_NarrationVoiceArgs + g_NarrationVoiceArgCount);
    std::vector<SpokenClip> clips;
    for (unsigned i = 0; i < g_NarrationClipCount; ++i)
        clips.push_back(SpokenClip{g_NarrationClips[i].name, g_NarrationClips[i].words, voice});
    for (const SpokenClip& clip : TutorialClips(voice))
        clips.push_back(clip);
    SpeakClips(
        Folder(layout), clips, [](const std::string& name) { return name.rfind("A_NA_", 0) == 0; }, report);
}

void CheckNarration(const Layout& layout, Report& report) {
    const std::string folder = Folder(layout);
    std::vector<std::string> names;
    for (unsigned i = 0; i < g_NarrationClipCount; ++i)
        names.push_back(g_NarrationClips[i].name);
    for (const SpokenClip& clip : TutorialClips({}))
        names.push_back(clip.name);
    for (const std::string& name : names) {
        const std::string path = folder + name;
        OggVorbisInfo info;
        if (!InspectMonoClip(path, kSoundRate, report, info))
            continue;
        if (info.decodedSamples < kMinSamples)
            report.Problem(path, "too short to hold speech (" + std::to_string(info.decodedSamples) + " samples)");
        if (!(info.peak > 0.05f && info.peak < 1.5f))
            report.Problem(path, "level out of range (peak " + std::to_string(info.peak) + ")");
    }
}

}  // namespace DataGen
