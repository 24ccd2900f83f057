// Window runs: the sounds really play, through SDL2_mixer. Timing and
// completion stay with the audio service's clock, so a window run behaves like
// a headless one; this unit only makes the sound heard.
//
// The mix never clips. SDL_mixer sums its voices in float here, each voice
// brought down by kHeadroom on the way in (with its volume and pan), so that
// no stage of the sum can saturate; the mixed stream is then brought back up
// and passed through a look-ahead peak limiter that holds it below full
// scale. A song alone never reaches the limiter's ceiling and plays exactly
// as loud as its file; when effects land on top of it, the whole mix is
// turned down for a moment, smoothly, instead of being cut off at full scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include "AudioInternal.h"
#include "RegularFile.h"

namespace Host {
namespace AudioOut {

namespace {

enum class MixerState { Closed, Open, Failed };
MixerState s_state = MixerState::Closed;
bool s_sdlAudio = false;
// The chunk playing on each voice, so that a voice the mixer has already
// handed to a newer sound is never stopped on behalf of an older one.
std::vector<Mix_Chunk*> s_voiceChunk;

const int kRate = 44100;
const int kChannels = 2;  // the mixer is opened with exactly this, never another count
// Each voice enters the sum at an eighth of its level: eight sounds at full
// scale add up to no more than full scale, so that no stage of SDL's may
// saturate the sum before the limiter sees it. A power of two, so that taking
// it off again in the limiter is exact.
const float kHeadroom = 0.125f;
// The limiter's ceiling, 1 dB below full scale: the mix never reaches a
// full-scale sample, whatever converts it for the sound device after us.
const float kCeiling = 0.891f;
// How far the limiter looks ahead (its gain falls over this time, so it
// never has to cut a peak off) and how quickly the gain comes back after.
const double kLookAheadSeconds = 0.002;
const double kReleaseSeconds = 0.1;

// A voice's gain, left and right: its volume and pan, and the headroom.
struct VoiceGain {
    float left = 0;
    float right = 0;
};
// One a voice; each is allocated once and never moves, since the mixer's
// thread reads it through the pointer it was registered with.
std::vector<std::unique_ptr<VoiceGain>> s_voiceGain;

void ApplyVoiceGain(int, void* stream, int len, void* udata) {
    const VoiceGain& g = *static_cast<const VoiceGain*>(udata);
    float* s = static_cast<float*>(stream);
    const int n = len / static_cast<int>(sizeof(float));
    for (int i = 0; i + 1 < n; i += kChannels) {
        s[i] *= g.left;
        s[i + 1] *= g.right;
    }
}

// The peak limiter on the mixed stream. Every frame gets the gain that keeps
// it under the ceiling (1 when it is under already); the gain the output
// gets is that need, held falling at once and rising again over the release,
// then the least of it over the look-ahead window averaged over the same
// window. Every value in that average is at most the need of the frame
// leaving the delay line, so the frame leaves under the ceiling, and the
// gain changes smoothly over the look-ahead rather than at a sample.
class Limiter {
public:
    void Reset(int rate) {
        size_ = static_cast<size_t>(std::max(1.0, std::round(kLookAheadSeconds * rate)));
        delay_.assign(size_ * kChannels, 0.0f);
        held_.assign(size_, 1.0f);
        least_.assign(size_, 1.0f);
        pos_ = 0;
        envelope_ = 1.0f;
        release_ = static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * rate)));
    }

    void Process(float* s, int frames) {
        const float makeUp = 1.0f / kHeadroom;
        for (int f = 0; f < frames; ++f) {
            float* frame = s + static_cast<size_t>(f) * kChannels;
            float peak = 0;
            for (int c = 0; c < kChannels; ++c)
                peak = std::max(peak, std::fabs(frame[c] * makeUp));
            const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
            envelope_ = std::min(need, 1.0f - (1.0f - envelope_) * release_);
            held_[pos_] = envelope_;
            least_[pos_] = *std::min_element(held_.begin(), held_.end());
            float sum = 0;
            for (float v : least_)
                sum += v;
            const float gain = sum / static_cast<float>(size_);
            for (int c = 0; c < kChannels; ++c)
                delay_[pos_ * kChannels + c] = frame[c] * makeUp;
            pos_ = (pos_ + 1) % size_;
            for (int c = 0; c < kChannels; ++c) {
                // The clamp only catches rounding: the gain already brought
                // the frame under the ceiling.
                frame[c] = std::max(-kCeiling, std::min(kCeiling, delay_[pos_ * kChannels + c] * gain));
            }
        }
    }

private:
    size_t size_ = 1;
    std::vector<float> delay_;  // the frames of the look-ahead, oldest at pos_ + 1
    std::vector<float> held_;   // the need of each, after the release
    std::vector<float> least_;  // the least held need over the window ending at each
    size_t pos_ = 0;
    float envelope_ = 1.0f;
    float release_ = 0.0f;
};
Limiter s_limiter;

void LimitMix(void*, Uint8* stream, int len) {
    s_limiter.Process(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * kChannels));
}

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    s_sdlAudio = true;
    // Float samples, and no other rate or channel count than asked for: SDL
    // converts for the device where it needs to, after the limiter.
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_sdlAudio = false;
        return false;
    }
    return true;
}

