// The audio service. Every sound is kept as a small timing record on the
// platform clock: how long its Ogg stream lasts, how much of it has played and
// whether it is paused. Whether a sound plays is worked out from that record at
// the moment of the question, which keeps headless runs (virtual clock, no
// sound) and window runs (real clock, SDL2_mixer making the sound heard)
// behaving the same. Completion messages wait for the start of the next tick.
#include <vorbis/vorbisfile.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "AudioInternal.h"
#include "AudioMPI.h"
#include "EventHooks.h"
#include "HostInternal.h"
#include "RegularFile.h"

namespace Host {
namespace Audio {

using namespace Corvane::Tessel;

namespace {

struct Sound {
    const IEventListener* listener = nullptr;
    tAudioPayload payload = 0;
    bool looped = false;
    U64 lengthUs = 0;
    U64 playedUs = 0;    // played before the current run
    U64 runStartUs = 0;  // clock when the current run began (while not paused)
    bool paused = false;
    int voice = -1;  // mixer voice in window runs
    void* chunk = nullptr;
};

struct Completion {
    const IEventListener* listener;
    tAudioMsgAudioCompleted data;
};

std::map<tAudioID, Sound> s_sounds;
std::deque<Completion> s_pending;
// Ids are never reused within a process, not even across runs.
tAudioID s_nextId = 1;
std::string s_resourcePath;
bool s_hooked = false;

const U64 kMaxLengthUs = 1000000ull * 60 * 60 * 24 * 365;  // a year: treats a corrupt header as long, not as overflow

U64 Played(const Sound& s, U64 now) {
    if (s.paused || now < s.runStartUs)
        return s.playedUs;
    return s.playedUs + (now - s.runStartUs);
}

// A paused sound never ends, not even one paused on its very last sample.
bool HasEnded(const Sound& s, U64 now) { return !s.looped && !s.paused && Played(s, now) >= s.lengthUs; }

// When a running sound ends (or ended), on the clock.
U64 EndTime(const Sound& s) { return s.runStartUs + (s.lengthUs - std::min(s.lengthUs, s.playedUs)); }

void Release(Sound& s) {
    if (s.chunk)
        AudioOut::Stop(s.voice, s.chunk);
    s.chunk = nullptr;
    s.voice = -1;
}

// Moves every sound that has played out by now from the table to the
// completions waiting for delivery, in the order in which they ended.
void Retire(U64 now) {
    std::vector<std::pair<U64, tAudioID>> ended;
    for (auto& e : s_sounds) {
        if (HasEnded(e.second, now))
            ended.emplace_back(EndTime(e.second), e.first);
    }
    std::sort(ended.begin(), ended.end());
    for (auto& end : ended) {
        auto it = s_sounds.find(end.second);
        Sound& s = it->second;
        Release(s);
        if (s.listener)
            s_pending.push_back(Completion{s.listener, tAudioMsgAudioCompleted{end.second, s.payload, false}});
        s_sounds.erase(it);
    }
}

// Start of every tick: sounds that ended since the last tick complete, and
// every completion waiting (also those found by IsAudioPlaying during the
// last tick) reaches its listener. Completions caused from inside a listener
// wait for the next tick.
void OnTick() {
    Retire(NowUs());
    size_t n = s_pending.size();
    for (size_t i = 0; i < n && !s_pending.empty(); ++i) {
        Completion c = s_pending.front();
        s_pending.pop_front();
        if (!c.listener)
            continue;  // the listener went away
        CAudioEventMessage msg(c.data);
        const_cast<IEventListener*>(c.listener)->Notify(msg);
    }
}

void OnListenerGone(const IEventListener* listener) {
    for (auto& e : s_sounds) {
        if (e.second.listener == listener)
            e.second.listener = nullptr;
    }
    for (auto& c : s_pending) {
        if (c.listener == listener)
            c.listener = nullptr;
    }
}

// The run is over: nothing keeps playing and nothing is delivered later.
void OnShutdown() {
    for (auto& e : s_sounds)
        Release(e.second);
    s_sounds.clear();
    s_pending.clear();
    AudioOut::Close();
}

void EnsureHooks() {
    if (s_hooked)
        return;
    s_hooked = true;
    AddTickHook(OnTick);
    AddShutdownHook(OnShutdown);
    AddForgetListenerHook(OnListenerGone);
}

// The audio log's file is one of the run's outputs (RunOutput.cpp), opened
// with the run.
void Log(nlohmann::json entry) {
    if (!AudioLogOpen())
        return;
    nlohmann::json line = {{"tick", CurrentTick()}};
    line.update(entry);
    // File names are not always valid UTF-8; the log must never throw.
    WriteAudioLog(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Sound* Find(tAudioID id) {
    auto it = s_sounds.find(id);
    return it == s_sounds.end() ? nullptr : &it->second;
}

std::string Resolve(const std::string& path) {
    if (path.empty() || path[0] == '/' || s_resourcePath.empty())
        return path;
    if (s_resourcePath.back() == '/')
        return s_resourcePath + path;
    return s_resourcePath + "/" + path;
}

// The length of an Ogg Vorbis file from its headers and last page. Returns
// false with a reason when it is missing or not a readable Ogg Vorbis stream.
bool ReadLength(const std::string& path, U64& lengthUs, std::string& why) {
    // A pipe in a sound's place would hold the tick for ever.
    bool notRegular = false;
    FILE* f = fopenRegular(path.c_str(), "rb", &notRegular);
    if (!f) {
        why = !notRegular && errno == ENOENT ? "missing" : OpenFailureText(errno, notRegular);
        return false;
    }
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        fclose(f);
        why = "unreadable";
        return false;
    }
    U64 total = 0;
    bool ok = true;
    long links = ov_streams(&vf);
    for (long i = 0; i < links && ok; ++i) {
        ogg_int64_t samples = ov_pcm_total(&vf, static_cast<int>(i));
        vorbis_info* info = ov_info(&vf, static_cast<int>(i));
        if (samples < 0 || !info || info->rate <= 0) {
            ok = false;
            break;
        }
        U64 rate = static_cast<U64>(info->rate);
        U64 whole = static_cast<U64>(samples) / rate;
        U64 rest = static_cast<U64>(samples) % rate;
        U64 us = whole >= kMaxLengthUs / 1000000u ? kMaxLengthUs : whole * 1000000u + rest * 1000000u / rate;
        total = std::min(kMaxLengthUs, total + us);
    }
    ov_clear(&vf);  // closes f
    if (!ok || links < 1) {
        why = "unreadable";
        return false;
    }
    lengthUs = total;
    return true;
}

}  // namespace

tErrType SetResourcePath(const std::string& path) {
    EnsureHooks();
    s_resourcePath = path;
    Log({{"call", "SetAudioResourcePath"}, {"file", path}, {"result", "ok"}});
    return kNoErr;
}

std::string GetResourcePath() { return s_resourcePath; }

tAudioID Start(const std::string& file, int volume, int priority, int pan, const IEventListener* listener,
               tAudioPayload payload, tAudioOptionsFlags flags) {
    EnsureHooks();
    U64 now = NowUs();
    Retire(now);
    std::string path = Resolve(file);
    U64 length = 0;
    std::string why;
    tAudioID id = kNoAudioID;
    if (ReadLength(path, length, why)) {
        id = s_nextId++;
        if (s_nextId == kNoAudioID)
            s_nextId = 1;  // four billion sounds later; unreachable in practice
        Sound s;
        s.listener = listener;
        s.payload = payload;
        s.looped = (flags & kAudioOptionsLooped) != 0;
        s.lengthUs = length;
        s.runStartUs = now;
        // The sound runs its length whether or not it is heard; a file the
        // mixer cannot play is said once while it lasts, as one whose
        // headers do not read is, since a title may play it again and again.
        std::string fault;
        if (!UsesVirtualClock())
            s.voice = AudioOut::Play(path, s.looped, volume, pan, s.chunk, fault);
        if (fault.empty())
            FaultCleared(path);
        else if (TellFault(path, fault))
            fprintf(stderr, "console: %s\n", fault.c_str());
        s_sounds[id] = s;
    } else if (TellFault(path, why)) {
        // Once while it lasts: a title may ask for its song again at every
        // tick the song is not playing.
        fprintf(stderr, "console: cannot play %s (%s)\n", path.c_str(), why.c_str());
    }
    Log({{"call", "StartAudio"},
         {"file", file},
         {"volume", volume},
         {"priority", priority},
         {"pan", pan},
         {"flags", flags},
         {"id", id == kNoAudioID ? -1 : static_cast<long long>(id)},
         {"result", id == kNoAudioID ? why : std::string("ok")}});
    return id;
}

tErrType Stop(tAudioID id, bool suppressDoneMsg) {
    EnsureHooks();
    Retire(NowUs());
    Sound* s = Find(id);
    Log({{"call", "StopAudio"},
         {"id", id == kNoAudioID ? -1 : static_cast<long long>(id)},
         {"result", s ? "ok" : "unknown id"}});
    if (!s)
        return -1;
    Release(*s);
    if (s->listener && !suppressDoneMsg)
        s_pending.push_back(Completion{s->listener, tAudioMsgAudioCompleted{id, s->payload, true}});
    s_sounds.erase(id);
    return kNoErr;
}

tErrType Pause(tAudioID id) {
    EnsureHooks();
    U64 now = NowUs();
    Retire(now);
    Sound* s = Find(id);
    Log({{"call", "PauseAudio"},
         {"id", id == kNoAudioID ? -1 : static_cast<long long>(id)},
         {"result", s ? "ok" : "unknown id"}});
    if (!s)
        return -1;
    if (!s->paused) {
        s->playedUs = Played(*s, now);
        s->paused = true;
        AudioOut::Pause(s->voice);
    }
    return kNoErr;
}

tErrType Resume(tAudioID id) {
    EnsureHooks();
    U64 now = NowUs();
    Retire(now);
    Sound* s = Find(id);
    Log({{"call", "ResumeAudio"},
         {"id", id == kNoAudioID ? -1 : static_cast<long long>(id)},
         {"result", s ? "ok" : "unknown id"}});
    if (!s)
        return -1;
    if (s->paused) {
        s->paused = false;
        s->runStartUs = now;
        AudioOut::Resume(s->voice);
    }
    return kNoErr;
}

bool IsPlaying(tAudioID id) {
    EnsureHooks();
    Retire(NowUs());
    bool playing = Find(id) != nullptr;
    Log({{"call", "IsAudioPlaying"}, {"id", id == kNoAudioID ? -1 : static_cast<long long>(id)}, {"result", playing}});
    return playing;
}

bool IsAnyPlaying() {
    EnsureHooks();
    Retire(NowUs());
    bool playing = !s_sounds.empty();
    Log({{"call", "IsAudioPlaying"}, {"result", playing}});
    return playing;
}

}  // namespace Audio
}  // namespace Host

namespace Corvane {
namespace Tessel {

CAudioMPI::CAudioMPI(const IEventListener* listener) : listener_(listener) {}
CAudioMPI::~CAudioMPI() {}

tErrType CAudioMPI::SetAudioResourcePath(const Glib::ustring& path) { return Host::Audio::SetResourcePath(path.raw()); }

Glib::ustring CAudioMPI::GetAudioResourcePath() const { return Glib::ustring(Host::Audio::GetResourcePath()); }

tAudioID CAudioMPI::StartAudio(const Glib::ustring& path, tAudioVolume volume, tAudioPriority priority, tAudioPan pan,
                               const IEventListener* listener, tAudioPayload payload, tAudioOptionsFlags flags) {
    return Host::Audio::Start(path.raw(), volume, priority, pan, listener ? listener : listener_, payload, flags);
}

tErrType CAudioMPI::StopAudio(tAudioID id, bool suppressDoneMsg) { return Host::Audio::Stop(id, suppressDoneMsg); }
tErrType CAudioMPI::PauseAudio(tAudioID id) { return Host::Audio::Pause(id); }
tErrType CAudioMPI::ResumeAudio(tAudioID id) { return Host::Audio::Resume(id); }
bool CAudioMPI::IsAudioPlaying(tAudioID id) { return Host::Audio::IsPlaying(id); }
bool CAudioMPI::IsAudioPlaying() { return Host::Audio::IsAnyPlaying(); }

}  // namespace Tessel
}  // namespace Corvane
