/*
 * Plays return -1 and getChannel returns null, while handle checks, distance factors and file
 * names are still computed. AttenuationObject2D::Update measures an entity against the shared
 * listener position, scales each occupied slot and passes the results through ModifyChannel. A
 * result of 0 from there empties the slot.
 */
#include "Sound.h"

#include <cstring>

SoundManager g_soundManager;
Vec2D AttenuationObject2D::m_mainPosition = {0, 0};

namespace {

const fx32 kFull = 4096;

// The sign test is needed because -1, the failed play result, has bit 0 set. Handle 0, the empty
// slot, fails on the low bit.
bool ValidHandle(SoundHandle handle) { return handle >= 0 && (handle & 1) != 0; }

// The mask keeps the index within the 16 channels. Handle 0x60B gives channel 5 and, through
// SerialOf, serial 3.
SoundChannel& ChannelOf(SoundHandle handle) { return g_soundManager.m_channels[(u32(handle) >> 1) & 15]; }
u32 SerialOf(SoundHandle handle) { return u32(handle) >> 9; }

// Full within inner, silent from outer on, falling linearly over the band.
fx32 FactorAt(fx32 distance, fx32 inner, fx32 outer) {
    if (distance <= inner)
        return kFull;
    if (distance >= outer)
        return 0;
    // The two returns above leave only inner < distance < outer, so the divisor is positive. With
    // inner 4096, outer 12288 and distance 6144 the result is 4096 - 1024 = 3072.
    return fx32(kFull - (s64(distance) - inner) * kFull / (s64(outer) - inner));
}

fx32 Distance(fx32 a, fx32 b) {
    // Two fx32 values can differ by more than 32 bits hold, so the difference is taken in 64 bits
    // and clamped.
    const s64 d = s64(a) - b;
    const s64 m = d < 0 ? -d : d;
    return m > 0x7FFFFFFF ? fx32(0x7FFFFFFF) : fx32(m);
}

// 0 for an invalid handle or a negative value; otherwise 1, the channel told
// when it still plays the handle's sound.
s32 ModifyChannel(SoundHandle handle, s32 value, void (SoundChannel::*set)(s32)) {
    if (!ValidHandle(handle) || value < 0)
        return 0;
    SoundChannel& c = ChannelOf(handle);
    // A handle whose sound has been replaced on its channel must not alter the newer sound. The
    // call still returns 1, so the caller keeps the handle.
    if (c.m_serial == SerialOf(handle))
        (c.*set)(value);
    return 1;
}

}  // namespace

SoundChannel::SoundChannel() : m_state(-1), m_serial(0), m_slot(0xFF) {}

SoundMusic::SoundMusic() : m_data(nullptr), m_word0(0), m_word1(0), m_volume(kFull) {}

SoundManager::SoundManager()
    : m_word0(0),
      m_word1(0),
      m_channelCount(kChannels),
      m_channelStatus(0),
      m_u16(0xFFFF),
      m_word2(0),
      m_word3(0),
      m_effectsVolume(kFull) {}

void SoundManager::setEffectsVolumeLevel(s32 level) {
    m_effectsVolume = level < 0 ? 0 : (level > kFull ? kFull : level);
}

namespace Sound {

void Init() {}
void Update() {}
void SetupEffects() {}
void SetupMusic(u32, const void* data) { g_soundManager.m_music.m_data = data; }
SoundHandle PlaySound(u32, s32, s32, s32, u32) { return -1; }
SoundHandle PlaySound_withShift(u32, s32, s32, s32, s32, u32) { return -1; }
SoundHandle PlaySample(u32, const void*, u32, s32, s32, u32, s32, u32) { return -1; }
void PlayMusic(u32) {}
void StopMusic() { g_soundManager.m_music.StopAllMusic(30); }
void TempoShift(s32) {}
SoundChannel* getChannel() { return nullptr; }
s32 getPriority(SoundHandle) { return -1; }
s32 getVolume(SoundHandle) { return -1; }
u16 GetChannelStatus() { return g_soundManager.m_channelStatus; }

s32 modifySoundVolume(SoundHandle handle, s32 volume) {
    return ModifyChannel(handle, volume, &SoundChannel::setVolume);
}

s32 modifySoundPan(SoundHandle handle, s32 pan) { return ModifyChannel(handle, pan, &SoundChannel::setPan); }

}  // namespace Sound

namespace SoundStream {
void Init() {}
void Play(const char*, s32) {}
bool isPlaying() { return false; }
}  // namespace SoundStream

WaveTransform::WaveTransform() : m_data(nullptr), m_params{}, m_channel(nullptr) {}

WaveTransform::~WaveTransform() {
    if (m_channel)
        m_channel->m_slot = 0;
}

void WaveTransform::Setup(const void* data, s32 p0, s32 p1, s32 p2, s32 p3, s32 p4) {
    m_data = data;
    const s32 p[5] = {p0, p1, p2, p3, p4};
    std::memcpy(m_params, p, sizeof m_params);
    // This is null here, which is why NoteOff and the destructor test the pointer first.
    m_channel = Sound::getChannel();
}

void WaveTransform::NoteOff() {
    if (m_channel)
        m_channel->Stop();
}

char* getFilename(u32 type, u32 id) {
    static char s_names[4][8] = {"bnk.bnk", "seq.seq", "wav.sfx", "arc.arc"};
    static const char kTemplates[4][8] = {"bnk.bnk", "seq.seq", "wav.sfx", "arc.arc"};
    if (type > 3)
        return nullptr;
    std::memcpy(s_names[type], kTemplates[type], sizeof s_names[type]);
    // The id's lowest byte is unused: type 0 with id 0x61626300 gives "abc.bnk". A zero among the
    // top three bytes ends the string early.
    s_names[type][0] = char(id >> 24);
    s_names[type][1] = char(id >> 16);
    s_names[type][2] = char(id >> 8);
    return s_names[type];
}

AttenuationObject2D::AttenuationObject2D(const W2d::Entity* entity, const Vec2D& inner, const Vec2D& outer)
    : m_slots{},
      m_horizontalFactor(kFull),
      m_factor(kFull),
      m_inner(inner),
      m_outer(outer),
      m_band{fx32(u32(outer.x) - u32(inner.x)), fx32(u32(outer.y) - u32(inner.y))},
      m_entity(entity) {}

void AttenuationObject2D::Update() {
    const fx32 dx = Distance(m_entity->m_position.x, m_mainPosition.x);
    const fx32 dy = Distance(m_entity->m_position.y, m_mainPosition.y);
    const fx32 fx = FactorAt(dx, m_inner.x, m_outer.x);
    const fx32 fy = FactorAt(dy, m_inner.y, m_outer.y);
    m_horizontalFactor = fx;
    // Adding 2048, half a unit, rounds the product to nearest: factors 2048 and 3072 give 1536.
    m_factor = fx32((s64(fx) * fy + 2048) >> 12);
    for (Slot& s : m_slots) {
        if (s.handle == 0)
            continue;
        // Pan follows the horizontal factor alone, while volume falls with both. A pan of 64 at
        // factor 2048 becomes 32.
        const s8 pan = s8((s64(fx) * s.pan) >> 12);
        const s8 volume = s8((s64(m_factor) * s.volume) >> 12);
        const s32 panTaken = Sound::modifySoundPan(s.handle, pan);
        const s32 volumeTaken = Sound::modifySoundVolume(s.handle, volume);
        // Both calls are made before this test, so a refused pan does not skip the volume.
        if (!panTaken || !volumeTaken)
            s.handle = 0;
    }
}
