// Window runs: the sounds really play, through SDL2_mixer. Timing and
// completion stay with the audio service's clock, so a window run behaves like
// a headless one; this unit only makes the sound heard.
#include <SDL.h>
#include <SDL_mixer.h>
#include <cerrno>
#include <cstdio>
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

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    s_sdlAudio = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_sdlAudio = false;
        return false;
    }
    return true;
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
    s_voiceChunk.assign(static_cast<size_t>(Mix_AllocateChannels(32)), nullptr);
    s_state = MixerState::Open;
    return true;
}

}  // namespace

int Play(const std::string& path, bool looped, int volume, int pan, void*& chunkOut) {
    chunkOut = nullptr;
    if (!EnsureOpen())
        return -1;
    // The file was found regular when its length was read; it is opened the
    // same way here, so that whatever took its place since cannot block.
    bool notRegular = false;
    FILE* f = fopenRegular(path.c_str(), "rb", &notRegular);
    if (!f) {
        fprintf(stderr, "console: cannot play %s (%s)\n", path.c_str(), OpenFailureText(errno, notRegular));
        return -1;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        fclose(f);
        fprintf(stderr, "console: cannot decode %s: %s\n", path.c_str(), SDL_GetError());
        return -1;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        fprintf(stderr, "console: cannot decode %s: %s\n", path.c_str(), Mix_GetError());
        return -1;
    }
    int voice = Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
    if (voice < 0) {
        // Every voice busy: make room rather than drop the sound.
        int more = static_cast<int>(s_voiceChunk.size()) * 2;
        s_voiceChunk.resize(static_cast<size_t>(Mix_AllocateChannels(more)), nullptr);
        voice = Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
    }
    if (voice < 0 || voice >= static_cast<int>(s_voiceChunk.size())) {
        if (voice >= 0)
            Mix_HaltChannel(voice);
        Mix_FreeChunk(chunk);
        return -1;
    }
    if (volume < 0)
        volume = 0;
    if (volume > 100)
        volume = 100;
    Mix_Volume(voice, volume * MIX_MAX_VOLUME / 100);
    // pan -128..127: the far side fades out as the sound moves over.
    int left = 255, right = 255;
    if (pan > 0)
        left = 255 - pan * 2;
    else if (pan < 0)
        right = 255 + (pan < -127 ? -127 : pan) * 2;
    Mix_SetPanning(voice, static_cast<Uint8>(left), static_cast<Uint8>(right));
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
    if (s_sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_sdlAudio = false;
    }
    s_voiceChunk.clear();
    s_state = MixerState::Closed;
}

}  // namespace AudioOut
}  // namespace Host