// Keeps one gain a voice; returns the voice count.
size_t AllocateVoices(int count) {
    const size_t voices = static_cast<size_t>(std::max(0, Mix_AllocateChannels(count)));
    s_voiceChunk.resize(voices, nullptr);
    while (s_voiceGain.size() < voices)
        s_voiceGain.push_back(std::make_unique<VoiceGain>());
    return voices;
}

// The first voice with nothing playing (a paused voice is playing), or -1.
int FreeVoice() {
    for (size_t i = 0; i < s_voiceChunk.size(); ++i) {
        if (!Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    }
    // Every voice busy: make room rather than drop the sound.
    const size_t before = s_voiceChunk.size();
    return AllocateVoices(static_cast<int>(std::max<size_t>(before * 2, 1))) > before ? static_cast<int>(before) : -1;
}

bool EnsureOpen() {
    if (s_state != MixerState::Closed)
        return s_state == MixerState::Open;
    bool ok = TryOpen();
    if (!ok) {
        // No usable sound device: SDL's dummy driver consumes the sound in
        // real time, so playback and its timing still work, just unheard.
        fprintf(stderr, "console: no sound device (%s); playing on SDL's dummy audio driver\n", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = TryOpen();
    }
    if (!ok) {
        fprintf(stderr, "console: cannot open audio (%s); sounds are silent\n", SDL_GetError());
        s_state = MixerState::Failed;
        return false;
    }
    s_voiceChunk.clear();
    AllocateVoices(32);
    s_limiter.Reset(kRate);
    Mix_SetPostMix(LimitMix, nullptr);
    s_state = MixerState::Open;
    return true;
}

}  // namespace

int Play(const std::string& path, bool looped, int volume, int pan, void*& chunkOut, std::string& fault) {
    chunkOut = nullptr;
    fault.clear();
    if (!EnsureOpen())
        return -1;
    // The file was found regular when its length was read; it is opened the
    // same way here, so that whatever took its place since cannot block.
    bool notRegular = false;
    FILE* f = fopenRegular(path.c_str(), "rb", &notRegular);
    if (!f) {
        fault = "cannot play " + path + " (" + OpenFailureText(errno, notRegular) + ")";
        return -1;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        fclose(f);
        fault = "cannot decode " + path + ": " + SDL_GetError();
        return -1;
    }
    // Its headers read (its length came from them), but that says nothing
    // of its audio: a stream SDL_mixer cannot take (more channels than it
    // mixes) or damaged pages fail here.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        fault = "cannot decode " + path + ": " + Mix_GetError();
        return -1;
    }
    const int voice = FreeVoice();
    if (voice < 0) {
        Mix_FreeChunk(chunk);
        return -1;
    }
    // The voice's gain is in place before it plays its first sample. The
    // game's volumes run from 0 (silent) to 255 (the file as it is), in
    // proportion, so that each step of the sound page is heard.
    volume = std::max(0, std::min(255, volume));
    // pan -128..127: the far side fades out as the sound moves over.
    int left = 255, right = 255;
    if (pan > 0)
        left = 255 - pan * 2;
    else if (pan < 0)
        right = 255 + (pan < -127 ? -127 : pan) * 2;
    VoiceGain& gain = *s_voiceGain[static_cast<size_t>(voice)];
    const float level = static_cast<float>(volume) / 255.0f * kHeadroom;
    gain.left = level * static_cast<float>(left) / 255.0f;
    gain.right = level * static_cast<float>(right) / 255.0f;
    // A voice freed with its chunk keeps the gain it had: never two at once.
    Mix_UnregisterAllEffects(voice);
    Mix_Volume(voice, MIX_MAX_VOLUME);
    if (!Mix_RegisterEffect(voice, ApplyVoiceGain, nullptr, &gain) ||
        Mix_PlayChannel(voice, chunk, looped ? -1 : 0) != voice) {
        Mix_UnregisterAllEffects(voice);
        Mix_FreeChunk(chunk);
        return -1;
    }
    s_voiceChunk[static_cast<size_t>(voice)] = chunk;
    chunkOut = chunk;
    return voice;
}

void Stop(int voice, void* chunk) {
    if (s_state != MixerState::Open || !chunk)
        return;
    if (voice >= 0 && voice < static_cast<int>(s_voiceChunk.size()) && s_voiceChunk[voice] == chunk) {
        Mix_HaltChannel(voice);
        s_voiceChunk[voice] = nullptr;
    }
    // Also halts any voice still playing the chunk.
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

void Pause(int voice) {
    if (s_state == MixerState::Open && voice >= 0)
        Mix_Pause(voice);
}

void Resume(int voice) {
    if (s_state == MixerState::Open && voice >= 0)
        Mix_Resume(voice);
}

void Close() {
    if (s_state == MixerState::Open) {
        Mix_HaltChannel(-1);
        for (Mix_Chunk*& c : s_voiceChunk)
            c = nullptr;
        Mix_CloseAudio();
    }
    s_voiceGain.clear();
    if (s_sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_sdlAudio = false;
    }
    s_voiceChunk.clear();
    s_state = MixerState::Closed;
}

}  // namespace AudioOut
}  // namespace Host
