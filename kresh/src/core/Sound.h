// The engine's own sound layer: the Sound functions over one SoundManager with
// 16 channels and a music part, voice transforms, attenuation by distance,
// sound-bank file names and a streaming interface.
//
// On this platform the layer is inert: every sound the player hears goes
// through the sound port (AmbrelSound). Start-up still calls Sound::Init, and
// the layer answers as a sound system with no free channel does: plays report
// no sound, channel queries find none.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "Entity.h"
#include "Math.h"

// A play handle: bit 0 set for a valid handle, bits 1-4 the channel, bits
// 9-31 the sound's serial number; negative handles are invalid.
typedef s32 SoundHandle;

class SoundChannel {
public:
    SoundChannel();
    void Setup() {}
    void Shutdown() {}
    s32 GetAlarm() { return -1; }
    void Update() {}
    s32 PlaySound() { return -1; }
    s32 PlaySample() { return -1; }
    void setPan(s32) {}
    void setVolume(s32) {}
    void Stop() {}

    s32 m_state;
    u32 m_serial;  // of the sound the channel plays, compared against handles
    u8 m_slot;
};

class SoundMusic {
public:
    SoundMusic();
    void PlayBGM(u32) {}
    void PlayMusic(u32) {}
    void TempoShiftBGM(s32) {}
    void StopAllMusic(u32) {}
    void StopMusic(u32) {}
    void setMusicVolumeLevel(fx32) {}
    void Shutdown() {}

    const void* m_data;
    u32 m_word0;
    u32 m_word1;
    fx32 m_volume;
};

class SoundManager {
public:
    enum : u32 { kChannels = 16 };

    SoundManager();

    s32 FindEffectsChannel() { return -1; }
    s32 GetChannelNumberForStream() { return -1; }
    void SetupAllEffectsChannels() {}
    void RehashPlayers() {}
    void SetSpeedShift(s32) {}
    s32 ReturnChannelNumberFromStream(s32) { return -1; }
    void setMusicVolumeLevel(fx32) {}
    void StopMusic() {}
    void StopAllMusic() {}
    void TempoShift(s32) {}
    // Clamped to 0 (silent) .. 4096 (full).
    void setEffectsVolumeLevel(s32 level);

    SoundMusic m_music;
    SoundChannel m_channels[kChannels];
    u32 m_word0;
    u32 m_word1;
    u8 m_channelCount;
    u16 m_channelStatus;
    u16 m_u16;
    u32 m_word2;
    u32 m_word3;
    fx32 m_effectsVolume;
};

extern SoundManager g_soundManager;

namespace Sound {

void Init();
void Update();
void SetupEffects();
void SetupMusic(u32 bank, const void* data);
SoundHandle PlaySound(u32 id, s32 volume, s32 pan, s32 priority, u32 flags);
SoundHandle PlaySound_withShift(u32 id, s32 shift, s32 volume, s32 pan, s32 priority, u32 flags);
SoundHandle PlaySample(u32 channel, const void* data, u32 length, s32 volume, s32 pan, u32 rate, s32 priority,
                       u32 flags);
void PlayMusic(u32 id);
void StopMusic();
void TempoShift(s32 shift);
SoundChannel* getChannel();
s32 getPriority(SoundHandle handle);
s32 getVolume(SoundHandle handle);
u16 GetChannelStatus();
// 0 for an invalid (negative or even) handle or a negative value, else 1.
s32 modifySoundVolume(SoundHandle handle, s32 volume);
s32 modifySoundPan(SoundHandle handle, s32 pan);

}  // namespace Sound

// Streamed sound: nothing streams here.
namespace SoundStream {
void Init();
void Play(const char* fileName, s32 volume);
bool isPlaying();
}  // namespace SoundStream

// A voice played over a channel.
class WaveTransform {
public:
    WaveTransform();
    ~WaveTransform();
    void Setup(const void* data, s32 p0, s32 p1, s32 p2, s32 p3, s32 p4);
    void NoteOn() {}
    void NoteOff();

    const void* m_data;
    s32 m_params[5];
    SoundChannel* m_channel;
};

// The name of a sound file of type 0 to 3 ("bnk.bnk", "seq.seq", "wav.sfx",
// "arc.arc") with its first three characters replaced by the id's top three
// bytes, most significant first; null for any other type. The buffer is the
// type's own and is overwritten by the next call of that type.
char* getFilename(u32 type, u32 id);

namespace W2d {

// A world entity with a position, the kind whose sounds an attenuation
// object follows.
class Entity : public ::Entity {
public:
    Entity() : m_position(Vec2D::ZERO) {}
    Vec2D m_position;  // fx32 pixels
};

}  // namespace W2d

// Scales up to 8 playing sounds of an entity by its distance from the
// listener: full within the inner distance, silent from the outer one on, a
// straight fall between (horizontally and vertically apart).
class AttenuationObject2D {
public:
    enum : u32 { kSlots = 8 };
    struct Slot {
        SoundHandle handle;  // 0: empty
        s8 pan;
        s8 volume;
    };

    AttenuationObject2D(const W2d::Entity* entity, const Vec2D& inner, const Vec2D& outer);
    void Update();

    Slot m_slots[kSlots];
    fx32 m_horizontalFactor;
    fx32 m_factor;
    Vec2D m_inner;
    Vec2D m_outer;
    Vec2D m_band;
    const W2d::Entity* m_entity;

    static Vec2D m_mainPosition;  // the listener
};
